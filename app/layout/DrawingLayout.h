#ifndef DRAWINGLAYOUT_H
#define DRAWINGLAYOUT_H

#include <string>
#include <utility>
#include <vector>

#include "LayoutChoice.h"

class DrawingViews;
struct LayoutGraph;
struct LayoutPlacement;
class LayoutProgress;
namespace vlm {
class PluginProgress;
}

/// Lays out a drawing once it is read and before it is fitted: by default a
/// file that holds no node positions, and any file when a layout is named.
/// The new positions replace the file's, its edge bends go, and the layout
/// is scaled so that nodes stand three of their own sizes apart, as a
/// drawing without sizes is fitted; the fit then treats it as any layout.
class DrawingLayout {
public:
  DrawingLayout(LayoutRequest request, vlm::PluginProgress& progress)
      : _request(std::move(request)), _progress(progress) {}

  /// The step the reader runs between building the drawing and fitting it;
  /// what the user should know goes to warnings.
  void apply(DrawingViews& views, std::vector<std::string>& warnings);

private:
  bool layOut(bool has_positions, DrawingViews& views, LayoutPlacement& placement, const LayoutKind*& kind,
              std::vector<std::string>& warnings, std::string& problem);
  void write(const LayoutPlacement& placement, DrawingViews& views);
  bool layOutOurs(const LayoutGraph& component, LayoutPlacement& part, LayoutProgress& progress,
                  std::string& problem) const;

  LayoutRequest _request;
  vlm::PluginProgress& _progress;
  // Whether the last layout drew on the seed.
  bool _used_seed = false;
};

#endif
