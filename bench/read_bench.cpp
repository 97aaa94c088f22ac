// The command-line host's reader alone, from a file of any format into a
// host graph, against its floor: the library the format's reader stands on
// parsing the same file in pieces of the same size with handlers that do
// nothing (expat for XML, RapidJSON's SAX reader for JSON), or for another
// format the file's bytes read alone. Both in turns, medians; and the
// reader's peak memory against the host graph it leaves.
//   read_bench FILE [RUNS]            times, as one line of JSON
//   read_bench --memory FILE          memory, as one line of JSON
//   read_bench --once floor|reader FILE   one run of either, for a profiler
#include <expat.h>
#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include <rapidjson/reader.h>
#include <vlm/Graph.h>

#include "input/DrawingReader.h"
#include "input/bytes/InputOpening.h"

#include "PieceStream.h"
#include "RunFigures.h"

namespace {

using namespace run_figures;

constexpr size_t piece_size = PieceStream::piece_size;

void noStart(void*, const XML_Char*, const XML_Char**) {}
void noEnd(void*, const XML_Char*) {}
void noText(void*, const XML_Char*, int) {}

// expat over the file with handlers that do nothing: what any reader on it pays.
bool parseOnly(const char* path) {
  XML_Parser parser = XML_ParserCreateNS(nullptr, '|');
  XML_SetElementHandler(parser, noStart, noEnd);
  XML_SetCharacterDataHandler(parser, noText);
  const int fd = open(path, O_RDONLY);
  bool ok = fd >= 0;
  while (ok) {
    void* buffer = XML_GetBuffer(parser, int(piece_size));
    const ssize_t got = read(fd, buffer, piece_size);
    ok = got >= 0 && XML_ParseBuffer(parser, int(got), got == 0) == XML_STATUS_OK;
    if (got == 0) break;
  }
  if (fd >= 0) close(fd);
  XML_ParserFree(parser);
  return ok;
}

// The file's text through the byte layer, in pieces, and nothing done with
// it: the floor of a format that is not XML.
bool readBytesOnly(const char* path) {
  std::string problem;
  const std::unique_ptr<ByteSource> input = openDrawing(path, problem);
  if (!input) return false;
  std::vector<char> piece(piece_size);
  ptrdiff_t got;
  while ((got = input->read(piece.data(), piece.size())) > 0) {
  }
  return got == 0;
}

// RapidJSON's SAX reader as the JSON reader asks it, with handlers that do nothing.
bool parseJsonOnly(const char* path) {
  const int fd = open(path, O_RDONLY);
  if (fd < 0) return false;
  PieceStream stream(fd);
  rapidjson::Reader reader;
  rapidjson::BaseReaderHandler<> nothing;
  const bool ok = bool(reader.Parse<rapidjson::kParseValidateEncodingFlag>(stream, nothing));
  close(fd);
  return ok;
}

struct Floor {
  const char* name;
  bool (*run)(const char* path);
};

// The floor of the file's format: the parser that takes the file.
Floor floorOf(const char* path) {
  if (parseOnly(path)) return {"expat", parseOnly};
  if (parseJsonOnly(path)) return {"rapidjson", parseJsonOnly};
  return {"bytes", readBytesOnly};
}

bool readIntoGraph(const char* path, vlm::Graph& graph) {
  std::string problem;
  const std::unique_ptr<ByteSource> input = openDrawing(path, problem);
  DrawingReader reader;
  // A format no content tells is told by the file's name, as the program tells it.
  reader.setFormatChoice({nullptr, path});
  if (!input || !reader.read(*input, graph)) {
    std::fprintf(stderr, "read_bench: %s: %s\n", path, input ? reader.error().message.c_str() : problem.c_str());
    return false;
  }
  return true;
}

long residentKb() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

int timeRuns(const char* path, int runs) {
  vlm::Graph warm;
  const Floor floor_of = floorOf(path);
  bool (*const floorRun)(const char*) = floor_of.run;
  if (!floorRun(path) || !readIntoGraph(path, warm)) return 1;
  std::vector<double> floor, reader;
  for (int i = 0; i < runs; ++i) {
    // In turns, each first every other time, so that neither always meets a warmer machine.
    auto timeFloor = [&] { floor.push_back(seconds([&] { floorRun(path); })); };
    auto timeReader = [&] {
      reader.push_back(seconds([&] {
        vlm::Graph graph;
        readIntoGraph(path, graph);
      }));
    };
    if (i % 2) {
      timeReader();
      timeFloor();
    } else {
      timeFloor();
      timeReader();
    }
  }
  const double mb = double(fileSize(path)) / 1e6;
  std::printf("{\"floor\": \"%s\", \"bytes\": %ld, \"floor_s\": %.4f, \"read_s\": %.4f, \"floor_MBps\": %.1f, \"read_MBps\": %.1f, "
              "\"read_over_floor\": %.3f}\n",
              floor_of.name, fileSize(path), median(floor), median(reader), mb / median(floor), mb / median(reader),
              median(reader) / median(floor));
  return 0;
}

int measureMemory(const char* path) {
  const long before = residentKb();
  vlm::Graph graph;
  if (!readIntoGraph(path, graph)) return 1;
  // What the graph holds once the reader's own memory is given back.
  malloc_trim(0);
  const long graph_kb = residentKb() - before;
  const long peak_kb = peakKb() - before;
  std::printf("{\"bytes\": %ld, \"graph_MB\": %.1f, \"peak_MB\": %.1f, \"peak_over_graph\": %.3f}\n", fileSize(path),
              graph_kb / 1024.0, peak_kb / 1024.0, double(peak_kb) / double(graph_kb));
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--memory") == 0) return measureMemory(argv[2]);
  if (argc == 4 && std::strcmp(argv[1], "--once") == 0) {
    vlm::Graph graph;
    return std::strcmp(argv[2], "floor") == 0 ? !floorOf(argv[3]).run(argv[3]) : !readIntoGraph(argv[3], graph);
  }
  if (argc == 2 || argc == 3) return timeRuns(argv[1], argc == 3 ? std::atoi(argv[2]) : 5);
  std::fprintf(stderr, "usage: read_bench FILE [RUNS] | read_bench --memory FILE | read_bench --once floor|reader FILE\n");
  return 2;
}
