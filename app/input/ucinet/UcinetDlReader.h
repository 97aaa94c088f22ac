#ifndef UCINETDLREADER_H
#define UCINETDLREADER_H

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "DlTokens.h"
#include "input/drawing/AttributeTable.h"
#include "input/edgelist/NamedNodes.h"
#include "input/edgelist/NumberedNodes.h"
#include "input/text/LineFormatReader.h"

/// Reads UCINET's DL, as UCINET, Gephi and igraph have it: a header of
/// "DL", "N = count", "FORMAT = fullmatrix, edgelist1 or nodelist1", the
/// labels listed ("LABELS:" and the names) or embedded in the data
/// ("LABELS EMBEDDED"), then "DATA:" and the data: a full matrix of N rows
/// of N numbers, each that is not 0 an edge from its row's node to its
/// column's; lines "FROM TO [WEIGHT]"; or lines "NODE NEIGHBOUR...". The
/// nodes are N, numbered from 1, labelled by their labels or numbers.
class UcinetDlReader : public LineFormatReader {
public:
  explicit UcinetDlReader(GraphBuilder& builder);
  ~UcinetDlReader() override;

  /// Whether a text's first word is "DL", in any letter case, alone on its
  /// line (as Gephi writes it) or followed by the header.
  static bool startsFile(std::string_view head);

private:
  enum class Format : uint8_t { FullMatrix, EdgeList, NodeList };
  enum class Part : uint8_t { Start, Header, Labels, Data };

  bool readLine(InputError& error) override;
  bool finish(InputError& error) override;
  bool readHeader(size_t& at, InputError& error);
  bool readSetting(size_t& at, InputError& error);
  bool readLabelsKeyword(size_t& at, InputError& error);
  bool readLabels(size_t& at, InputError& error);
  bool startData(InputError& error);
  bool readData(size_t at, InputError& error);
  bool readMatrix(size_t at, InputError& error);
  bool readListLine(size_t at, InputError& error);
  bool nodeOf(const DlToken& token, vlm::node& n, InputError& error);
  bool addEdge(vlm::node source, vlm::node target, const DlToken* weight, InputError& error);
  bool fail(InputError& error, const DlToken& token, const std::string& message) const {
    return LineFormatReader::fail(error, token.text, message);
  }
  std::string count() const { return std::to_string(_n); }

  NamedNodes _named;
  NumberedNodes _numbered;
  AttributeTable _table;
  AttributeTable::Attribute* _weight = nullptr;
  std::vector<DlToken> _tokens;
  Part _part = Part::Start;
  Format _format = Format::FullMatrix;
  bool _n_given = false;
  uint64_t _n = 0;
  InputPosition _n_at;
  uint64_t _matrices = 1;
  bool _embedded = false;
  uint64_t _labels = 0;
  // Labels read once already, or a matrix's, to pass over.
  uint64_t _passing_over = 0;
  // Where a full matrix has come: its column labels, its rows and its cells.
  uint64_t _column_labels = 0;
  uint64_t _row = 0;
  uint64_t _cell = 0;
  vlm::node _row_node;
  bool _row_started = false;
};

#endif
