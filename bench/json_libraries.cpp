// The three JSON libraries of Debian that the JSON reader could stand on,
// side by side on the same file: simdjson (its On-Demand walk and its DOM),
// RapidJSON's SAX reader and yajl's, each visiting every value of the
// document (keys, strings, numbers). Times are medians of runs
// in turns; memory is one run per process; the fault places are those each
// library gives for a set of broken documents, against the place of the
// fault.
//   json_libraries FILE [RUNS]          times, one line of JSON
//   json_libraries --memory LIB FILE    the peak of one run of LIB
//   json_libraries --faults             the places of the faults
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include <rapidjson/error/en.h>
#include <rapidjson/reader.h>
#include <simdjson.h>
#include <yajl/yajl_parse.h>

#include "PieceStream.h"
#include "RunFigures.h"

namespace {

using namespace run_figures;

// yajlFile reads with the piece size of PieceStream, so both streaming parsers get the file in
// pieces of the same size.
constexpr size_t piece_size = PieceStream::piece_size;

// What every walk adds up, so that none of them can skip the work.
struct Tally {
  // Keys count as values, objects and arrays do not: {"a": [1, 2]} gives 3. All four full walks
  // follow this, so their counts can be compared. text_bytes cannot, since some walks add 1 for a
  // number and others its length.
  size_t values = 0;
  size_t text_bytes = 0;
  void text(size_t length) {
    ++values;
    text_bytes += length;
  }
};

// The result of one parse: whether it succeeded, and where it failed.
struct Outcome {
  bool ok = true;
  // Meaningful only when ok is false. size_t(-1) means that the library gave no place, which
  // listFaults prints as such.
  size_t offset = 0;
  std::string message;
};

// ---- simdjson

Outcome simdjsonOnDemand(const simdjson::padded_string& json, Tally& tally) {
  // On-Demand parses while the values are visited, so a fault can surface at any step of the walk
  // and each access returns an error code. The document works on the parser's buffers, so the
  // parser is declared first and outlives it.
  simdjson::ondemand::parser parser;
  Outcome outcome;
  simdjson::ondemand::document doc;
  // Set once iterate() has succeeded; before that doc has no position that fail could ask for.
  bool iterating = false;
  auto fail = [&](simdjson::error_code code) {
    outcome.ok = false;
    outcome.message = simdjson::error_message(code);
    const char* at = nullptr;
    outcome.offset = size_t(-1);
    // The library gives a pointer into the text, and its distance from the start of the text is
    // the byte offset. Without such a pointer the offset stays size_t(-1).
    if (iterating && doc.current_location().get(at) == simdjson::SUCCESS && at)
      outcome.offset = size_t(at - json.data());
    return outcome;
  };
  simdjson::error_code error = parser.iterate(json).get(doc);
  if (error) return fail(error);
  iterating = true;
  // Depth first over every value.
  struct Walk {
    Tally& tally;
    // The cursor only moves forward, so each value is read to its end before the next is asked
    // for. The first error is handed up through all levels of the recursion, which leaves the
    // cursor near the fault for fail to read.
    simdjson::error_code visit(simdjson::ondemand::value value) {
      simdjson::ondemand::json_type type;
      if (auto e = value.type().get(type)) return e;
      switch (type) {
        case simdjson::ondemand::json_type::object: {
          simdjson::ondemand::object object;
          if (auto e = value.get_object().get(object)) return e;
          // The loop has no error check of its own: a fault met while stepping to the next field
          // is carried in field and comes out at the key or value access.
          for (auto field : object) {
            std::string_view key;
            if (auto e = field.unescaped_key().get(key)) return e;
            tally.text(key.size());
            simdjson::ondemand::value inner;
            if (auto e = field.value().get(inner)) return e;
            if (auto e = visit(inner)) return e;
          }
          return simdjson::SUCCESS;
        }
        case simdjson::ondemand::json_type::array: {
          simdjson::ondemand::array array;
          if (auto e = value.get_array().get(array)) return e;
          for (auto element : array) {
            simdjson::ondemand::value inner;
            if (auto e = element.get(inner)) return e;
            if (auto e = visit(inner)) return e;
          }
          return simdjson::SUCCESS;
        }
        case simdjson::ondemand::json_type::string: {
          std::string_view text;
          if (auto e = value.get_string().get(text)) return e;
          tally.text(text.size());
          return simdjson::SUCCESS;
        }
        case simdjson::ondemand::json_type::number: {
          const std::string_view raw = value.raw_json_token();
          double number;
          // Converting the number is also what checks it: the raw token alone would let 01
          // through. The length tallied is that of the token, which the double no longer tells.
          if (auto e = value.get_double().get(number)) return e;
          tally.text(raw.size());
          return simdjson::SUCCESS;
        }
        case simdjson::ondemand::json_type::boolean: {
          bool b;
          if (auto e = value.get_bool().get(b)) return e;
          tally.text(1);
          return simdjson::SUCCESS;
        }
        case simdjson::ondemand::json_type::null: {
          bool is_null;
          if (auto e = value.is_null().get(is_null)) return e;
          tally.text(0);
          return simdjson::SUCCESS;
        }
      }
      return simdjson::SUCCESS;
    }
  } walk{tally};
  simdjson::ondemand::value root;
  // The walk starts from an object or an array; On-Demand gives a bare number or string at the
  // root only through the document itself.
  if ((error = doc.get_value().get(root))) return fail(error);
  if ((error = walk.visit(root))) return fail(error);
  return outcome;
}

// As a reader would walk it: only the members it reads, the others passed over.
Outcome simdjsonOnDemandNodesOnly(const simdjson::padded_string& json) {
  simdjson::ondemand::parser parser;
  simdjson::ondemand::document doc;
  Outcome outcome;
  simdjson::ondemand::array nodes;
  auto error = parser.iterate(json).get(doc);
  // The lookup passes over the members before "nodes" by their brackets, without parsing their
  // values. Each step here runs only if the one before succeeded, so error keeps the first
  // failure.
  if (!error) error = doc["nodes"].get_array().get(nodes);
  // The elements are stepped over, not read. Only faults that the stepping itself meets are found,
  // and a bad value inside a node can stay unnoticed.
  if (!error)
    for (auto node : nodes)
      if ((error = node.error())) break;
  if (error) {
    outcome.ok = false;
    outcome.offset = size_t(-1);
    outcome.message = simdjson::error_message(error);
  }
  return outcome;
}

Outcome simdjsonDom(const simdjson::padded_string& json, Tally& tally) {
  simdjson::dom::parser parser;
  simdjson::dom::element root;
  Outcome outcome;
  // The DOM parser checks the whole document before it returns, so on a failure nothing has been
  // tallied. It reports a code but no place, hence size_t(-1).
  if (auto error = parser.parse(json).get(root)) {
    outcome.ok = false;
    outcome.offset = size_t(-1);
    outcome.message = simdjson::error_message(error);
    return outcome;
  }
  struct Walk {
    Tally& tally;
    // Needs no error path, unlike the On-Demand walk: the tree exists only after a successful
    // parse, and each conversion follows a test of the type.
    void visit(simdjson::dom::element element) {
      switch (element.type()) {
        case simdjson::dom::element_type::OBJECT:
          for (auto field : simdjson::dom::object(element)) {
            tally.text(field.key.size());
            visit(field.value);
          }
          break;
        case simdjson::dom::element_type::ARRAY:
          for (auto inner : simdjson::dom::array(element)) visit(inner);
          break;
        case simdjson::dom::element_type::STRING:
          tally.text(std::string_view(element).size());
          break;
        // Numbers, booleans and null come here and add one byte each.
        default:
          tally.text(1);
      }
    }
  } walk{tally};
  walk.visit(root);
  return outcome;
}

// ---- RapidJSON's SAX reader over the file in pieces

struct RapidTally : rapidjson::BaseReaderHandler<rapidjson::UTF8<>, RapidTally> {
  // The base class sends the integer and floating-point events to Default() of this type, so the
  // number types need no callbacks of their own.
  Tally& tally;
  explicit RapidTally(Tally& t) : tally(t) {}
  // Numbers, read as numbers (the JSON reader takes their text from its own stream).
  bool Default() { return tally.text(1), true; }
  // text() returns nothing, so the comma operator supplies the true that tells the reader to go
  // on; false would end the parse with an error.
  bool Null() { return tally.text(0), true; }
  bool Bool(bool) { return tally.text(1), true; }
  bool String(const char*, rapidjson::SizeType length, bool) { return tally.text(length), true; }
  bool Key(const char*, rapidjson::SizeType length, bool) { return tally.text(length), true; }
  bool StartObject() { return true; }
  bool EndObject(rapidjson::SizeType) { return true; }
  bool StartArray() { return true; }
  bool EndArray(rapidjson::SizeType) { return true; }
};

// As the JSON reader asks it: the whole text checked, UTF-8 included.
constexpr unsigned rapid_flags = rapidjson::kParseValidateEncodingFlag;

// The stream is a template parameter because rapidjsonFile parses a file in pieces and faultOf a
// text in memory, both with the same flags and handler.
template <typename Stream>
Outcome rapidParse(Stream& stream, Tally& tally) {
  rapidjson::Reader reader;
  RapidTally handler(tally);
  Outcome outcome;
  if (!reader.Parse<rapid_flags>(stream, handler)) {
    outcome.ok = false;
    outcome.offset = reader.GetErrorOffset();
    outcome.message = rapidjson::GetParseError_En(reader.GetParseErrorCode());
  }
  return outcome;
}

Outcome rapidjsonFile(const char* path, Tally& tally) {
  const int fd = open(path, O_RDONLY);
  PieceStream stream(fd);
  const Outcome outcome = rapidParse(stream, tally);
  close(fd);
  return outcome;
}

// ---- yajl over the file in pieces

int yNull(void* t) { return static_cast<Tally*>(t)->text(0), 1; }
int yBool(void* t, int) { return static_cast<Tally*>(t)->text(1), 1; }
// As with the other yajl callbacks, t is the Tally given to yajl_alloc, and a return of 0 would
// cancel the parse.
int yNumber(void* t, const char*, size_t length) { return static_cast<Tally*>(t)->text(length), 1; }
int yString(void* t, const unsigned char*, size_t length) { return static_cast<Tally*>(t)->text(length), 1; }
int yKey(void* t, const unsigned char*, size_t length) { return static_cast<Tally*>(t)->text(length), 1; }
int yStart(void*) { return 1; }
int yEnd(void*) { return 1; }
// The order is fixed by yajl's struct. The integer and double entries are null because a number
// callback replaces both and receives the digits as text, unconverted. yStart and yEnd each appear
// twice, for maps and for arrays.
const yajl_callbacks y_callbacks = {yNull, yBool, nullptr, nullptr, yNumber, yString,
                                    yStart, yKey, yEnd, yStart, yEnd};

// Feeds the pieces of next() to yajl; offsets count across pieces.
template <typename Next>
Outcome yajlParse(Next next, Tally& tally) {
  yajl_handle handle = yajl_alloc(&y_callbacks, nullptr, &tally);
  Outcome outcome;
  size_t before = 0;
  std::string_view piece;
  yajl_status status = yajl_status_ok;
  // A piece has to stay valid only until next() is called again, which lets yajlFile reuse one
  // buffer. A token cut by the end of a piece is kept by yajl itself.
  while (status == yajl_status_ok && next(piece)) {
    status = yajl_parse(handle, reinterpret_cast<const unsigned char*>(piece.data()), piece.size());
    // Leaves before the failed piece is added, so before holds only the pieces parsed in full. If
    // two pieces of 65536 bytes pass and yajl stops 20 bytes into the third, the offset is 131072
    // + 20 = 131092.
    if (status != yajl_status_ok) break;
    before += piece.size();
  }
  // A text that ends too early, such as {"a": "open, gives no error while it is fed; only this
  // call tells yajl that nothing more will come.
  if (status == yajl_status_ok) status = yajl_complete_parse(handle);
  if (status != yajl_status_ok) {
    outcome.ok = false;
    outcome.offset = before + yajl_get_bytes_consumed(handle);
    // The 0 asks for the message without an excerpt of the JSON, so no text is passed. yajl
    // allocates the message, which is copied into the outcome before it is freed.
    unsigned char* message = yajl_get_error(handle, 0, nullptr, 0);
    outcome.message = reinterpret_cast<char*>(message);
    yajl_free_error(handle, message);
    // Removes the line end of yajl's message so that it fits in one printed line. The cast is
    // needed because isspace is undefined for negative char values.
    while (!outcome.message.empty() && std::isspace(static_cast<unsigned char>(outcome.message.back())))
      outcome.message.pop_back();
  }
  yajl_free(handle);
  return outcome;
}

Outcome yajlFile(const char* path, Tally& tally) {
  const int fd = open(path, O_RDONLY);
  std::vector<char> buffer(piece_size);
  const Outcome outcome = yajlParse(
      [&](std::string_view& piece) {
        const ssize_t got = ::read(fd, buffer.data(), buffer.size());
        if (got <= 0) return false;
        // The view covers only the bytes just read, since the last piece is usually shorter than
        // the buffer.
        piece = std::string_view(buffer.data(), size_t(got));
        return true;
      },
      tally);
  close(fd);
  return outcome;
}

// ---- the runs

const char* const libraries[] = {"simdjson-ondemand", "simdjson-dom", "rapidjson-sax", "yajl"};

Outcome runLibrary(const std::string& library, const char* path, Tally& tally) {
  if (library == "rapidjson-sax") return rapidjsonFile(path, tally);
  if (library == "yajl") return yajlFile(path, tally);
  // simdjson needs the whole document, padded, in memory: loading it is part of its cost.
  simdjson::padded_string json;
  if (simdjson::padded_string::load(path).get(json)) return Outcome{false, 0, "cannot load"};
  return library == "simdjson-dom" ? simdjsonDom(json, tally) : simdjsonOnDemand(json, tally);
}

int timeRuns(const char* path, int runs) {
  // Indexed by the library's place in libraries, not by its turn, so the rotation below does not
  // mix up the results.
  std::vector<std::vector<double>> times(std::size(libraries));
  std::vector<size_t> values(std::size(libraries));
  for (int run = 0; run < runs; ++run)
    for (size_t k = 0; k < std::size(libraries); ++k) {
      // Each library first in turn, so that none always meets a warmer machine.
      const size_t i = (k + size_t(run)) % std::size(libraries);
      // Fresh for each run, so values is the count of one document and not a sum over the runs.
      Tally tally;
      Outcome outcome;
      times[i].push_back(seconds([&] { outcome = runLibrary(libraries[i], path, tally); }));
      // One failed parse ends everything before any JSON is printed, so the output is either a
      // complete line or empty.
      if (!outcome.ok) {
        std::fprintf(stderr, "%s: %s at %zu\n", libraries[i], outcome.message.c_str(), outcome.offset);
        return 1;
      }
      values[i] = tally.values;
    }
  // Decimal megabytes: 50,000,000 bytes with a median of 0.025 s print as 50 / 0.025 = 2000 MBps.
  const double mb = double(fileSize(path)) / 1e6;
  std::printf("{\"bytes\": %ld", fileSize(path));
  for (size_t i = 0; i < std::size(libraries); ++i)
    std::printf(", \"%s\": {\"s\": %.4f, \"MBps\": %.1f, \"values\": %zu}", libraries[i], median(times[i]),
                mb / median(times[i]), values[i]);
  std::printf("}\n");
  return 0;
}

int measureMemory(const char* library, const char* path) {
  // A peak never falls, so the difference shows only what this run adds above the earlier peak. A
  // second library in the same process would be hidden below the first one's peak.
  const long before = peakKb();
  Tally tally;
  if (!runLibrary(library, path, tally).ok) return 1;
  std::printf("{\"library\": \"%s\", \"bytes\": %ld, \"peak_MB\": %.1f}\n", library, fileSize(path),
              double(peakKb() - before) / 1024);
  return 0;
}

// Broken documents and the byte offset of what breaks each.
struct Broken {
  const char* what;
  std::string text;
  // Counted from 0, and equal to the length of the text where the fault is its early end.
  size_t fault;
};

std::vector<Broken> brokenDocuments() {
  std::string long_line = "{\"nodes\": [";
  for (int i = 0; i < 20000; ++i) long_line += "{\"id\": " + std::to_string(i) + "}, ";
  // The elements before this point take 288,890 bytes and the opening 11, so late is 288,901. In
  // the last element the stray 2 stands at index 9, which puts the fault at 288,910.
  const size_t late = long_line.size();
  long_line += "{\"id\": 1 2}]}";
  // The offset names the first byte that cannot belong to a valid document: in "two commas" the
  // second comma at 8, in "unclosed string" the end at 11. A bad escape counts from its backslash,
  // at 7, not from the letter after it. An edit to a text must move its offset too.
  return {
      {"two commas", "{\"a\": 1,, \"b\": 2}", 8},
      {"missing comma", "{\"a\": [1, 2 3]}", 12},
      {"unclosed string", "{\"a\": \"open", 11},
      {"bad literal", "{\"a\": tru}", 9},
      {"invalid UTF-8", "{\"a\": \"x\xff\"}", 8},
      {"trailing text", "{\"a\": 1} x", 9},
      {"leading zero", "{\"a\": 01}", 7},
      {"bad escape", "{\"a\": \"\\q\"}", 7},
      {"a fault in a value that is passed over", "{\"skip\": [1 2], \"nodes\": []}", 12},
      {"missing comma after 300 kB on one line", long_line + "", late + 9},
  };
}

Outcome faultOf(const std::string& library, const std::string& text) {
  Tally tally;
  if (library == "rapidjson-sax") {
    // StringStream reads up to the terminating null byte, so these texts must not contain one.
    rapidjson::StringStream stream(text.c_str());
    return rapidParse(stream, tally);
  }
  if (library == "yajl") {
    // Hands over the whole text as a single piece and then reports the end, so yajl's offset needs
    // no earlier pieces added.
    bool given = false;
    return yajlParse(
        [&](std::string_view& piece) {
          if (given) return false;
          given = true;
          piece = text;
          return true;
        },
        tally);
  }
  // simdjson reads past the end of its input, so the text is copied into a string with the padding
  // it needs.
  const simdjson::padded_string json(text);
  return library == "simdjson-dom" ? simdjsonDom(json, tally) : simdjsonOnDemand(json, tally);
}

int listFaults() {
  for (const Broken& broken : brokenDocuments()) {
    std::printf("%s (fault at byte %zu):\n", broken.what, broken.fault);
    for (const char* library : libraries) {
      const Outcome outcome = faultOf(library, broken.text);
      if (outcome.ok)
        std::printf("  %-18s accepted\n", library);
      else if (outcome.offset == size_t(-1))
        std::printf("  %-18s no place: %s\n", library, outcome.message.c_str());
      else
        std::printf("  %-18s byte %zu%s: %s\n", library, outcome.offset,
                    outcome.offset == broken.fault ? " (exact)" : "", outcome.message.c_str());
    }
    // What a reader that looks up only its members lets through.
    if (broken.text.find("\"nodes\"") == std::string::npos) continue;
    const Outcome nodes_only = simdjsonOnDemandNodesOnly(simdjson::padded_string(broken.text));
    // The joined message is a temporary that lives until printf returns, so its c_str() is valid
    // for the call.
    std::printf("  %-18s %s\n", "simdjson-ondemand, reading only \"nodes\"",
                nodes_only.ok ? "accepted" : ("refused: " + nodes_only.message).c_str());
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // Tested before the file form, which also has argc == 2 and would take --faults for a file name.
  if (argc == 2 && std::strcmp(argv[1], "--faults") == 0) return listFaults();
  if (argc == 4 && std::strcmp(argv[1], "--memory") == 0) return measureMemory(argv[2], argv[3]);
  if (argc == 2 || argc == 3) return timeRuns(argv[1], argc == 3 ? std::atoi(argv[2]) : 5);
  std::fprintf(stderr, "usage: json_libraries FILE [RUNS] | json_libraries --memory LIB FILE | json_libraries --faults\n");
  return 2;
}
