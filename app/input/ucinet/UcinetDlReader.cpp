/*
 * Reads a UCINET DL network of one mode into the builder. Each line is cut into words, and _part
 * tells whether they belong to the header, a list of labels or the data; as it and the counters
 * outlast a line, labels and matrix numbers may run over several lines. Nodes come from _named by
 * label and from _numbered by number, and _numbered is told how many _named has made. N must be
 * known before the data start, and finish() makes the nodes that nothing before it called for.
 */
#include "UcinetDlReader.h"

#include <algorithm>
#include <charconv>

#include "input/drawing/GraphBuilder.h"
#include "input/drawing/MessageText.h"
#include "strings/AsciiText.h"

using ValueSyntax::ValueError;

namespace {

struct FormatName {
  const char* name;
  uint8_t format;
};

// The whole text must be digits that fit 64 bits: "12a", "-1", an empty text and a number too
// large are all refused. After a refusal value may still have changed ("12a" leaves 12), so it
// counts only when the result is true.
bool wholeNumber(std::string_view text, uint64_t& value) {
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  return !text.empty() && result.ec == std::errc() && result.ptr == text.data() + text.size();
}

}  // namespace

// _named gets a function rather than a number because the count grows as the text is read. It may
// be called only once read() has made the input that bytesRead() asks.
UcinetDlReader::UcinetDlReader(GraphBuilder& builder)
    : LineFormatReader(builder), _named(builder, [this] { return bytesRead(); }), _numbered(builder), _table(builder) {}

UcinetDlReader::~UcinetDlReader() = default;

bool UcinetDlReader::startsFile(std::string_view head) {
  if (head.substr(0, 3) == "\xEF\xBB\xBF") head.remove_prefix(3);
  const size_t first = head.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return false;
  head.remove_prefix(first);
  if (!ascii_text::startsIgnoringCase(head, "dl")) return false;
  // "dl" must be a word of its own or end the head: "DL n=3" and "dl,n=3" are taken, "dlx" is not.
  return head.size() == 2 || ascii_text::isBlank(head[2]) || head[2] == ',';
}

bool UcinetDlReader::readLine(InputError& error) {
  std::string_view unclosed;
  if (!dlTokens(lines().text(), _tokens, unclosed))
    return LineFormatReader::fail(error, unclosed, "the text in quotes has no closing quote on its line");
  size_t at = 0;
  if (_part != Part::Data && !readHeader(at, error)) return false;
  // The header may end in mid-line, as in "DATA: 0 1", and at then stands at the first number. A
  // line with no words left is passed over here, so readData() and what it calls have at least one
  // word at at.
  return _part != Part::Data || at >= _tokens.size() || readData(at, error);
}

// The header's settings and labels, up to "DATA:"; at is where the data
// start when they start on its line.
bool UcinetDlReader::readHeader(size_t& at, InputError& error) {
  // Each pass takes a word or changes _part, which is what ends the loop. When readLabels() meets
  // "data" it takes nothing and goes back to Part::Header, so that the next pass handles the word.
  while (at < _tokens.size() && _part != Part::Data) {
    if (_part == Part::Start) {
      if (!_tokens[at].is("dl")) return fail(error, _tokens[at], "a DL file starts with \"DL\"");
      _part = Part::Header;
      ++at;
    } else if (_part == Part::Labels) {
      if (!readLabels(at, error)) return false;
    } else if (_tokens[at].is("data")) {
      if (++at < _tokens.size() && _tokens[at].text == ":") ++at;
      if (!startData(error)) return false;
    } else if (_tokens[at].is("labels") || _tokens[at].is("row") || _tokens[at].is("column") ||
               _tokens[at].is("col") || _tokens[at].is("matrix")) {
      if (!readLabelsKeyword(at, error)) return false;
    } else if (!readSetting(at, error)) {
      return false;
    }
  }
  return true;
}

bool UcinetDlReader::readSetting(size_t& at, InputError& error) {
  const DlToken& key = _tokens[at];
  const bool known = key.is("n") || key.is("nm") || key.is("format") || key.is("diagonal") || key.is("nr") ||
                     key.is("nc");
  if (!known)
    return fail(error, key, "expected N =, FORMAT =, LABELS or DATA: in the header, not " + quoted(key.text));
  // These keys count as known above only to get a fault of their own here.
  if (key.is("nr") || key.is("nc")) return fail(error, key, "a two-mode DL (NR =, NC =) is not read");
  // The key, "=" and the value must stand on one line. Where the line ends too early, the fault
  // takes an empty part at the line's end, which still points into the line, as placeOf() needs.
  if (at + 2 >= _tokens.size() || _tokens[at + 1].text != "=")
    return fail(error, at + 1 < _tokens.size() ? _tokens[at + 1] : DlToken{lines().text().substr(lines().text().size())},
                "expected \"=\" and a value after " + quoted(key.text));
  const DlToken& value = _tokens[at + 2];
  at += 3;
  if (key.is("n") || key.is("nm")) {
    uint64_t number = 0;
    if (!wholeNumber(value.text, number))
      return fail(error, value, "the value of " + quoted(key.text) + ", " + quoted(value.text) + ", is no whole number");
    if (key.is("nm")) {
      _matrices = number;
      return true;
    }
    _n = number;
    _n_given = true;
    // Kept for faults that show only later, when the line with N is gone.
    _n_at = lines().placeOf(value.text);
    return true;
  }
  // Any value is accepted and has no effect: a matrix is read with all N numbers in each row, the
  // diagonal included.
  if (key.is("diagonal")) return true;
  static constexpr FormatName formats[] = {{"fullmatrix", uint8_t(Format::FullMatrix)},
                                           {"edgelist1", uint8_t(Format::EdgeList)},
                                           {"nodelist1", uint8_t(Format::NodeList)}};
  for (const FormatName& format : formats)
    if (value.is(format.name)) {
      _format = Format(format.format);
      return true;
    }
  return fail(error, value, "the format " + quoted(value.text) + " is not read: fullmatrix, edgelist1 and nodelist1 are");
}

