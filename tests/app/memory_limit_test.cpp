// The program under an address-space limit: memory that runs out while an
// input is read is that input's fault (2), while it is exported the
// export's (1), each with its message; a bound of the readers is reached
// before the memory is and gives its own. Nothing is left behind, an
// existing output stays as it was, and in a run of several each job's
// process reports its own.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "ProgramTests.h"

namespace fs = std::filesystem;
using namespace testing_support;

namespace {

// Far more than the program needs for a small drawing, far less than the
// inputs below ask for.
constexpr rlim_t address_space = rlim_t(512) << 20;
const std::string before = "the document before";

struct Limited {
  int status = -1;
  std::string err;
};

// Writes a DOT drawing without end into the named pipe, until the program
// stops reading it: each line makes nine edges of a few nodes, so that
// memory runs out long before any bound of the file's size is reached.
void feedEndlessly(const fs::path& pipe) {
  // Opening waits for the program to open its end.
  const int fd = open(pipe.c_str(), O_WRONLY | O_CLOEXEC);
  ASSERT_GE(fd, 0);
  const std::string head = "graph G {\n";
  ASSERT_EQ(write(fd, head.data(), head.size()), ssize_t(head.size()));
  std::string lines;
  for (int i = 0; i < 4096; ++i) lines += "{a b c} -- {a b c}\n";
  // Partial writes carry on where they stopped, so that every line stays whole.
  for (size_t at = 0;;) {
    const ssize_t written = write(fd, lines.data() + at, lines.size() - at);
    if (written <= 0) break;
    at = (at + size_t(written)) % lines.size();
  }
  close(fd);
}

// Runs the program in a child process with its address space limited;
// when fed names a named pipe, feeds it while the program reads.
Limited runLimited(const std::vector<std::string>& args, const fs::path& fed = {}) {
  std::vector<std::string> words{program};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  int err[2];
  if (pipe2(err, O_CLOEXEC) != 0) return {};
  const pid_t child = fork();
  if (child == 0) {
    const rlimit limit{address_space, address_space};
    setrlimit(RLIMIT_AS, &limit);
    // The test ignores SIGPIPE for its writes; the program gets its own.
    signal(SIGPIPE, SIG_DFL);
    dup2(err[1], STDERR_FILENO);
    execv(argv[0], argv.data());
    _exit(127);
  }
  close(err[1]);
  if (!fed.empty()) feedEndlessly(fed);
  Limited ran;
  char buffer[4096];
  for (ssize_t got; (got = read(err[0], buffer, sizeof buffer)) > 0;) ran.err.append(buffer, size_t(got));
  close(err[0]);
  int status = 0;
  waitpid(child, &status, 0);
  ran.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return ran;
}

std::string graphml(const std::string& keys, const std::string& body) {
  return graphml_head + "\n" + keys + "\n<graph edgedefault=\"undirected\">\n" + body + "</graph>\n</graphml>\n";
}

std::string numbered(int count, const std::function<std::string(const std::string&)>& text) {
  std::string joined;
  for (int i = 0; i < count; ++i) joined += text(std::to_string(i));
  return joined;
}

// A small file whose document is not: 10,000 nodes that each show a label
// of 64 KiB, given once as the key's default.
std::string labelledThroughout() {
  const std::string keys = "<key id=\"l\" for=\"node\" attr.name=\"viewLabel\"><default>" +
                           std::string(1 << 16, 'x') +
                           "</default></key>\n"
                           "<key id=\"p\" for=\"node\" attr.name=\"viewLayout\"><default>0,0</default></key>";
  return graphml(keys, numbered(10000, [](const std::string& i) { return "<node id=\"n" + i + "\"/>\n"; }));
}

// 600 keys, each with a value on the last of 10,000 nodes only: the
// property-slot bound.
std::string spreadThinly() {
  const std::string keys = numbered(600, [](const std::string& i) {
    return "<key id=\"k" + i + "\" for=\"node\" attr.name=\"k" + i + "\"/>";
  });
  const std::string values =
      numbered(600, [](const std::string& i) { return "<data key=\"k" + i + "\">x</data>"; });
  return graphml(keys, numbered(9999, [](const std::string& i) { return "<node id=\"n" + i + "\"/>\n"; }) +
                           "<node id=\"n9999\">" + values + "</node>\n");
}

// Where the bound is reached, and its message.
const std::string spread_thinly =
    ":10003:12675: the values are spread too thinly: their properties would take more memory than a file of this "
    "size may ask for";

bool startsWith(const std::string& text, const std::string& start) { return text.rfind(start, 0) == 0; }

bool endsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

class MemoryLimit : public testing::Test {
protected:
  void SetUp() override {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "AddressSanitizer reserves terabytes of address space for its shadow memory, so a program "
                    "built with it cannot start under an address-space limit; these run in a plain build";
#endif
    signal(SIGPIPE, SIG_IGN);
    _folder = freshFolder();
  }

