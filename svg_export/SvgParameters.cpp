#include "SvgParameters.h"

// The module's words for each view property: the name of its parameter
// and the sentence of its help.
#define SVG_PARAMETER_Layout "Element's layout property", "Indicates the property to use for element layout."
#define SVG_PARAMETER_Color "Element's color property", "Indicates the property to use for element color."
#define SVG_PARAMETER_Shape \
  "Element's shape property", "Indicates the property to use for defining element shape."
#define SVG_PARAMETER_Size "Element's size property", "Indicates the property to use for defining element size."
#define SVG_PARAMETER_Label \
  "Element's label property", "Indicates the property to use for defining element label."
#define SVG_PARAMETER_LabelColor \
  "Element's label color property", "Indicates the property to use for defining element label color."
#define SVG_PARAMETER_BorderColor \
  "Element's border color property", "Indicates the property to use for defining element border color."
#define SVG_PARAMETER_BorderWidth \
  "Element's border width property", "Indicates the property to use for defining element border width."
#define SVG_PARAMETER_Rotation \
  "Element's rotation property", "Indicates the property to use for defining element rotation."

#define SVG_SENTENCE(...) SVG_SECOND(__VA_ARGS__)
#define SVG_SECOND(name, sentence) sentence

#define HELP_FONTS                                                                                            \
  "\"Segoe UI\", Candara, \"Bitstream Vera Sans\", \"DejaVu Sans\", \"Bitstream Vera Sans\", \"Trebuchet MS\", " \
  "Verdana, \"Verdana Ref\", sans-serif"

#define HELP_STYLE                                                                                 \
  ".body { font-family: " HELP_FONTS "; }"                                                        \
  "    .paramtable { width: 100%; border: 0px; border-bottom: 1px solid #C9C9C9; padding: 5px; }" \
  "    .help { font-style: italic; font-size: 90%; }"

// One line of HTML: a table of the type and the default, then the sentence.
// The first cell of each row stays unclosed, as hosts have always shown it.
#define PARAM_HELP(type, default_value, sentence)                                                        \
  "<!DOCTYPE html><html><head><style type=\"text/css\">" HELP_STYLE "</style></head><body>"              \
  "<table border=\"0\" class=\"paramtable\">"                                                             \
  "<tr><td><b>type</b><td>" type "</td></tr>"                                                             \
  "<tr><td><b>default</b><td>" default_value "</td></tr>"                                                 \
  "</table><p class=\"help\">" sentence "</p></body></html>"

// Both tables made from the host's list of view properties, row by row.
#define SVG_PARAMETER_ROW(view, property, Class) SvgParameter{vlm::View::view, SVG_PARAMETER_##view},
#define SVG_HELP_ROW(view, property, Class) PARAM_HELP(#Class, property, SVG_SENTENCE(SVG_PARAMETER_##view)),

const SvgParameter svg_parameters[9] = {VLM_VIEW_PROPERTIES(SVG_PARAMETER_ROW)};

const char* const paramHelp[9] = {VLM_VIEW_PROPERTIES(SVG_HELP_ROW)};

const char* parameterName(vlm::View view) {
  for (const SvgParameter& parameter : svg_parameters)
    if (parameter.view == view) return parameter.name;
  return "";
}
