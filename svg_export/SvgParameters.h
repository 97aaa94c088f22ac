#ifndef SVGPARAMETERS_H
#define SVGPARAMETERS_H

#include <vlm/ViewProperties.h>

/// One parameter of the module: the view property it stands for (whose
/// name is its default), its name, which is also its data-set key, and the
/// sentence of its help.
struct SvgParameter {
  vlm::View view;
  const char* name;
  const char* sentence;
};

/// The nine, in the order of their declaration: the host's order of the views.
extern const SvgParameter svg_parameters[9];

/// The help documents of the nine, one line of HTML each, in the same order.
extern const char* const paramHelp[9];

/// The data-set key under which an export may name another property for a view.
const char* parameterName(vlm::View view);

#endif
