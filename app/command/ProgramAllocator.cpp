// The program's operator new. mimalloc's own ends the process when memory
// runs out, where the language has it throw std::bad_alloc, which the
// export jobs report as a failure of their input or their export. These
// take the memory from malloc, which mimalloc serves as it serves the
// rest, so that its operator delete frees it.
#include <algorithm>
#include <cstdlib>
#include <new>

namespace {

// As the language's operator new does: the new-handler, if any, may free
// memory and have the allocation tried again.
template <typename Allocation>
void* allocated(Allocation allocation) {
  for (;;) {
    if (void* memory = allocation()) return memory;
    const std::new_handler handler = std::get_new_handler();
    if (!handler) throw std::bad_alloc();
    handler();
  }
}

void* unaligned(std::size_t size) {
  return allocated([size] { return std::malloc(std::max<std::size_t>(size, 1)); });
}

void* aligned(std::size_t size, std::align_val_t alignment) {
  const std::size_t boundary = std::max(std::size_t(alignment), sizeof(void*));
  return allocated([size, boundary]() -> void* {
    void* memory = nullptr;
    return posix_memalign(&memory, boundary, std::max<std::size_t>(size, 1)) == 0 ? memory : nullptr;
  });
}

}  // namespace

void* operator new(std::size_t size) { return unaligned(size); }
void* operator new[](std::size_t size) { return unaligned(size); }
void* operator new(std::size_t size, std::align_val_t alignment) { return aligned(size, alignment); }
void* operator new[](std::size_t size, std::align_val_t alignment) { return aligned(size, alignment); }