// "LABELS:" and the labels, or "LABELS EMBEDDED"; "ROW" and "COLUMN" name
// the same labels in a network of one mode, and a matrix's labels are passed over.
bool UcinetDlReader::readLabelsKeyword(size_t& at, InputError& error) {
  const bool of_matrices = _tokens[at].is("matrix");
  if (!_tokens[at].is("labels")) ++at;
  if (at >= _tokens.size() || !_tokens[at].is("labels"))
    return fail(error, _tokens[at - 1], "expected \"LABELS\" after " + quoted(_tokens[at - 1].text));
  ++at;
  if (at < _tokens.size() && _tokens[at].is("embedded")) {
    _embedded = true;
    if (++at < _tokens.size() && _tokens[at].text == ":") ++at;
    return true;
  }
  if (at < _tokens.size() && _tokens[at].text == ":") ++at;
  if (!of_matrices && !_n_given)
    return fail(error, _tokens[at - 1], "the labels come before N =, which says how many there are");
  // The rows' and the columns' labels of one mode are the same labels.
  _passing_over = of_matrices ? _matrices : _labels > 0 ? _n : 0;
  _part = Part::Labels;
  return true;
}

bool UcinetDlReader::readLabels(size_t& at, InputError& error) {
  for (; at < _tokens.size() && (_passing_over > 0 || _labels < _n); ++at) {
    // The list may stop short of N labels; the nodes left without one are made by number later.
    // The word is not taken, so that readHeader() sees it.
    if (_tokens[at].is("data")) {
      _passing_over = 0;
      _part = Part::Header;
      return true;
    }
    if (_passing_over > 0) {
      // The last word passed over is taken by hand, since returning skips the loop's own step.
      if (--_passing_over > 0) continue;
      _part = Part::Header;
      ++at;
      return true;
    }
    vlm::node n;
    if (!_named.add(_tokens[at].text, n)) return fail(error, _tokens[at], "a second node labelled " + quoted(_tokens[at].text));
    ++_labels;
  }
  if (_passing_over == 0 && _labels == _n) _part = Part::Header;
  return true;
}

// A DL matrix's tie goes from its row to its column.
bool UcinetDlReader::startData(InputError& error) {
  _part = Part::Data;
  _builder.views().hints().edges_directed = true;
  if (!_n_given) return LineFormatReader::fail(error, lines().text().substr(0, 0), "the header has no N =");
  // The header's labels have made this many nodes already; nodes made by label after this point
  // are reported one at a time.
  _numbered.madeOtherwise(_labels);
  std::string problem;
  _weight = _table.declare("weight", false, true, ValueKind::Double, problem);
  if (!_weight) _builder.warn("the edge attribute \"weight\" is passed over: it " + problem);
  _table.chooseStandIns(ToolConventions());
  // Only a full matrix may come with others, and then readMatrix() reads the first and passes over
  // the rest.
  if (_format != Format::FullMatrix && _matrices > 1) {
    error = {_n_at, "an edge list or a node list of several matrices (NM =) is not read"};
    return false;
  }
  return true;
}

bool UcinetDlReader::readData(size_t at, InputError& error) {
  return _format == Format::FullMatrix ? readMatrix(at, error) : readListLine(at, error);
}

