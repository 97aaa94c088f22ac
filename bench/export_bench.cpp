// The export alone, the graph already in memory, against the least that
// QXmlStreamWriter needs for the same document.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

#include <QString>

#include <vlm/DrawingTools.h>
#include <vlm/Graph.h>
#include <vlm/PluginProgress.h>

#include "DirectWriter.h"
#include "ExportSvg.h"
#include "Floor.h"
#include "GraphGen.h"
#include "ReadGraph.h"
#include "RunFigures.h"
#include "SvgText.h"

#ifdef VLM_BENCH_HAS_READER

#include "input/bytes/ByteSource.h"
#include "input/DrawingReader.h"
#endif

namespace {

using run_figures::median;

constexpr uint64_t seed = 7;

struct Drawing {
  graphgen::GenGraph gen;
  vlm::Graph graph;
  vlm::BoundingBox box;
};

// Built once per size: making a graph of 100,000 nodes takes longer than exporting it.
Drawing& drawing(const std::string& key, graphgen::GenGraph (*make)()) {
  static std::map<std::string, std::unique_ptr<Drawing>> cache;
  auto found = cache.find(key);
  if (found != cache.end()) return *found->second;
  auto d = std::make_unique<Drawing>();
  d->gen = make();
  graphgen::buildHost(d->gen, d->graph);
  // The host's box, which the export writes too.
  d->box = vlm::computeBoundingBox(&d->graph, d->graph.getProperty<vlm::LayoutProperty>("viewLayout"),
                                   d->graph.getProperty<vlm::SizeProperty>("viewSize"),
                                   d->graph.getProperty<vlm::DoubleProperty>("viewRotation"));
  return *cache.emplace(key, std::move(d)).first->second;
}

// Kind 0 is the drawing with short labels, 1 the labelled one.
Drawing& randomDrawing(int64_t n, int64_t kind = 0) {
  static int64_t wanted, wanted_kind;
  wanted = n;
  wanted_kind = kind;
  return drawing("random" + std::to_string(n) + "/" + std::to_string(kind), [] {
    return graphgen::randomGraph(size_t(wanted), seed,
                                 wanted_kind ? graphgen::Drawing::labelled : graphgen::Drawing::short_labels);
  });
}

Drawing& bendsDrawing(int64_t bends, int64_t shape) {
  static int64_t wanted_bends, wanted_shape;
  wanted_bends = bends;
  wanted_shape = shape;
  return drawing("bends" + std::to_string(bends) + "/" + std::to_string(shape),
                 [] { return graphgen::longEdge(size_t(wanted_bends), int(wanted_shape), seed); });
}

// The plug-in reserves the document's room first where the writer offers it.
template <typename Writer>
auto reserveRoom(Writer& w, const vlm::Graph& g, int) -> decltype(w.reserveFor(0u, 0u), void()) {
  w.reserveFor(g.numberOfNodes(), g.numberOfEdges());
}
template <typename Writer>
void reserveRoom(Writer&, const vlm::Graph&, long) {}

// As the plug-in's exportGraph does it.
std::string exportDocument(vlm::Graph& graph) {
  vlm::PluginProgress progress;
  ExportSvg svg;
  reserveRoom(svg, graph, 0);
  ReadGraph walk(&graph, nullptr, &progress, &svg);
  std::ostringstream os;
  os << walk;
  return std::move(os).str();
}

double seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

// Makes one document and lets it go, and adds the time both took.
template <typename MakeDocument>
void timeDocument(std::vector<double>& times, MakeDocument make) {
  const auto t0 = std::chrono::steady_clock::now();
  {
    const auto doc = make();
    benchmark::DoNotOptimize(doc.data());
  }
  times.push_back(seconds(std::chrono::steady_clock::now() - t0));
}

void setRates(benchmark::State& state, size_t bytes) {
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes));
  state.counters["docs_per_s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["out_MB"] = double(bytes) / 1e6;
}

// Makes one document per iteration and reports documents and bytes per second.
template <typename MakeDocument>
void measureDocuments(benchmark::State& state, MakeDocument make) {
  size_t bytes = 0;
  for (auto _ : state) {
    const auto doc = make();
    bytes = size_t(doc.size());
    benchmark::DoNotOptimize(doc.data());
  }
  setRates(state, bytes);
}

void BM_Export(benchmark::State& state) {
  Drawing& d = randomDrawing(state.range(0), state.range(1));
  measureDocuments(state, [&] { return exportDocument(d.graph); });
}

