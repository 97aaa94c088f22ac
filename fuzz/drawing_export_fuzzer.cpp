// One input is one drawing file in any format read, maybe gzipped: read it as
// velmora-export does and, when it is accepted, export it and check the
// document.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>

#include <string_view>

#include <QByteArray>
#include <QXmlStreamReader>

#include <vlm/DataSet.h>
#include <vlm/Graph.h>
#include <vlm/PluginProgress.h>

#include "ExportSvg.h"
#include "ReadGraph.h"
#include "input/bytes/ByteSource.h"
#include "input/DrawingFormats.h"
#include "input/DrawingReader.h"
#include "input/bytes/InputOpening.h"

namespace {

// A broken promise is a finding: libFuzzer keeps the input that led here.
[[noreturn]] void finding(const std::string& what) {
  std::fprintf(stderr, "finding: %s\n", what.c_str());
  std::abort();
}

// Lines as XML counts them: CR LF, a lone CR and LF each end one.
int64_t lineCount(std::string_view input) {
  int64_t lines = 1;
  for (size_t i = 0; i < input.size(); ++i)
    if (input[i] == '\n' || (input[i] == '\r' && (i + 1 == input.size() || input[i + 1] != '\n'))) ++lines;
  return lines;
}

void checkError(const InputError& error, std::string_view input) {
  if (error.message.empty()) finding("a refusal without a message");
  if (error.position.line < 1 || error.position.column < 1)
    finding("a refusal at line " + std::to_string(error.position.line) + ", column " +
            std::to_string(error.position.column) + ": " + error.message);
  if (error.position.line > lineCount(input))
    finding("a refusal beyond the last line, at line " + std::to_string(error.position.line) + ": " + error.message);
}

// Every number of the document is finite, so no attribute spells one that is not.
bool spellsNonFinite(QStringView value) {
  return value.contains(u"nan", Qt::CaseInsensitive) || value.contains(u"inf", Qt::CaseInsensitive);
}

void checkDocument(const std::string& svg, size_t edge_count) {
  QXmlStreamReader xml(QByteArray::fromRawData(svg.data(), qsizetype(svg.size())));
  int depth = 0, edges_depth = -1;
  size_t edge_figures = 0;
  bool edges_seen = false;
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement()) {
      ++depth;
      for (const QXmlStreamAttribute& attribute : xml.attributes())
        if (spellsNonFinite(attribute.value()))
          finding("the attribute " + attribute.name().toString().toStdString() + "=\"" +
                  attribute.value().left(80).toString().toStdString() + "\" is not a finite number");
      if (xml.name() == u"g" && xml.attributes().value(QLatin1String("id")) == u"edges") {
        edges_depth = depth;
        edges_seen = true;
      } else if (depth == edges_depth + 1 && xml.name() != u"desc") {
        ++edge_figures;
      }
    } else if (xml.isEndElement()) {
      if (depth == edges_depth) edges_depth = -1;
      --depth;
    }
  }
  if (xml.hasError())
    finding("the document is not well-formed XML: " + xml.errorString().toStdString() + " at line " +
            std::to_string(xml.lineNumber()));
  if (!edges_seen) finding("the document has no edge group");
  // One edge, one figure.
  if (edge_figures != edge_count)
    finding(std::to_string(edge_count) + " edges gave " + std::to_string(edge_figures) + " edge figures");
}

// The text the reader reads, inflated when the input is gzip, as far as it goes.
std::string readText(std::string_view input) {
  const std::unique_ptr<ByteSource> source = drawingBytes(std::make_unique<MemorySource>(input));
  std::string text;
  char piece[4096];
  for (ptrdiff_t got; (got = source->read(piece, sizeof piece)) > 0;) text.append(piece, size_t(got));
  return text;
}

// An input that starts with a NUL, "from NAME" and a line break is the rest
// read as the format --from calls NAME: so the formats that no content
// tells are fuzzed too. No file of any format starts with a NUL.
FormatChoice choiceOf(std::string_view& input) {
  constexpr std::string_view mark("\0from ", 6);
  FormatChoice choice;
  const size_t end = input.find('\n');
  if (input.substr(0, mark.size()) != mark || end == std::string_view::npos) return choice;
  choice.named = formatNamed(drawingFormats(), input.substr(mark.size(), end - mark.size()));
  if (choice.named) input.remove_prefix(end + 1);
  return choice;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  const FormatChoice choice = choiceOf(input);
  const std::unique_ptr<ByteSource> source = drawingBytes(std::make_unique<MemorySource>(input));

  vlm::Graph graph;
  DrawingReader reader;
  reader.setFormatChoice(choice);
  if (!reader.read(*source, graph)) {
    checkError(reader.error(), readText(input));
    return 0;
  }

  vlm::DataSet ds;
  vlm::PluginProgress progress;
  ExportSvg svg;
  ReadGraph walk(&graph, &ds, &progress, &svg);
  if (!walk.isComplete()) finding("an accepted file that does not export: " + progress.getError());
  std::ostringstream os;
  os << walk;
  checkDocument(os.str(), graph.numberOfEdges());
  return 0;
}
