#ifndef VLM_ELEMENTS_H
#define VLM_ELEMENTS_H

#include <cstdint>
#include <limits>

namespace vlm {

/// A node of a graph: its number, consecutive from 0 in creation order.
struct node {
  uint32_t id = std::numeric_limits<uint32_t>::max();
  constexpr node() = default;
  constexpr explicit node(uint32_t i) : id(i) {}
  constexpr bool isValid() const { return id != std::numeric_limits<uint32_t>::max(); }
  constexpr bool operator==(node o) const { return id == o.id; }
  constexpr bool operator!=(node o) const { return id != o.id; }
};

/// An edge of a graph: its number, counted apart from the nodes.
struct edge {
  uint32_t id = std::numeric_limits<uint32_t>::max();
  constexpr edge() = default;
  constexpr explicit edge(uint32_t i) : id(i) {}
  constexpr bool isValid() const { return id != std::numeric_limits<uint32_t>::max(); }
  constexpr bool operator==(edge o) const { return id == o.id; }
  constexpr bool operator!=(edge o) const { return id != o.id; }
};

}  // namespace vlm

#endif