void BM_Floor(benchmark::State& state) {
  Drawing& d = randomDrawing(state.range(0), state.range(1));
  measureDocuments(state, [&] { return floorDocument(d.gen, d.box); });
}

// Export and floor in turns within one run, so that the ratio sees the same machine state.
void BM_ExportOverFloor(benchmark::State& state) {
  Drawing& d = randomDrawing(state.range(0), state.range(1));
  std::vector<double> t_export, t_floor, t_utf8, t_direct;
  auto timeUtf8 = [&] { timeDocument(t_utf8, [&] { return floorDocumentUtf8(d.gen, d.box); }); };
  auto timeDirect = [&] { timeDocument(t_direct, [&] { return directDocument(d.gen, d.box); }); };
  auto timeExport = [&] { timeDocument(t_export, [&] { return exportDocument(d.graph); }); };
  auto timeFloor = [&] { timeDocument(t_floor, [&] { return floorDocument(d.gen, d.box); }); };
  // A B C, then C B A: none always runs on the heap another left.
  bool export_first = true;
  for (auto _ : state) {
    if (export_first) {
      timeExport();
      timeFloor();
      timeUtf8();
      timeDirect();
    } else {
      timeDirect();
      timeUtf8();
      timeFloor();
      timeExport();
    }
    export_first = !export_first;
  }
  state.counters["export_ms"] = median(t_export) * 1e3;
  state.counters["floor_ms"] = median(t_floor) * 1e3;
  state.counters["ratio"] = median(t_export) / median(t_floor);
  // What writing UTF-8 straight into a QByteArray would save.
  state.counters["floor_utf8_ms"] = median(t_utf8) * 1e3;
  state.counters["utf8_over_floor"] = median(t_utf8) / median(t_floor);
  // And what a writer of our own, without Qt, would.
  state.counters["direct_ms"] = median(t_direct) * 1e3;
  state.counters["direct_over_floor"] = median(t_direct) / median(t_floor);
}

void BM_FloorUtf8(benchmark::State& state) {
  Drawing& d = randomDrawing(state.range(0), state.range(1));
  measureDocuments(state, [&] { return floorDocumentUtf8(d.gen, d.box); });
}

// The number texts of the coordinates of a drawing, into one reused text:
// 0 by QString::number, 1 by the export's number function.
void BM_NumberTexts(benchmark::State& state) {
  std::vector<double> values;
  for (const graphgen::GenNode& v : randomDrawing(100000).gen.nodes) {
    values.push_back(v.x);
    values.push_back(v.y);
    values.push_back(v.x - 0.5 * (v.w * 0.5f));
    values.push_back(v.color.getA() / 255.0);
  }
  QString text;
  for (auto _ : state) {
    for (double v : values) {
      text.resize(0);
      if (state.range(0) == 0)
        text += QString::number(v, 'g', 6);
      else
        SvgText::appendNumber(text, v);
      benchmark::DoNotOptimize(text.constData());
    }
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(values.size()));
}

void BM_ExportBends(benchmark::State& state) {
  Drawing& d = bendsDrawing(state.range(0), state.range(1));
  measureDocuments(state, [&] { return exportDocument(d.graph); });
  // items_per_second: bends per second.
  state.SetItemsProcessed(int64_t(state.iterations()) * state.range(0));
}

// One edge of 100,000 bends against one of 10,000, in turns: linear time gives 10.
void BM_BendsLinearity(benchmark::State& state) {
  Drawing& small = bendsDrawing(10000, state.range(0));
  Drawing& large = bendsDrawing(100000, state.range(0));
  std::vector<double> t_small, t_large;
  auto timed = [](Drawing& d, std::vector<double>& times) {
    timeDocument(times, [&] { return exportDocument(d.graph); });
  };
  bool small_first = true;
  for (auto _ : state) {
    if (small_first) timed(small, t_small);
    timed(large, t_large);
    if (!small_first) timed(small, t_small);
    small_first = !small_first;
  }
  state.counters["ms_10k"] = median(t_small) * 1e3;
  state.counters["ms_100k"] = median(t_large) * 1e3;
  state.counters["ratio"] = median(t_large) / median(t_small);
}

