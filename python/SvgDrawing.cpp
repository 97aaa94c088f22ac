/*
 * Gives a notebook one of two forms of the same document. Both methods ask the same size test, so
 * for any document one of them returns None and the other the content to show.
 */
#include "SvgDrawing.h"

namespace py = pybind11;

py::object SvgDrawing::svgText() const {
  if (!inline_shown()) return py::none();
  return py::str(_document);
}

py::object SvgDrawing::htmlPicture() const {
  if (inline_shown()) return py::none();
  // As wide as the drawing, at most the cell's width.
  const py::bytes encoded =
      py::module_::import("binascii").attr("b2a_base64")(data(), py::arg("newline") = false);
  // Base64 has no quotes or angle brackets, so the text can stand in the attribute unescaped; it
  // takes 4 characters for every 3 bytes.
  return py::str("<img style=\"max-width:100%\" alt=\"a graph drawing\" src=\"data:image/svg+xml;base64," +
                 encoded.cast<std::string>() + "\"/>");
}

std::string SvgDrawing::described() const {
  return "<velmora_export.SvgDrawing: an SVG document of " + std::to_string(_document.size()) + " bytes>";
}

void SvgDrawing::define(py::module_& module) {
  // Notebooks look for the methods _repr_svg_ and _repr_html_ by name, so these names must stay as
  // they are.
  py::class_<SvgDrawing>(module, "SvgDrawing",
                         "The SVG document of a drawing, which a notebook shows: inline as SVG up to inline_limit "
                         "bytes, as one picture beyond.")
      .def_property_readonly("data", &SvgDrawing::data, "The document, as bytes.")
      .def("__bytes__", &SvgDrawing::data)
      .def("__len__", &SvgDrawing::size)
      .def("__repr__", &SvgDrawing::described)
      .def("_repr_svg_", &SvgDrawing::svgText)
      .def("_repr_html_", &SvgDrawing::htmlPicture)
      .def_property_readonly_static("inline_limit", [](py::object) { return inline_limit; });
}
