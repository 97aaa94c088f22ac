/*
 * Drives the reading of a line format: read() makes the input and its lines, lets start() prepare,
 * hands each line to readLine(), then runs finish() and checks the builder's requirements before
 * it warns of the encoding.
 */
#include "LineFormatReader.h"

#include "TextInput.h"
#include "input/drawing/GraphBuilder.h"
#include "input/drawing/MessageText.h"

LineFormatReader::LineFormatReader(GraphBuilder& builder) : _builder(builder) {}

LineFormatReader::~LineFormatReader() = default;

bool LineFormatReader::read(ByteSource& text, InputError& error) {
  _input = std::make_unique<TextInput>(text);
  _lines = std::make_unique<TextLines>(*_input);
  start();
  while (_lines->next(error))
    if (!readLine(error)) return false;
  // next() returns false at the end and on a fault alike; only an empty message means the end, so
  // finish() does not run on a text cut short by a fault.
  if (!error.message.empty() || !finish(error)) return false;
  std::string problem;
  if (!_builder.requirementsMet(problem)) return failAtEnd(error, problem);
  if (_input->isLatin1())
    _builder.warn("the text is not UTF-8 at " + placeText(_input->latin1From()) + "; from there on it is read as Latin-1");
  return true;
}

uint64_t LineFormatReader::bytesRead() const { return _input->offset(); }

bool LineFormatReader::fail(InputError& error, std::string_view part, const std::string& message) const {
  error = {_lines->placeOf(part), message};
  return false;
}

bool LineFormatReader::failAtEnd(InputError& error, const std::string& message) const {
  error = {_input->here(), message};
  return false;
}
