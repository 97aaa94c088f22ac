#include "YfilesStyleObjects.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// A colour may be an object's whose colour is another's, or a gradient's
// of stops that may be shared: so many objects looked at for one colour
// are taken for a cycle.
constexpr int most_objects = 256;

struct SlotName {
  const char* property;
  YfilesStyleObjects::Slot slot;
};

const SlotName slot_names[] = {
    {"fill", YfilesStyleObjects::Fill},         {"stroke", YfilesStyleObjects::Stroke},
    {"color", YfilesStyleObjects::Color},       {"textFill", YfilesStyleObjects::TextFill},
    {"font", YfilesStyleObjects::Font},         {"gradientStops", YfilesStyleObjects::GradientStops},
};

// One stop of a gradient with its colour found.
struct Stop {
  float offset;
  vlm::Color color;
};

// The mean colour of a gradient along its length: its colour runs
// linearly from stop to stop and stays that of the first and of the last
// stop before and after them, so each stop weighs half the spans to its
// neighbours, the first and the last also the rest up to 0 and to 1. The
// channels are weighted by alpha too, so that a clear stop does not tint
// the mean.
vlm::Color meanColor(std::vector<Stop> stops) {
  std::stable_sort(stops.begin(), stops.end(), [](const Stop& a, const Stop& b) { return a.offset < b.offset; });
  double alpha = 0, plain[3] = {0, 0, 0}, weighted[3] = {0, 0, 0};
  for (size_t i = 0; i < stops.size(); ++i) {
    const double before = i == 0 ? 2 * stops[i].offset : stops[i].offset - stops[i - 1].offset;
    const double after = i + 1 == stops.size() ? 2 * (1 - stops[i].offset) : stops[i + 1].offset - stops[i].offset;
    const double weight = (before + after) / 2;
    const vlm::Color& c = stops[i].color;
    const double channels[3] = {double(c.getR()), double(c.getG()), double(c.getB())};
    alpha += weight * c.getA();
    for (int k = 0; k < 3; ++k) {
      plain[k] += weight * channels[k];
      weighted[k] += weight * c.getA() * channels[k];
    }
  }
  auto byte = [](double v) { return static_cast<unsigned char>(std::lround(std::clamp(v, 0.0, 255.0))); };
  double mean[3];
  for (int k = 0; k < 3; ++k) mean[k] = alpha > 0 ? weighted[k] / alpha : plain[k];
  return vlm::Color(byte(mean[0]), byte(mean[1]), byte(mean[2]), byte(alpha));
}

}  // namespace

YfilesStyleObjects::Slot YfilesStyleObjects::slotOf(std::string_view property) {
  for (const SlotName& name : slot_names)
    if (property == name.property) return name.slot;
  return slot_count;
}

const char* YfilesStyleObjects::propertyOf(Slot slot) {
  for (const SlotName& name : slot_names)
    if (name.slot == slot) return name.property;
  return "";
}

size_t YfilesStyleObjects::add(Object object) {
  _objects.push_back(std::move(object));
  return _objects.size() - 1;
}

bool YfilesStyleObjects::refersToShared(const Value& value) const {
  if (value.kind == Value::Kind::Reference) return true;
  if (value.kind != Value::Kind::Object) return false;
  const Object& object = _objects[value.object];
  for (const Value& slot : object.slots)
    if (refersToShared(slot)) return true;
  for (const Value& stop : object.stops)
    if (refersToShared(stop)) return true;
  return false;
}

const YfilesStyleObjects::Object* YfilesStyleObjects::objectOf(const Value& value) const {
  if (value.kind == Value::Kind::Object) return &_objects[value.object];
  if (value.kind != Value::Kind::Reference) return nullptr;
  const auto found = _shared.find(value.key);
  if (found != _shared.end()) return &_objects[found->second];
  _missing.insert(value.key);
  return nullptr;
}

bool YfilesStyleObjects::colorOf(const Value& value, vlm::Color& color) const {
  int budget = most_objects;
  return colorOf(value, color, budget);
}

bool YfilesStyleObjects::colorOf(const Value& value, vlm::Color& color, int& budget) const {
  const Value* followed = &value;
  while (budget-- > 0) {
    if (followed->kind == Value::Kind::Color) {
      color = followed->color;
      return true;
    }
    const Object* object = objectOf(*followed);
    if (!object) return false;
    if (!object->stops.empty() || object->slots[GradientStops].kind != Value::Kind::None)
      return meanOfStops(*object, color, budget);
    followed = object->slots[Color].kind != Value::Kind::None ? &object->slots[Color] : &object->slots[Fill];
  }
  return false;
}

// The stops a value gives: itself, or the items of a list it is or refers to.
void YfilesStyleObjects::gatherStops(const Value& value, std::vector<const Value*>& stops, int& budget) const {
  const Object* object = objectOf(value);
  if (!object || !object->list) {
    stops.push_back(&value);
    return;
  }
  for (const Value& item : object->stops)
    if (budget-- > 0) gatherStops(item, stops, budget);
}

// The stops of the gradient's own list, or of the list its gradientStops
// names; those that give no colour are left out.
bool YfilesStyleObjects::meanOfStops(const Object& gradient, vlm::Color& color, int& budget) const {
  std::vector<const Value*> values;
  for (const Value& value : gradient.stops) gatherStops(value, values, budget);
  if (gradient.slots[GradientStops].kind != Value::Kind::None) gatherStops(gradient.slots[GradientStops], values, budget);
  std::vector<Stop> stops;
  for (const Value* value : values) {
    const Object* stop = objectOf(*value);
    Stop found{stop ? std::clamp(stop->offset, 0.f, 1.f) : 0.f, vlm::Color()};
    if (stop && colorOf(*value, found.color, budget)) stops.push_back(found);
  }
  if (stops.empty()) return false;
  color = meanColor(std::move(stops));
  return true;
}
