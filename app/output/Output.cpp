/*
 * Runs the steps common to every kind of output. open takes a buffer from prepare, puts a
 * GzipBuffer in front of it when compressing, and connects the stream; commit ends the compression
 * and calls place. _top is the buffer the stream writes into, and its first failure explains a
 * broken stream.
 */
#include "Output.h"

#include "GzipBuffer.h"
#include "OutputBuffer.h"
#include "strings/SystemCause.h"

Output::Output(bool compressed) : _compressed(compressed), _stream(nullptr) {}

// Defined where GzipBuffer is complete, which the unique_ptr needs to delete it.
Output::~Output() = default;

bool Output::open(std::string& problem) {
  OutputBuffer* buffer = prepare(problem);
  if (!buffer) return false;
  _top = buffer;
  if (_compressed) {
    _compressor = std::make_unique<GzipBuffer>(*buffer);
    _top = _compressor.get();
  }
  // Also clears the error state the stream has had since it was constructed without a buffer.
  _stream.rdbuf(_top);
  if (_top->failed()) {
    problem = "cannot compress the output: " + causeOf(*_top);
    return false;
  }
  return true;
}

std::string Output::streamProblem() const {
  if (_top && _top->failed()) return writeProblem(_top->cause());
  return std::string();
}

bool Output::commit(std::string& problem) {
  if (!_top) return false;
  if (!_stream) {
    problem = streamProblem();
    // The module may set the stream's state itself.
    if (problem.empty()) problem = writeProblem("the export left its stream in a failed state");
    return false;
  }
  // Has to precede place, because the end of the gzip stream is part of the document.
  if (_compressor && !_compressor->finish()) {
    problem = streamProblem();
    return false;
  }
  return place(problem);
}

int Output::errorNumber() const {
  if (_error_number) return _error_number;
  return _top && _top->failed() ? _top->error() : 0;
}

std::string Output::writeProblem(const std::string& cause) const { return "cannot write " + where() + ": " + cause; }

std::string Output::causeOf(int error) {
  _error_number = error;
  return systemCause(error);
}

std::string Output::causeOf(const OutputBuffer& buffer) {
  _error_number = buffer.error();
  return buffer.cause();
}
