/*
 * Opens a drawing's input and stacks sources on it: the file, a peek at its first two bytes, and
 * inflation where these match. Each layer owns the one beneath.
 */
#include "InputOpening.h"

#include <utility>

#include "GzipSource.h"
#include "PeekedSource.h"

namespace {

constexpr char gzip_magic[] = {'\x1f', '\x8b'};

}  // namespace

std::unique_ptr<ByteSource> drawingBytes(std::unique_ptr<ByteSource> raw) {
  auto peeked = std::make_unique<PeekedSource>(std::move(raw), sizeof gzip_magic);
  // An input under two bytes has a shorter head, so it passes through unchanged. The peeked bytes
  // are handed out again, so inflation gets the whole header.
  if (peeked->head() == std::string_view(gzip_magic, sizeof gzip_magic))
    return std::make_unique<GzipSource>(std::move(peeked));
  return peeked;
}

std::unique_ptr<ByteSource> openDrawing(const std::string& path, std::string& problem) {
  int error = 0;
  return openDrawing(path, problem, error);
}

std::unique_ptr<ByteSource> openDrawing(const std::string& path, std::string& problem, int& error) {
  auto file = std::make_unique<FileSource>();
  if (path == "-" ? !file->openStandardInput() : !file->open(path)) {
    problem = file->problem();
    error = file->errorNumber();
    return nullptr;
  }
  return drawingBytes(std::move(file));
}
