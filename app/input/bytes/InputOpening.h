#ifndef INPUTOPENING_H
#define INPUTOPENING_H

#include <memory>
#include <string>

#include "ByteSource.h"

/// The bytes of a drawing as its reader takes them: those of `raw` or,
/// when they start with gzip's magic bytes, those they inflate to. The
/// content decides, never a file's name.
std::unique_ptr<ByteSource> drawingBytes(std::unique_ptr<ByteSource> raw);

/// The same of the file at path, or of standard input for "-"; nullptr,
/// with the reason in problem, when it cannot be opened.
std::unique_ptr<ByteSource> openDrawing(const std::string& path, std::string& problem);
/// The same, with the errno of the call that failed in `error`.
std::unique_ptr<ByteSource> openDrawing(const std::string& path, std::string& problem, int& error);

#endif
