#ifndef PASSEDOVER_H
#define PASSEDOVER_H

#include <cstdint>
#include <string>
#include <utility>

class GraphBuilder;

/// What a reader passes over of one kind, for one warning once the file is
/// read: how many, and the first, described where it was met:
/// "3 rules of the style passed over, the first \"node:selected\": ...".
class PassedOver {
public:
  /// What is counted in the singular and the plural, and what the
  /// warning says after it ("of the style passed over").
  PassedOver(const char* one, const char* many, const char* after = "passed over")
      : _one(one), _many(many), _after(after) {}

  /// Counts one more; describe() gives the description of the first, and
  /// is called for the first only.
  template <typename Describe>
  void add(Describe describe) {
    if (_count++ == 0) _first = describe();
  }
  uint64_t count() const { return _count; }

  /// The warning, tail after the first; empty when nothing was passed over.
  std::string warning(const std::string& tail = std::string()) const;
  /// Gives the builder the warning, if there is one.
  void warn(GraphBuilder& builder, const std::string& tail = std::string()) const;

private:
  const char* _one;
  const char* _many;
  const char* _after;
  uint64_t _count = 0;
  std::string _first;
};

#endif
