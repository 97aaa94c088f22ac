/*
 * Writes an export to a hidden temporary file and, once the document is complete, renames it over
 * the target or copies it to standard output. The calls go open(), stream(), commit(); the
 * destructor removes the temporary file unless commit() has renamed it. Its path also sits in one
 * global buffer for the signal handler, so one export at a time is guarded.
 */
#include "OutputFile.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>

namespace fs = std::filesystem;

namespace {

constexpr size_t buffer_size = size_t(1) << 20;

// The temporary file of the running export, for the signal handler.
char pending_temporary[4096];

// Raises the signal again under its default action, so that the process still ends by that signal
// and its parent can tell.
void removePendingAndDie(int signal_number) {
  if (pending_temporary[0]) unlink(pending_temporary);
  ::signal(signal_number, SIG_DFL);
  ::raise(signal_number);
}

void guardTemporary(const std::string& path) {
  if (path.size() >= sizeof pending_temporary) return;
  // The path is copied before the handlers are installed, so that they find a complete name.
  std::memcpy(pending_temporary, path.c_str(), path.size() + 1);
  for (int signal_number : {SIGINT, SIGTERM, SIGHUP}) ::signal(signal_number, removePendingAndDie);
}

void releaseTemporary() { pending_temporary[0] = '\0'; }

// The mode an existing output has, or what a new file gets under the umask.
mode_t outputMode(const std::string& path) {
  struct stat existing;
  if (stat(path.c_str(), &existing) == 0) return existing.st_mode & 07777;
  // The umask can be read only by setting it, so it is put back at once. Under 022 a new file gets
  // 0644.
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

fs::path temporaryFolder() {
  const char* folder = std::getenv("TMPDIR");
  return folder && *folder ? fs::path(folder) : fs::path("/tmp");
}

}  // namespace

OutputFile::OutputFile(std::string path) : _path(std::move(path)) {}

OutputFile::~OutputFile() { discard(); }

// Standard output too gets the document only once it is complete: until
// then it waits in a file of the temporary folder.
bool OutputFile::open(std::string& problem) {
  const bool to_stdout = _path == "-";
  const fs::path target(_path);
  const fs::path folder = to_stdout ? temporaryFolder() : target.has_parent_path() ? target.parent_path() : fs::path(".");
  const std::string base = to_stdout ? "velmora-export" : target.filename().string();
  std::string pattern = (folder / ("." + base + ".XXXXXX")).string();
  const int fd = mkstemp(pattern.data());
  if (fd < 0) {
    problem = "cannot write in " + folder.string() + ": " + std::strerror(errno);
    return false;
  }
  _temporary = pattern;
  guardTemporary(_temporary);
  // mkstemp() creates the file with mode 0600, which the rename would otherwise give to the
  // output.
  if (!to_stdout) fchmod(fd, outputMode(_path));
  close(fd);
  _buffer.reset(new char[buffer_size]);
  // libstdc++ takes a buffer of the caller's only before the file is opened.
  _file.rdbuf()->pubsetbuf(_buffer.get(), buffer_size);
  _file.open(_temporary, std::ios::binary | std::ios::trunc);
  if (!_file) {
    problem = "cannot write " + _temporary + ": " + std::strerror(errno);
    discard();
    return false;
  }
  return true;
}

std::ostream& OutputFile::stream() { return _file; }

bool OutputFile::commit(std::string& problem) {
  // Closing writes out what is still buffered, so a full disk shows here, before the target is
  // touched.
  _file.close();
  if (_file.fail()) {
    problem = "cannot write " + (_path == "-" ? _temporary : _path) + ": " + std::strerror(errno);
    return false;
  }
  if (_path == "-") {
    std::ifstream document(_temporary, std::ios::binary);
    std::cout << document.rdbuf();
    std::cout.flush();
    if (!std::cout) {
      problem = "cannot write to standard output";
      return false;
    }
    discard();
    return true;
  }
  if (std::rename(_temporary.c_str(), _path.c_str()) != 0) {
    problem = "cannot put the output in place as " + _path + ": " + std::strerror(errno);
    return false;
  }
  _committed = true;
  releaseTemporary();
  return true;
}

void OutputFile::discard() {
  if (_temporary.empty() || _committed) return;
  if (_file.is_open()) _file.close();
  std::remove(_temporary.c_str());
  _temporary.clear();
  releaseTemporary();
}
