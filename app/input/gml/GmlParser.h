#ifndef GMLPARSER_H
#define GMLPARSER_H

#include <string>
#include <vector>

#include "GmlLexer.h"
#include "input/drawing/InputError.h"

/// What a GML text says, key by key, as the parser meets it.
class GmlHandler {
public:
  virtual ~GmlHandler() = default;
  /// A key whose value is a list: the list starts.
  virtual bool startList(const GmlToken& key) = 0;
  /// The innermost open list ends at its ']'.
  virtual bool endList(const GmlToken& end) = 0;
  /// A key and its value: an integer, a real or a string.
  virtual bool value(const GmlToken& key, const GmlToken& value) = 0;
  /// A handler that returns false has described its fault in the error the
  /// parser was given.
};

/// The structure of a GML text: a list of key-value pairs whose values are
/// numbers, strings or lists of pairs in [ ], nested at most
/// input_bounds::nesting_depth deep.
class GmlParser {
public:
  explicit GmlParser(GmlLexer& lexer) : _lexer(lexer) {}

  /// Reads the whole text into the handler; false on the first fault.
  bool parse(GmlHandler& handler, InputError& error);

private:
  struct OpenList {
    std::string key;
    InputPosition at;
  };

  bool readValue(GmlHandler& handler, InputError& error);
  bool fail(InputError& error, InputPosition at, const std::string& message);

  GmlLexer& _lexer;
  GmlToken _key;
  GmlToken _value;
  std::vector<OpenList> _open;
  size_t _depth = 0;
};

#endif
