#ifndef SVGDRAWING_H
#define SVGDRAWING_H

#include <pybind11/pybind11.h>

#include <cstddef>
#include <string>

/// A drawing's SVG document as notebooks show it: what velmora_export.svg
/// returns. Small documents go into the page as SVG; larger ones as one
/// picture, which the browser draws once instead of keeping an element
/// for each node, edge and label.
class SvgDrawing {
public:
  /// Beyond this size (bytes), a notebook shows the document as a picture.
  static constexpr size_t inline_limit = size_t(1) << 21;

  explicit SvgDrawing(std::string document) : _document(std::move(document)) {}

  pybind11::bytes data() const { return pybind11::bytes(_document); }
  size_t size() const { return _document.size(); }
  /// The document as text, or None where it is shown as a picture.
  pybind11::object svgText() const;
  /// An img element whose source is the document, or None where the
  /// document goes into the page as it is.
  pybind11::object htmlPicture() const;
  std::string described() const;

  static void define(pybind11::module_& module);

private:
  bool inline_shown() const { return _document.size() <= inline_limit; }

  std::string _document;
};

#endif
