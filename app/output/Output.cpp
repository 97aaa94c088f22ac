/*
 * Carries an export from opening to its final place, with the subclass filling in the ends. open
 * takes the buffer that prepare gives and, when compressing, puts a gzip buffer in front of it;
 * the export then writes to the stream, and commit calls place once nothing has failed.
 */
#include "Output.h"

#include "GzipBuffer.h"
#include "OutputBuffer.h"

Output::Output(bool compressed) : _compressed(compressed), _stream(nullptr) {}

// Defaulted here, where GzipBuffer is a complete type, as deleting it through the unique_ptr
// requires.
Output::~Output() = default;

bool Output::open(std::string& problem) {
  OutputBuffer* buffer = prepare(problem);
  if (!buffer) return false;
  _top = buffer;
  if (_compressed) {
    _compressor = std::make_unique<GzipBuffer>(*buffer);
    _top = _compressor.get();
  }
  // The stream was built on a null buffer and so starts out bad; setting a buffer also clears that
  // state.
  _stream.rdbuf(_top);
  if (_top->failed()) {
    problem = "cannot compress the output: " + _top->cause();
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
  // Must come before place, which counts on the whole document being in the buffer.
  if (_compressor && !_compressor->finish()) {
    problem = streamProblem();
    return false;
  }
  return place(problem);
}

std::string Output::writeProblem(const std::string& cause) const { return "cannot write " + where() + ": " + cause; }
