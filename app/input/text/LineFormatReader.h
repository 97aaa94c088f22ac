#ifndef LINEFORMATREADER_H
#define LINEFORMATREADER_H

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "TextLines.h"
#include "input/drawing/TextFormatReader.h"

class GraphBuilder;
class TextInput;

/// What the readers of the formats that are lines of fields share: the
/// text line by line, the fault of a part of a line with its place, and
/// the end of the reading (the requirements of the export, the warning of
/// a text that is not UTF-8).
class LineFormatReader : public TextFormatReader {
public:
  ~LineFormatReader() override;
  bool read(ByteSource& text, InputError& error) final;

protected:
  explicit LineFormatReader(GraphBuilder& builder);

  /// Before the first line, once lines() reads.
  virtual void start() {}
  /// One line, lines().text(); false with the fault.
  virtual bool readLine(InputError& error) = 0;
  /// Once every line is read; false with the fault.
  virtual bool finish(InputError& /*error*/) { return true; }

  const TextLines& lines() const { return *_lines; }
  /// How many bytes of the text have been read.
  uint64_t bytesRead() const;
  /// The fault of a part of the current line, placed at its start.
  bool fail(InputError& error, std::string_view part, const std::string& message) const;
  /// The fault at the end of the text.
  bool failAtEnd(InputError& error, const std::string& message) const;

  GraphBuilder& _builder;

private:
  std::unique_ptr<TextInput> _input;
  std::unique_ptr<TextLines> _lines;
};

#endif
