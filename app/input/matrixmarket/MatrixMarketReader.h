#ifndef MATRIXMARKETREADER_H
#define MATRIXMARKETREADER_H

#include <cstdint>
#include <string_view>
#include <vector>

#include "input/drawing/AttributeTable.h"
#include "input/edgelist/NumberedNodes.h"
#include "input/drawing/InputError.h"
#include "input/text/LineFormatReader.h"

/// Reads a Matrix Market file as a graph's adjacency matrix: a square
/// matrix of N rows has nodes 1 to N, each stored entry (coordinate) or
/// each number that is not 0 (array, up to a bound) an edge from its row
/// to its column, its number the edge's weight. A matrix of M rows and N
/// columns that is not square is a two-mode network: its rows are nodes 1
/// to M, its columns nodes M + 1 to M + N. A symmetric matrix keeps one
/// triangle, each entry one edge without a direction.
class MatrixMarketReader : public LineFormatReader {
public:
  explicit MatrixMarketReader(GraphBuilder& builder);
  ~MatrixMarketReader() override;

  /// Whether a text starts with "%%MatrixMarket", in any letter case.
  static bool startsFile(std::string_view head);

  /// The most cells an array is read with: a dense matrix of more is no
  /// drawing's graph.
  static constexpr uint64_t array_cells = uint64_t(1) << 26;

private:
  enum class Field : uint8_t { Pattern, Integer, Real };
  enum class Symmetry : uint8_t { General, Symmetric, SkewSymmetric, Hermitian };

  bool readLine(InputError& error) override;
  bool finish(InputError& error) override;
  bool readHeader(InputError& error);
  bool readSize(InputError& error);
  bool readEntry(InputError& error);
  bool readCell(InputError& error);
  uint64_t firstRow(uint64_t column) const;
  void nextCell();
  bool index(std::string_view field, uint64_t bound, const char* what, uint64_t& value, InputError& error);
  bool addEdge(uint64_t row, uint64_t column, std::string_view value, InputError& error);
  bool makeNodes(uint64_t count, InputPosition at, InputError& error);
  uint64_t nodeOfColumn(uint64_t column) const { return _two_mode ? _rows + column : column; }

  NumberedNodes _nodes;
  AttributeTable _table;
  AttributeTable::Attribute* _weight = nullptr;
  std::vector<std::string_view> _fields;
  bool _header_read = false;
  bool _size_read = false;
  bool _array = false;
  Field _field = Field::Real;
  Symmetry _symmetry = Symmetry::General;
  uint64_t _rows = 0, _columns = 0, _entries = 0;
  bool _two_mode = false;
  InputPosition _size_at;
  uint64_t _read = 0;
  // The cell of an array that the next number is: its column, and its row.
  uint64_t _cell_row = 1, _cell_column = 1;
};

#endif