// The numbers run on from line to line, row by row; with embedded labels
// the first row holds the columns' labels, and each row starts with its own.
bool UcinetDlReader::readMatrix(size_t at, InputError& error) {
  for (; at < _tokens.size(); ++at) {
    const DlToken& token = _tokens[at];
    if (_embedded && _column_labels < _n) {
      vlm::node n;
      if (!_named.add(token.text, n)) return fail(error, token, "a second node labelled " + quoted(token.text));
      _numbered.madeOtherwise(1);
      ++_column_labels;
      continue;
    }
    if (_row == _n) {
      // _row stays at _n from here on, so the words of each later line end up here as well.
      if (_matrices > 1) return true;
      return fail(error, token, "the matrix holds more than its " + count() + " rows of " + count() + " numbers");
    }
    if (!_row_started) {
      _row_started = true;
      if (_embedded) {
        // Rows are matched by label and may stand in another order than the columns, whose numbers
        // go by position.
        _row_node = _named.find(token.text);
        if (!_row_node.isValid()) return fail(error, token, "the row's label " + quoted(token.text) + " is no column's");
        continue;
      }
      _row_node = vlm::node(uint32_t(_row));
    }
    double value = 0;
    ValueError value_error;
    if (!ValueSyntax::parseDouble(token.text, value, value_error))
      return fail(error, token, "the number " + quoted(token.text) + ": " + value_error.message);
    // The position moves on before a zero is skipped, because zeros fill cells too. With N = 3,
    // the third number has column 2, then _cell returns to 0 and _row goes up; the edge below
    // therefore uses _row_node, which still holds the row just ended.
    const uint64_t column = _cell++;
    if (_cell == _n) {
      _cell = 0;
      ++_row;
      _row_started = false;
    }
    if (value == 0) continue;
    std::string problem;
    // Nodes are made only as far as an edge needs them: a tie from row 0 to column 4 asks for 5
    // nodes.
    if (!_numbered.makeUpTo(std::max<uint64_t>(_row_node.id, column) + 1, bytesRead(), problem))
      return fail(error, token, "the network's " + problem);
    if (!addEdge(_row_node, vlm::node(uint32_t(column)), &token, error)) return false;
  }
  return true;
}

bool UcinetDlReader::readListLine(size_t at, InputError& error) {
  if (_format == Format::EdgeList && _tokens.size() - at > 3)
    return fail(error, _tokens[at + 3], "a line of an edge list is \"FROM TO [WEIGHT]\"");
  vlm::node source;
  if (!nodeOf(_tokens[at], source, error)) return false;
  // In a node list "1 2 3" gives the edges 1 to 2 and 1 to 3; in an edge list the same line is one
  // edge from 1 to 2 of weight 3. A line with one word makes its node, if it is new, and no edge.
  for (size_t i = at + 1; i < _tokens.size(); ++i) {
    vlm::node target;
    if (!nodeOf(_tokens[i], target, error)) return false;
    if (_format == Format::EdgeList)
      return addEdge(source, target, i + 1 < _tokens.size() ? &_tokens[i + 1] : nullptr, error);
    if (!addEdge(source, target, nullptr, error)) return false;
  }
  return true;
}

// A node by its label where labels are embedded, otherwise by its number.
bool UcinetDlReader::nodeOf(const DlToken& token, vlm::node& n, InputError& error) {
  if (_embedded) {
    n = _named.find(token.text);
    if (n.isValid()) return true;
    // A label not met before makes a node, until there are N of them; labels from the header count
    // towards N.
    if (_labels == _n) return fail(error, token, "the label " + quoted(token.text) + " is beyond the network's " + count() + " nodes");
    n = _named.named(token.text);
    _numbered.madeOtherwise(1);
    ++_labels;
    return true;
  }
  uint64_t number = 0;
  if (!wholeNumber(token.text, number) || number == 0 || number > _n)
    return fail(error, token, "expected the number of a node, from 1 to " + count() + ", not " + quoted(token.text));
  std::string problem;
  if (!_numbered.makeUpTo(number, bytesRead(), problem)) return fail(error, token, "the network's " + problem);
  // Numbers in the file start at 1 and ids at 0, so node 3 has id 2; the check above keeps 0 from
  // wrapping round.
  n = vlm::node(uint32_t(number - 1));
  return true;
}

bool UcinetDlReader::addEdge(vlm::node source, vlm::node target, const DlToken* weight, InputError& error) {
  const vlm::edge e = _builder.addEdge(source, target);
  if (!weight || !_weight) return true;
  ValueError value_error;
  const std::string_view text = weight->text;
  // The word is a view into the current line, so the distance between the two pointers is its
  // offset there. A token kept from an earlier line would give a wrong place.
  const size_t from = size_t(text.data() - lines().text().data());
  if (_table.set(*_weight, e, text, value_error, [&](size_t offset) { return placeText(lines().placeAt(from + offset)); }))
    return true;
  error = {lines().placeAt(from + value_error.offset), value_error.message};
  return false;
}

bool UcinetDlReader::finish(InputError& error) {
  _named.finish();
  _table.finish();
  if (_part != Part::Data) return failAtEnd(error, "the file ends before the header's DATA:");
  // _row goes up only when a row is full, so a matrix that stops within its last row is caught as
  // well. The lists have no set length and need no such check.
  if (_format == Format::FullMatrix && (_row < _n && !(_matrices > 1 && _row == _n)))
    return failAtEnd(error, "the matrix ends before its " + count() + " rows of " + count() + " numbers are given");
  std::string problem;
  // Nodes without a label or an edge still belong to the network: with N = 5 and edges among 1 to
  // 3 only, nodes 4 and 5 are made here.
  if (_numbered.makeUpTo(_n, bytesRead(), problem)) return true;
  error = {_n_at, "the network's " + problem};
  return false;
}
