#ifndef PAJEKREADER_H
#define PAJEKREADER_H

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include <vlm/Elements.h>

#include "PajekLines.h"
#include "PajekWaitingLines.h"
#include "input/drawing/TextFormatReader.h"

class GraphBuilder;
class PajekDrawing;
class TextInput;

/// Reads the first network of a Pajek file (.net, or the first of a .paj
/// project) into a host graph: its vertices, numbered from 1, as the nodes
/// in number order, with their labels, coordinates and drawing parameters;
/// then *Arcs, *Edges, *Arcslist, *Edgeslist and *Matrix as edges in file
/// order. Partitions, vectors and the other sections of a project are
/// passed over.
class PajekReader : public TextFormatReader {
public:
  explicit PajekReader(GraphBuilder& builder);
  ~PajekReader() override;

  /// Whether a text is Pajek's: after blank and % comment lines, a line of
  /// *Vertices, *Network, *Arcs or *Edges, in any letter case.
  static bool startsFile(std::string_view head);

  bool read(ByteSource& text, InputError& error) override;

private:
  enum class Section : uint8_t { None, Vertices, Arcs, Arcslist, Matrix, Passed };

  bool readLine();
  bool startSection();
  bool readInSection(Section section);
  bool highestVertex(Section section, uint64_t& highest, InputPosition& at);
  bool readVertex();
  bool readArc();
  bool readArcList();
  bool readMatrix();
  bool numberOf(const TextField& word, uint64_t& vertex);
  bool vertexOf(const TextField& word, vlm::node& n);
  uint64_t verticesAllowed() const;
  uint64_t mostVerticesAllowed() const;
  bool waitLine(uint64_t highest, InputPosition highest_at);
  bool replayLine(TextFieldLine& line, Section section, uint64_t cell);
  // The rows and columns of *Matrix.
  struct MatrixShape {
    uint64_t rows, columns;
    uint64_t cells() const { return columns == 0 || rows <= UINT64_MAX / columns ? rows * columns : UINT64_MAX; }
  };
  MatrixShape matrixShape() const;
  bool endMatrix(InputPosition at, bool file_ends);
  bool makeVertices(uint64_t count, InputPosition at);
  bool replayQueue(bool at_end);
  bool finish();
  bool fail(InputPosition at, const std::string& message);

  GraphBuilder& _builder;
  std::unique_ptr<TextInput> _input;
  std::unique_ptr<PajekDrawing> _drawing;
  InputError* _error = nullptr;
  TextFieldLine _line;
  Section _section = Section::None;
  bool _network_started = false;
  // The vertices *Vertices declares, or -1 without one; and how many of them are the first mode.
  int64_t _declared = -1;
  int64_t _first_mode = 0;
  InputPosition _declared_at;
  std::vector<bool> _has_line;
  uint64_t _made = 0;
  // The cell of *Matrix that the next number is.
  uint64_t _cell = 0;
  // The lines that name a vertex beyond what the file read so far may
  // hold, kept until the file is long enough, with the lines after them;
  // the bytes they hold, and the highest vertex they name.
  PajekWaitingLines _waiting;
  uint64_t _waiting_bytes = 0;
  uint64_t _waiting_needs = 0;
  InputPosition _waiting_needs_at;
  uint64_t _passed_sections = 0;
  bool _second_network = false;
};

#endif
