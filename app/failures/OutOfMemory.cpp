/*
 * Builds the texts that tell what was being done, and how far it had come, when memory ran out.
 */
#include "OutOfMemory.h"

namespace out_of_memory {

namespace {

std::string counted(uint64_t count, const char* one, const char* many) {
  // Just a count of 1 takes the singular, so 0 gives "0 nodes".
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

}  // namespace

std::string message(const std::string& doing, const std::string& how_far) {
  return "out of memory while " + doing + " (" + how_far + ")";
}

std::string elements(uint64_t nodes, uint64_t edges) {
  return counted(nodes, "node", "nodes") + " and " + counted(edges, "edge", "edges");
}

}  // namespace out_of_memory
