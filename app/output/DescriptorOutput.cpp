/*
 * Writes a document collected in memory to a descriptor and syncs it only if every byte was
 * written.
 */
#include "DescriptorOutput.h"

#include <cstring>

#include "DescriptorWrites.h"

DescriptorOutput::DescriptorOutput(bool compressed) : Output(compressed) {}

bool DescriptorOutput::writeDocument(int fd, std::string& problem) {
  const std::string& bytes = _document.bytes();
  int error = writeAll(fd, bytes.data(), bytes.size());
  // Released even after a failed write, and before the sync.
  _document.release();
  if (!error) error = syncIfRegular(fd);
  if (error) problem = writeProblem(causeOf(error));
  return !error;
}
