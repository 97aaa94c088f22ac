#ifndef OUTPUTBUFFER_H
#define OUTPUTBUFFER_H

#include <cstring>
#include <streambuf>
#include <string>

#include "strings/SystemCause.h"

/// A stream buffer that keeps the cause of its first failed write, so that
/// a failed export can say why (the stream itself only knows that it failed).
class OutputBuffer : public std::streambuf {
public:
  bool failed() const { return _error != 0 || _message != nullptr; }
  /// What the failing call said: its errno's text, or the library's own message.
  std::string cause() const { return _message ? std::string(_message) : systemCause(_error); }
  /// The errno of the failing call; 0 when the library's own message tells the failure.
  int error() const { return _error; }

protected:
  /// Only the first failure is kept: later ones follow from it.
  void fail(int error) {
    if (!failed()) _error = error;
  }
  void fail(const char* message) {
    if (!failed()) _message = message;
  }
  void failLike(const OutputBuffer& other) {
    if (!failed()) {
      _error = other._error;
      _message = other._message;
    }
  }

private:
  int _error = 0;
  const char* _message = nullptr;
};

#endif