// Edge shape 0 is "Polyline" (a polyline), 1 "Bezier Curve" (a path).
// Arguments: N, and the drawing (0 short labels, 1 labelled).
BENCHMARK(BM_Export)->ArgsProduct({{10000, 100000}, {0, 1}})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Floor)->ArgsProduct({{10000, 100000}, {0, 1}})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FloorUtf8)->Args({100000, 0})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ExportOverFloor)->ArgsProduct({{10000}, {0, 1}})->Iterations(31)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ExportOverFloor)
    ->ArgsProduct({{100000}, {0, 1}})
    ->Iterations(11)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_NumberTexts)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ExportBends)
    ->Args({10000, 0})
    ->Args({100000, 0})
    ->Args({10000, 1})
    ->Args({100000, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_BendsLinearity)->Arg(0)->Arg(1)->Iterations(21)->Unit(benchmark::kMillisecond)->UseRealTime();

#ifdef VLM_BENCH_HAS_READER
// The command-line host's GraphML text of a drawing, made once per size.
const QByteArray& graphmlText(int64_t n) {
  static std::map<int64_t, QByteArray> texts;
  auto found = texts.find(n);
  if (found != texts.end()) return found->second;
  std::ostringstream os;
  graphgen::writeGraphML(randomDrawing(n).gen, os);
  const std::string text = std::move(os).str();
  return texts.emplace(n, QByteArray(text.data(), qsizetype(text.size()))).first->second;
}

// As velmora-export reads its input, from memory instead of a file.
unsigned readGraphml(const QByteArray& text) {
  MemorySource input(std::string_view(text.constData(), size_t(text.size())));
  DrawingReader reader;
  vlm::Graph graph;
  if (!reader.read(input, graph)) {
    std::fprintf(stderr, "read failed at %lld:%lld: %s\n", (long long)reader.error().position.line,
                 (long long)reader.error().position.column, reader.error().message.c_str());
    std::abort();
  }
  return graph.numberOfNodes();
}

void BM_ReadGraphml(benchmark::State& state) {
  const QByteArray& text = graphmlText(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(readGraphml(text));
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
  state.counters["in_MB"] = double(text.size()) / 1e6;
}

// Reading against exporting the same drawing, in turns.
void BM_ReadOverExport(benchmark::State& state) {
  const QByteArray& text = graphmlText(state.range(0));
  Drawing& d = randomDrawing(state.range(0));
  std::vector<double> t_read, t_export;
  bool read_first = true;
  auto timeRead = [&] {
    auto t0 = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(readGraphml(text));
    t_read.push_back(seconds(std::chrono::steady_clock::now() - t0));
  };
  auto timeExport = [&] { timeDocument(t_export, [&] { return exportDocument(d.graph); }); };
  for (auto _ : state) {
    if (read_first) timeRead();
    timeExport();
    if (!read_first) timeRead();
    read_first = !read_first;
  }
  state.counters["read_ms"] = median(t_read) * 1e3;
  state.counters["export_ms"] = median(t_export) * 1e3;
  state.counters["ratio"] = median(t_read) / median(t_export);
}

BENCHMARK(BM_ReadGraphml)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ReadOverExport)->Arg(100000)->Iterations(11)->Unit(benchmark::kMillisecond)->UseRealTime();
#endif

std::string difference(const std::string& doc, const std::string& other, const char* name) {
  if (doc == other) return "identical";
  const auto diff = std::mismatch(doc.begin(), doc.end(), other.begin(), other.end());
  const size_t at = size_t(diff.first - doc.begin());
  const size_t from = at > 60 ? at - 60 : 0;
  return "differ at byte " + std::to_string(at) + " (export " + std::to_string(doc.size()) + " bytes, " + name +
         " " + std::to_string(other.size()) + "): export \"" + doc.substr(from, 120) + "\" " + name + " \"" +
         other.substr(from, 120) + "\"";
}

// Says whether the floor and the Qt-free writer write the export's very
// document of each drawing, and if not where they part.
std::string floorAgreement() {
  std::string agreement;
  for (int64_t kind : {0, 1}) {
    Drawing& d = randomDrawing(10000, kind);
    const std::string doc = exportDocument(d.graph);
    const QByteArray base = floorDocument(d.gen, d.box);
    const std::string floor_text(base.constData(), size_t(base.size()));
    agreement += std::string(agreement.empty() ? "" : "; ") + (kind ? "labelled" : "short labels") + ": floor " +
                 difference(doc, floor_text, "floor") + ", Qt-free writer " +
                 difference(doc, directDocument(d.gen, d.box), "Qt-free") + " (" + std::to_string(doc.size()) +
                 " bytes at N=10000)";
  }
  return agreement;
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  const std::string agreement = floorAgreement();
  std::fprintf(stderr, "floor vs export document: %s\n", agreement.c_str());
  benchmark::AddCustomContext("floor_vs_export", agreement);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
