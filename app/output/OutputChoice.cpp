/*
 * Picks the kind of output from the path alone, testing the cases in a fixed order. The dash and
 * descriptor names come first, because a name such as /dev/stdout also exists as a file and would
 * otherwise be opened by its path. What is left is asked of the file system, and replacement is
 * the fallback.
 */
#include "OutputChoice.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "InPlaceFile.h"
#include "ReplacedFile.h"
#include "StandardOutput.h"

namespace {

struct DescriptorName {
  const char* name;
  int fd;
};

const DescriptorName descriptor_names[] = {{"/dev/stdout", STDOUT_FILENO}, {"/dev/stderr", STDERR_FILENO}};
// Followed by the descriptor's number.
const char* const descriptor_folders[] = {"/dev/fd/", "/proc/self/fd/"};

// With the prefix /dev/fd/, the text /dev/fd/3 gives 3, while /dev/fd/ and /dev/fd/3x give -1.
// Nine digits at most keep the value within an int.
int numberAfter(const std::string& text, const std::string& prefix) {
  if (text.compare(0, prefix.size(), prefix) != 0) return -1;
  const std::string digits = text.substr(prefix.size());
  if (digits.empty() || digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos) return -1;
  return std::atoi(digits.c_str());
}

// The program's descriptor that path names; -1 when it names none.
int descriptorNamed(const std::string& path) {
  // Works on the text only, so /dev//./stdout matches while a symbolic link to it does not.
  const std::string normal = std::filesystem::path(path).lexically_normal().string();
  for (const DescriptorName& entry : descriptor_names)
    if (normal == entry.name) return entry.fd;
  for (const char* folder : descriptor_folders)
    if (const int fd = numberAfter(normal, folder); fd >= 0) return fd;
  return -1;
}

// stat follows links, so a link to a device counts as the device. A failing stat answers false,
// which leads to ReplacedFile.
bool existsAndIsNoRegularFile(const std::string& path) {
  struct stat status;
  return stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode);
}

}  // namespace

std::unique_ptr<Output> outputFor(const std::string& path, bool compressed) {
  if (path == "-") return std::make_unique<StandardOutput>(STDOUT_FILENO, "to standard output", compressed);
  if (const int fd = descriptorNamed(path); fd >= 0) return std::make_unique<StandardOutput>(fd, path, compressed);
  if (existsAndIsNoRegularFile(path)) return std::make_unique<InPlaceFile>(path, compressed);
  return std::make_unique<ReplacedFile>(path, compressed);
}