  fs::path namedPipe(const std::string& name) const {
    const fs::path pipe = _folder / name;
    EXPECT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    return pipe;
  }

  fs::path file(const std::string& name, const std::string& text) const {
    writeFile(_folder / name, text);
    return _folder / name;
  }

  // The outputs there before the run, which must stay as they were.
  void existing(const std::vector<std::string>& names) const {
    for (const std::string& name : names) {
      fs::create_directories((_folder / name).parent_path());
      writeFile(_folder / name, before);
    }
  }

  void expectUntouched(const std::vector<std::string>& names) const {
    for (const std::string& name : names) EXPECT_EQ(readFile(_folder / name), before) << name;
    for (const auto& entry : fs::recursive_directory_iterator(_folder))
      EXPECT_NE(entry.path().filename().string()[0], '.') << "a temporary file is left: " << entry.path();
  }

  fs::path _folder;
};

TEST_F(MemoryLimit, RunningOutWhileReadingIsTheInputsFault) {
  const fs::path input = namedPipe("endless.dot");
  existing({"endless.svg"});
  const Limited ran = runLimited({"-q", input.string(), "-o", (_folder / "endless.svg").string()}, input);
  EXPECT_EQ(ran.status, 2) << ran.err;
  EXPECT_TRUE(startsWith(ran.err, "velmora-export: " + input.string() + ": out of memory while reading (") &&
              endsWith(ran.err, " edges so far)\n") && ran.err.find('\n') == ran.err.size() - 1)
      << ran.err;
  expectUntouched({"endless.svg"});
}

TEST_F(MemoryLimit, RunningOutWhileExportingIsTheExportsFault) {
  const fs::path input = file("labelled.graphml", labelledThroughout());
  existing({"labelled.svg"});
  const Limited ran = runLimited({"-q", input.string(), "-o", (_folder / "labelled.svg").string()});
  EXPECT_EQ(ran.status, 1) << ran.err;
  EXPECT_EQ(ran.err, "velmora-export: out of memory while exporting (10000 nodes and 0 edges)\n");
  expectUntouched({"labelled.svg"});
}

TEST_F(MemoryLimit, ABoundIsReachedBeforeTheMemoryIsAndGivesItsOwnMessage) {
  const fs::path input = file("thin.graphml", spreadThinly());
  existing({"thin.svg"});
  const Limited ran = runLimited({"-q", input.string(), "-o", (_folder / "thin.svg").string()});
  EXPECT_EQ(ran.status, 2) << ran.err;
  EXPECT_EQ(ran.err, input.string() + spread_thinly + "\n");
  expectUntouched({"thin.svg"});
}

TEST_F(MemoryLimit, EachJobOfSeveralReportsItsOwn) {
  const fs::path endless = namedPipe("endless.dot");
  const fs::path labelled = file("labelled.graphml", labelledThroughout());
  const fs::path thin = file("thin.graphml", spreadThinly());
  const fs::path small = file("small.dot", "graph G { a [pos=\"0,0\"]; b [pos=\"1,1\"]; a -- b }\n");
  existing({"out/endless.svg", "out/labelled.svg", "out/thin.svg"});
  const Limited ran = runLimited({"-q", "-j", "4", endless.string(), labelled.string(), thin.string(), small.string(),
                                  "-o", (_folder / "out").string() + "/"},
                                 endless);
  EXPECT_EQ(ran.status, 1) << ran.err;
  std::set<std::string> lines;
  size_t start = 0;
  for (size_t end; (end = ran.err.find('\n', start)) != std::string::npos; start = end + 1)
    lines.insert(ran.err.substr(start, end - start));
  EXPECT_EQ(lines.size(), 3u) << ran.err;
  EXPECT_EQ(lines.count("velmora-export: " + labelled.string() +
                        ": out of memory while exporting (10000 nodes and 0 edges)"),
            1u)
      << ran.err;
  EXPECT_EQ(lines.count(thin.string() + spread_thinly), 1u) << ran.err;
  const std::string reading = "velmora-export: " + endless.string() + ": out of memory while reading (";
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [&reading](const std::string& line) {
                            return startsWith(line, reading) && endsWith(line, " edges so far)");
                          }),
            1)
      << ran.err;
  EXPECT_TRUE(startsWith(readFile(_folder / "out" / "small.svg"), "<?xml"));
  expectUntouched({"out/endless.svg", "out/labelled.svg", "out/thin.svg"});
}

}  // namespace
