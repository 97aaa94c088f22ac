#ifndef OUTOFMEMORY_H
#define OUTOFMEMORY_H

#include <cstdint>
#include <new>
#include <stdexcept>
#include <string>

/// Memory that runs out in an export: the allocation that failed throws,
/// what was made is given back as the stack unwinds, and the reading or
/// the export it was in ends with a message, as for any other fault.
namespace out_of_memory {

/// Runs work; false when memory ran out in it: an allocation failed
/// (std::bad_alloc), or a container was asked to grow beyond what it can
/// hold (std::length_error). Any other exception goes on to the caller.
template <typename Work>
bool within(Work&& work) {
  try {
    work();
    return true;
  } catch (const std::bad_alloc&) {
  } catch (const std::length_error&) {
  }
  return false;
}

/// "out of memory while reading (3 nodes and 1 edge so far)": what was
/// being done, and how far it had come.
std::string message(const std::string& doing, const std::string& how_far);

/// "3 nodes and 1 edge".
std::string elements(uint64_t nodes, uint64_t edges);

}  // namespace out_of_memory

#endif
