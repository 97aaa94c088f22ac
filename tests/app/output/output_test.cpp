/*
 * Runs the export program as a child process against many kinds of output and checks how it ends,
 * what it says, which bytes arrive and what is left in the folder. A row of the table is turned
 * into a launch, the launch into a forked child whose pipes are drained until they close, and the
 * result is held against the row. The document to compare with comes from a second, plain run of
 * the same program on the same input. Order matters: the input and any mount come before the row's
 * own objects, and the reader of a named pipe starts before the program.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "PngImage.h"
#include "ProgramTests.h"

// POSIX leaves it to the program to declare this; spawn() copies the entries for the child.
extern char** environ;

namespace fs = std::filesystem;
using testing_support::graphml_head;
using testing_support::program;
using testing_support::readFile;
using testing_support::writeFile;

namespace {

const fs::path examples = VLM_EXAMPLES_DIR;
// What an output holds before the export. A row that must leave its output alone expects exactly
// these bytes afterwards.
const std::string precious = "precious";
// Enough nodes that the export takes a moment and its document is larger
// than a pipe holds.
constexpr int large_node_count = 20000;
// The first bytes a reader takes before it goes away.
constexpr size_t early_reader_bytes = 100;

// Builds a chain of nodes in which node i sits at i,i % 100: node 12345 gets the position
// 12345,45.
std::string largeGraph() {
  std::string text =
      "<?xml version=\"1.0\"?>\n" + graphml_head + "\n"
      "<key id=\"p\" for=\"node\" attr.name=\"viewLayout\"/>\n<key id=\"l\" for=\"node\" attr.name=\"viewLabel\"/>\n"
      "<graph edgedefault=\"directed\">\n";
  for (int i = 0; i < large_node_count; ++i) {
    const std::string n = std::to_string(i);
    text += "<node id=\"n" + n + "\"><data key=\"p\">" + n + "," + std::to_string(i % 100) +
            "</data><data key=\"l\">node " + n + "</data></node>\n";
  }
  // Starts at 1 because each edge comes from the node before, which gives 19999 edges for 20000
  // nodes.
  for (int i = 1; i < large_node_count; ++i)
    text += "<edge source=\"n" + std::to_string(i - 1) + "\" target=\"n" + std::to_string(i) + "\"/>\n";
  return text + "</graph>\n</graphml>\n";
}

// {F}: the case's folder; {P}, {T}: the plug-in folders of the build and of the tests.
std::string expand(std::string text, const fs::path& folder) {
  const std::pair<std::string, std::string> names[] = {
      {"{F}", folder.string()}, {"{P}", VLM_PLUGIN_DIR}, {"{T}", VLM_TEST_PLUGIN_DIR}};
  // The search starts again at the front after each replacement, so a value must not contain its
  // own placeholder or the loop would not end.
  for (const auto& [name, value] : names)
    for (size_t at; (at = text.find(name)) != std::string::npos;) text.replace(at, name.size(), value);
  return text;
}

void writeWithMode(const fs::path& path, const std::string& text, mode_t mode) {
  fs::create_directories(path.parent_path());
  writeFile(path, text);
  // The mode is set after the file is written, so the umask has no say in it. A failed assertion
  // leaves only this function; the test looks for it with HasFatalFailure() once the row's objects
  // are made.
  ASSERT_EQ(chmod(path.c_str(), mode), 0) << path;
}

std::string modeText(mode_t mode) {
  char text[8];
  // The mask keeps the permission bits with setuid, setgid and sticky and drops the file type: a
  // regular file of mode 0100644 gives "0644". Four octal digits and the ending null fit in the
  // buffer.
  std::snprintf(text, sizeof text, "%04o", unsigned(mode & 07777));
  return text;
}

// Every entry under the folder with what it is, so that a comparison shows
// a replaced link or pipe, a changed mode, and any temporary left behind.
std::set<std::string> listing(const fs::path& folder) {
  std::set<std::string> entries;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    const std::string name = entry.path().lexically_relative(folder).string();
    struct stat status;
    // lstat() describes a link itself, not its target, so a link that was replaced by a file shows
    // as a different entry. An entry that can no longer be examined is left out.
    if (lstat(entry.path().c_str(), &status) != 0) continue;
    if (S_ISREG(status.st_mode))
      entries.insert(name + " (" + modeText(status.st_mode) + ")");
    else if (S_ISDIR(status.st_mode))
      entries.insert(name + "/");
    else if (S_ISLNK(status.st_mode))
      entries.insert(name + " -> " + fs::read_symlink(entry.path()).string());
    else if (S_ISFIFO(status.st_mode))
      entries.insert(name + "|");
    else if (S_ISCHR(status.st_mode))
      entries.insert(name + " (character device " + std::to_string(major(status.st_rdev)) + "," +
                     std::to_string(minor(status.st_rdev)) + ")");
    else
      entries.insert(name + " (other)");
  }
  return entries;
}

// Failures come back as a text in brackets instead of an error, so the comparison with the
// expected document simply fails.
std::string gunzip(const std::string& compressed) {
  z_stream zlib{};
  // 16: the gzip format only.
  if (inflateInit2(&zlib, 16 + MAX_WBITS) != Z_OK) return "(inflateInit2 failed)";
  std::string plain;
  char chunk[1 << 16];
  zlib.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compressed.data()));
  zlib.avail_in = uInt(compressed.size());
  int status = Z_OK;
  // Goes on while zlib reports plain progress. The end of the stream stops the loop, and so does
  // damaged or truncated input, which gives another status.
  while (status == Z_OK) {
    zlib.next_out = reinterpret_cast<Bytef*>(chunk);
    zlib.avail_out = sizeof chunk;
    status = inflate(&zlib, Z_NO_FLUSH);
    // avail_out is the room left over, so the difference is what this round produced.
    plain.append(chunk, sizeof chunk - zlib.avail_out);
  }
  // The stream must have ended and used up the input: bytes after the first gzip stream count as a
  // failure.
  const bool whole = status == Z_STREAM_END && zlib.avail_in == 0;
  inflateEnd(&zlib);
  return whole ? plain : "(not one complete gzip stream)";
}

// What stands at the other end of the child's standard output. spawn() opens it, becomeProgram()
// installs it and collect() plays the reader.
enum class StandardOut {
  Pipe,
  /// Takes the first bytes, then closes its end.
  ReaderClosesEarly,
  /// A non-blocking pipe read a little at a time, so that writes meet EAGAIN.
  SlowNonBlockingReader,
  /// Opened for appending, as a shell's >> does.
  File,
  // The child starts with no descriptor 1 at all.
  Closed,
};

// How to start the program, and what to do to it while it runs.
struct Launch {
  std::vector<std::string> args;
  StandardOut standard_out = StandardOut::Pipe;
  // Used with StandardOut::File only. It is opened without being created, so it must exist before
  // the launch.
  std::string stdout_file;
  // Passed to the child as TMPDIR. When it is empty the child gets no TMPDIR, not even the one
  // this process has.
  fs::path temporary_folder;
  // Has an effect only when the tests run as root; otherwise the child keeps the user it has.
  bool as_nobody = false;
  int ignored_signal = 0;
  /// Sent once a temporary file shows in the watched folder.
  int signal_on_temporary = 0;
  // Searched with its subfolders for the temporary file that triggers the signal.
  fs::path watched;
};

Launch withArgs(std::vector<std::string> args) {
  Launch launch;
  launch.args = std::move(args);
  return launch;
}

// How the child ended. Either exit_status or signal is set, so a death by signal leaves
// exit_status at -1, as does a launch whose pipes could not be made.
struct Ran {
  int exit_status = -1;
  int signal = 0;
  bool signal_sent = false;
  std::string out;
  std::string err;
};

// Serves as both the user and the group number.
constexpr uid_t nobody = 65534;
// The exit status of a child that, as nobody, cannot reach the program.
constexpr int unreachable_program = 125;

// After fork, before exec: async-signal-safe calls only.
[[noreturn]] void becomeProgram(const Launch& launch, char* const* argv, char* const* envp, int in, int out, int err) {
  // A descriptor made by dup2() stays open across exec, while the originals, opened with
  // O_CLOEXEC, close there. The program therefore sees only the standard ones.
  dup2(in, STDIN_FILENO);
  dup2(err, STDERR_FILENO);
  if (out >= 0)
    dup2(out, STDOUT_FILENO);
  else
    close(STDOUT_FILENO);
  // Only the writing end becomes non-blocking. The reading end is an open file description of its
  // own, so collect() is not affected.
  if (launch.standard_out == StandardOut::SlowNonBlockingReader) fcntl(STDOUT_FILENO, F_SETFL, O_NONBLOCK);
  // Fixes the mode of files the program creates: 0666 less 022 is the 0644 that the rows expect
  // for new outputs.
  umask(022);
  // SIGQUIT dumps core by default, and a core file could turn up as an unexpected entry in the
  // case's folder.
  const rlimit no_core{0, 0};
  setrlimit(RLIMIT_CORE, &no_core);
  // The signal mask passes through fork and exec, so a signal blocked in the test process would
  // otherwise stay blocked in the program.
  sigset_t none;
  sigemptyset(&none);
  sigprocmask(SIG_SETMASK, &none, nullptr);
  // Exec resets handlers but keeps ignored signals ignored. Without this, a test run started with
  // SIGHUP ignored would change what the program does.
  for (int signal_number : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE}) signal(signal_number, SIG_DFL);
  // Must follow the loop above, which would otherwise set the signal back to its default.
  if (launch.ignored_signal) signal(launch.ignored_signal, SIG_IGN);
  // Groups go first and the user last, as a process that has given up root may no longer change
  // its groups.
  if (launch.as_nobody && geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(nobody) != 0 || setuid(nobody) != 0))
    _exit(126);
  // A build under a folder only root may enter keeps the program from nobody.
  if (launch.as_nobody && access(argv[0], X_OK) != 0) _exit(unreachable_program);
  execve(argv[0], argv, envp);
  // Reached only when exec fails. _exit() skips the exit handlers and the buffered output that the
  // child inherited from the test process.
  _exit(127);
}

// Any entry whose name starts with a dot counts as a temporary, so a row must not make such a name
// itself. A folder that cannot be opened counts as having none.
bool hasTemporary(const fs::path& folder) {
  std::error_code failed;
  for (const auto& entry : fs::recursive_directory_iterator(folder, failed))
    if (entry.path().filename().string()[0] == '.') return true;
  return false;
}

// Reads what the program writes to its standard output and error until both close.
void collect(const Launch& launch, pid_t child, int out, int err, Ran& ran) {
  // The two descriptors are this function's to close. Each becomes -1 at its end, and the loop
  // stops when both are.
  const bool watching = launch.signal_on_temporary != 0;
  const bool slow = launch.standard_out == StandardOut::SlowNonBlockingReader;
  char buffer[1 << 16];
  while (out >= 0 || err >= 0) {
    // poll() skips negative descriptors, so a closed one can keep its place in the array.
    pollfd fds[2] = {{err, POLLIN, 0}, {out, POLLIN, 0}};
    // While a temporary is awaited, poll() returns after at most a millisecond so that the folder
    // is looked at again. Once the signal is sent, or when none is wanted, it waits for output
    // without a limit.
    poll(fds, 2, watching && !ran.signal_sent ? 1 : -1);
    if (watching && !ran.signal_sent && hasTemporary(launch.watched)) {
      kill(child, launch.signal_on_temporary);
      // Keeps the signal to one, and tells the test that it was sent while the export was under
      // way.
      ran.signal_sent = true;
    }
    for (int i = 0; i < 2; ++i) {
      // A reference, so that the -1 set below reaches the loop's condition.
      int& fd = i == 0 ? err : out;
      if (fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
      // Small reads with the pause below let a large document fill the pipe: at 4096 bytes every
      // 200 microseconds, no more than about 20 MB pass in a second.
      const size_t wanted = slow && i == 1 ? 4096 : sizeof buffer;
      const ssize_t got = read(fd, buffer, wanted);
      if (got > 0) (i == 0 ? ran.err : ran.out).append(buffer, size_t(got));
      // Closes on end of file and on errors other than an interruption. The early reader also
      // closes once it has 100 bytes, though one read may have brought up to 65536; the program's
      // next write then meets a broken pipe.
      if (got == 0 || (got < 0 && errno != EINTR) ||
          (i == 1 && launch.standard_out == StandardOut::ReaderClosesEarly && ran.out.size() >= early_reader_bytes)) {
        close(fd);
        fd = -1;
      }
      if (slow && i == 1) std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
  }
}

// Starts the program, gathers its output and waits for its end. Every string the child needs is
// made before fork(), because allocating memory between fork and exec is not async-signal-safe.
Ran spawn(const std::string& path, const Launch& launch) {
  std::vector<std::string> words{path};
  words.insert(words.end(), launch.args.begin(), launch.args.end());
  std::vector<std::string> settings;
  // An inherited TMPDIR is dropped, so the variable is there only when the launch asks for it.
  for (char** entry = environ; *entry; ++entry)
    if (std::strncmp(*entry, "TMPDIR=", 7) != 0) settings.push_back(*entry);
  if (!launch.temporary_folder.empty()) settings.push_back("TMPDIR=" + launch.temporary_folder.string());
  std::vector<char*> argv, envp;
  // argv and envp point into these strings, so neither vector may change from here until the fork.
  for (std::string& word : words) argv.push_back(word.data());
  for (std::string& setting : settings) envp.push_back(setting.data());
  argv.push_back(nullptr);
  envp.push_back(nullptr);

  int in[2], err[2], out[2] = {-1, -1};
  // Close-on-exec on both ends keeps stray copies out of the program. A stray writing end would
  // keep a pipe from ever reaching its end.
  if (pipe2(in, O_CLOEXEC) != 0 || pipe2(err, O_CLOEXEC) != 0) return {};
  // With no writer left, the program's standard input is at its end from the start.
  close(in[1]);
  // The child writes straight into the file here. out[0] stays -1, so collect() follows standard
  // error alone.
  if (launch.standard_out == StandardOut::File) {
    out[1] = open(launch.stdout_file.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
  } else if (launch.standard_out != StandardOut::Closed && pipe2(out, O_CLOEXEC) != 0) {
    return {};
  }
  const pid_t child = fork();
  if (child == 0) becomeProgram(launch, argv.data(), envp.data(), in[0], out[1], err[1]);
  close(in[0]);
  // This process must give up its own writing ends before collect(), or the reads would never see
  // the end of file.
  close(err[1]);
  if (out[1] >= 0) close(out[1]);
  Ran ran;
  // Drained before waiting: a child blocked on a full pipe would never exit, and waitpid() would
  // wait for ever.
  collect(launch, child, out[0], err[0], ran);
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  if (WIFEXITED(status)) ran.exit_status = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) ran.signal = WTERMSIG(status);
  return ran;
}

// Reads a named pipe to its end on a thread of its own, as another program
// would. The pipe is also held open for writing until finish(), so that the
// reader neither waits for the program to open it nor stops before the
// program is done, and is let go even when the program never opens it.
class PipeReader {
public:
  // On Linux, opening a pipe for reading and writing does not wait for a partner. Once _holder is
  // such a writer, the read-only open for _fd does not wait either.
  explicit PipeReader(const fs::path& pipe)
      : _holder(open(pipe.c_str(), O_RDWR | O_CLOEXEC)),
        _fd(open(pipe.c_str(), O_RDONLY | O_CLOEXEC)),
        _thread([this] { readAll(); }) {}
  // Destroying a std::thread that is still joinable ends the whole process, so a reader that
  // nobody finished is finished here.
  ~PipeReader() {
    if (_thread.joinable()) finish();
  }
  // A copy would close the same descriptors twice, and the thread is bound to this very object.
  PipeReader(const PipeReader&) = delete;
  PipeReader& operator=(const PipeReader&) = delete;

  /// What came through, once the program has ended.
  std::string finish() {
    // Removes the last writer once the program is gone, so the thread's read() returns 0 after the
    // bytes still in the pipe.
    if (_holder >= 0) close(_holder);
    _holder = -1;
    _thread.join();
    // Read after the join, so the string needs no lock.
    return _bytes;
  }

private:
  void readAll() {
    char buffer[1 << 16];
    // A return of 0 means no writer is left. Interrupted reads are tried again; other errors end
    // the loop.
    for (ssize_t got; _fd >= 0 && (got = read(_fd, buffer, sizeof buffer)) != 0;)
      if (got > 0) _bytes.append(buffer, size_t(got));
      else if (errno != EINTR) break;
    if (_fd >= 0) close(_fd);
  }

  int _holder;
  int _fd;
  std::string _bytes;
  // Declared last because members are initialised in this order and the thread uses _fd and _bytes
  // as soon as it starts.
  std::thread _thread;
};

// What the bytes named by a row's read_from must be; expectContent() holds the rule for each
// value.
enum class Content { Document, CompressedDocument, DocumentStart, AppendedDocument, Precious, Input, Nothing };
const char* const from_standard_output = "<standard output>";
// A marker, not a path: it is compared as it stands, before any placeholder is filled in.
const char* const from_pipe_reader = "<reader of {F}/pipe>";

// One row of the table: the objects the case makes, how the program runs,
// and what must hold afterwards. Paths may use {F}, {P} and {T}.
struct OutputCase {
  // The row's setters return the row itself, so calls can be chained in any order, and what is not
  // set keeps its default.
  OutputCase(const char* case_name, std::string output_argument) : name(case_name), output(std::move(output_argument)) {}

  // The function runs after the input is written and the tmpfs mounted, and receives the case's
  // folder.
  OutputCase& arrange(std::function<void(const fs::path&)> make) { return set(arranged, std::move(make)); }
  OutputCase& largeInput() { return set(large, true); }
  OutputCase& moreArgs(std::vector<std::string> more) { return set(args, std::move(more)); }
  OutputCase& standardOut(StandardOut kind, std::string file = "") {
    stdout_file = std::move(file);
    return set(standard_out, kind);
  }
  /// A tmpfs of its own at {F}/mnt, as root in a private mount namespace.
  OutputCase& tmpfs(std::string size) { return set(tmpfs_size, std::move(size)); }
  OutputCase& asNobody() { return set(as_nobody, true); }
  OutputCase& signalMidExport(int signal_number) { return set(signal_on_temporary, signal_number); }
  OutputCase& ignoring(int signal_number) { return set(ignored_signal, signal_number); }
  // The text is given without the program's name in front and the line break behind, which the
  // test adds. An empty text demands a silent standard error.
  OutputCase& exits(int status, std::string text) {
    message = std::move(text);
    return set(exit_status, status);
  }
  // With a signal set here the test looks at the signal and ignores exit_status.
  OutputCase& diesOf(int signal_number) { return set(killed_by, signal_number); }
  OutputCase& holds(Content what, std::string from) {
    read_from = std::move(from);
    return set(content, what);
  }
  // The complete list of entries under the folder afterwards, in the form listing() gives them,
  // with the input among them.
  OutputCase& leaves(std::set<std::string> entries) { return set(left, std::move(entries)); }

  const char* name;
  std::string output;
  std::function<void(const fs::path&)> arranged = [](const fs::path&) {};
  bool large = false;
  std::vector<std::string> args;
  StandardOut standard_out = StandardOut::Pipe;
  std::string stdout_file;
  // Empty means that no file system is mounted.
  std::string tmpfs_size;
  bool as_nobody = false;
  int signal_on_temporary = 0;
  int ignored_signal = 0;
  int exit_status = 0;
  int killed_by = 0;
  std::string message;
  Content content = Content::Nothing;
  // While this is empty, content is not checked at all, not even Content::Nothing.
  std::string read_from;
  std::set<std::string> left;

private:
  template <typename Field, typename Value>
  OutputCase& set(Field& field, Value&& value) {
    field = std::forward<Value>(value);
    return *this;
  }
};

// GoogleTest finds this by its name and prints a row by its case name instead of dumping its
// bytes.
void PrintTo(const OutputCase& row, std::ostream* os) { *os << row.name; }

class OutputCases : public testing::TestWithParam<OutputCase> {
protected:
  void SetUp() override { _folder = testing_support::freshFolder("app"); }

  void TearDown() override {
    // Detaching works even while something still uses the mount. It comes before the loop below,
    // which then sees only the folder itself.
    if (_mounted) umount2((_folder / "mnt").c_str(), MNT_DETACH);
    // A later run must be able to remove a read-only folder.
    std::error_code failed;
    // Adds the owner's rights to what is there: a folder left at 0555 becomes 0755.
    for (const auto& entry : fs::recursive_directory_iterator(_folder, failed))
      if (entry.is_directory() && !entry.is_symlink())
        fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, failed);
  }

  // Empty, or why the tmpfs cannot be had here.
  std::string mountTmpfs(const std::string& size) {
    if (geteuid() != 0) return "mounting a tmpfs needs root";
    // From here on this process has a mount table of its own, for the rest of its life.
    if (unshare(CLONE_NEWNS) != 0) return std::string("no private mount namespace: ") + std::strerror(errno);
    // A new namespace may still pass its mounts on to the one it was copied from. Making all of
    // them private has to come before the tmpfs is mounted.
    if (mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
      return std::string("mounts cannot be made private: ") + std::strerror(errno);
    const fs::path at = _folder / "mnt";
    fs::create_directories(at);
    const std::string options = "size=" + size + ",mode=0755";
    // MS_NODEV is not among the flags, as a device node made on this mount could not be opened
    // with it.
    if (mount("tmpfs", at.c_str(), "tmpfs", MS_NOSUID, options.c_str()) != 0)
      return std::string("tmpfs cannot be mounted: ") + std::strerror(errno);
    // Set only after the mount succeeded, so TearDown() does not try to unmount what was never
    // there.
    _mounted = true;
    return std::string();
  }

  // The output comes in with its placeholders filled; those in the other arguments and in the file
  // for standard output are filled here.
  Launch launchFor(const OutputCase& row, const std::string& output) const {
    Launch launch = withArgs({(_folder / "in.graphml").string(), "-o", output});
    for (const std::string& arg : row.args) launch.args.push_back(expand(arg, _folder));
    launch.standard_out = row.standard_out;
    launch.stdout_file = expand(row.stdout_file, _folder);
    // Temporaries that the program puts into TMPDIR thus land in the case's folder, where both the
    // watch and the final listing see them.
    launch.temporary_folder = _folder;
    launch.as_nobody = row.as_nobody;
    launch.ignored_signal = row.ignored_signal;
    launch.signal_on_temporary = row.signal_on_temporary;
    launch.watched = _folder;
    return launch;
  }

  // The plain export of the same input, through standard output.
  std::string plainDocument() const {
    // None of the row's extra arguments or conditions apply here. The run uses the same folder
    // before it is listed, so it too must leave nothing behind.
    Launch launch = withArgs({(_folder / "in.graphml").string(), "-o", "-"});
    launch.temporary_folder = _folder;
    const Ran ran = spawn(program, launch);
    EXPECT_EQ(ran.exit_status, 0) << ran.err;
    return ran.out;
  }

  void expectContent(const OutputCase& row, const std::string& held, const std::string& input) const {
    // Wrapped in a function so that the additional run happens only for the rows that compare with
    // a document.
    const auto document = [this] { return plainDocument(); };
    switch (row.content) {
      case Content::Document: EXPECT_TRUE(held == document()) << "not the plain export: " << held.size() << " bytes"; break;
      case Content::CompressedDocument: EXPECT_TRUE(gunzip(held) == document()) << "does not decompress to the plain export"; break;
      case Content::DocumentStart: {
        const std::string whole = document();
        // At least the 100 bytes the reader waited for, but less than everything: a full document
        // would mean that the reader did not leave early.
        EXPECT_GE(held.size(), early_reader_bytes);
        EXPECT_LT(held.size(), whole.size());
        EXPECT_EQ(whole.compare(0, held.size(), held), 0) << "not the start of the plain export";
        break;
      }
      // Shows that the program neither truncated the file nor wrote over its start.
      case Content::AppendedDocument: EXPECT_TRUE(held == precious + document()) << "not appended: " << held.substr(0, 40); break;
      case Content::Precious: EXPECT_EQ(held, precious); break;
      case Content::Input: EXPECT_TRUE(held == input) << "the input changed"; break;
      case Content::Nothing: EXPECT_EQ(held, ""); break;
    }
  }

  fs::path _folder;
  bool _mounted = false;
};

TEST_P(OutputCases, EndAsExpected) {
  const OutputCase& row = GetParam();
  const std::string input = row.large ? largeGraph() : readFile(examples / "gallery.graphml");
  writeFile(_folder / "in.graphml", input);
  if (!row.tmpfs_size.empty())
    if (const std::string why = mountTmpfs(row.tmpfs_size); !why.empty()) GTEST_SKIP() << why;
  // Runs after the mount because some rows put their objects on it; made earlier, they would be
  // hidden beneath.
  row.arranged(_folder);
  // An assertion that fails inside the row's function ends only that function, so the test stops
  // itself here.
  if (HasFatalFailure()) return;

  const bool through_pipe = row.read_from == from_pipe_reader;
  std::unique_ptr<PipeReader> reader;
  // Must exist before the program starts, since opening a pipe for writing waits until someone
  // reads it.
  if (through_pipe) reader = std::make_unique<PipeReader>(_folder / "pipe");
  const Ran ran = spawn(program, launchFor(row, expand(row.output, _folder)));
  // spawn() returns only after the program has ended, which is when finish() may let go of the
  // pipe.
  const std::string through_reader = reader ? reader->finish() : std::string();
  if (row.as_nobody && ran.exit_status == unreachable_program)
    GTEST_SKIP() << "the unprivileged user cannot reach " << program << ": a folder above it is closed to others";

  if (row.signal_on_temporary) {
    // Without this check, an export that finished too soon to be interrupted could pass as one
    // that survived the signal.
    EXPECT_TRUE(ran.signal_sent) << "the export ended before its temporary was seen";
  }
  if (row.killed_by) {
    EXPECT_EQ(ran.signal, row.killed_by) << "exit status " << ran.exit_status << "; stderr:\n" << ran.err;
  } else {
    EXPECT_EQ(ran.signal, 0) << strsignal(ran.signal);
    EXPECT_EQ(ran.exit_status, row.exit_status) << ran.err;
  }
  // A row's text "the export failed: no reason" is thus expected as "velmora-export: the export
  // failed: no reason" and a line break, with nothing before or after.
  EXPECT_EQ(ran.err, expand(row.message, _folder).empty() ? "" : "velmora-export: " + expand(row.message, _folder) + "\n");
  if (!row.read_from.empty()) {
    const std::string held = row.read_from == from_standard_output ? ran.out
                             : through_pipe                         ? through_reader
                                                                    : readFile(expand(row.read_from, _folder));
    expectContent(row, held, input);
  }
  std::set<std::string> expected;
  // Link targets are filled in as well, as in a link that points into {P}. Both sides are sets, so
  // the order in a row does not matter.
  for (const std::string& entry : row.left) expected.insert(expand(entry, _folder));
  EXPECT_EQ(listing(_folder), expected);
}

void makePrecious(const fs::path& path, mode_t mode = 0644) { writeWithMode(path, precious, mode); }

const std::string input_entry = "in.graphml (0644)";

// An existing output that a signal in the middle of the export leaves as it was.
OutputCase diesMidExport(const char* name, int signal_number) {
  // The large input leaves time for the signal to arrive. The list of entries holds no temporary,
  // so the program must remove its own although it dies of the signal.
  return OutputCase(name, "{F}/out.svg")
      .largeInput()
      .arrange([](const fs::path& f) { makePrecious(f / "out.svg"); })
      .signalMidExport(signal_number)
      .diesOf(signal_number)
      .holds(Content::Precious, "{F}/out.svg")
      .leaves({input_entry, "out.svg (0644)"});
}

// A row states only what differs from a piped standard output, exit status 0 and a silent standard
// error. Its name becomes part of the test's name, so it must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Outputs, OutputCases,
    testing::Values(
        OutputCase("NewFile", "{F}/out.svg")
            .holds(Content::Document, "{F}/out.svg")
            .leaves({input_entry, "out.svg (0644)"}),
        OutputCase("ExistingFileKeepsItsMode", "{F}/out.svg")
            .arrange([](const fs::path& f) { makePrecious(f / "out.svg", 0604); })
            .holds(Content::Document, "{F}/out.svg")
            .leaves({input_entry, "out.svg (0604)"}),
        OutputCase("SymbolicLinkStaysALinkAndItsTargetIsReplaced", "{F}/link.svg")
            .arrange([](const fs::path& f) {
              makePrecious(f / "sub" / "target.svg", 0640);
              // The target is relative, so it has to be resolved from the link's folder and not
              // from the program's working folder.
              fs::create_symlink("sub/target.svg", f / "link.svg");
            })
            .holds(Content::Document, "{F}/sub/target.svg")
            .leaves({input_entry, "link.svg -> sub/target.svg", "sub/", "sub/target.svg (0640)"}),
        OutputCase("DanglingLinkGetsItsTargetMade", "{F}/link.svg")
            .arrange([](const fs::path& f) {
              // Only the folder is made: the link leads to a file that the export has to create.
              fs::create_directories(f / "sub");
              fs::create_symlink("sub/new.svg", f / "link.svg");
            })
            .holds(Content::Document, "{F}/sub/new.svg")
            .leaves({input_entry, "link.svg -> sub/new.svg", "sub/", "sub/new.svg (0644)"}),
        OutputCase("DanglingLinkIntoAMissingFolder", "{F}/link.svg")
            .arrange([](const fs::path& f) { fs::create_symlink("missing/new.svg", f / "link.svg"); })
            .exits(1, "cannot create a file in {F}/missing: No such file or directory")
            .leaves({input_entry, "link.svg -> missing/new.svg"}),
        OutputCase("LinkToTheInputIsRefused", "{F}/link.svg")
            .arrange([](const fs::path& f) { fs::create_symlink("in.graphml", f / "link.svg"); })
            .exits(2, "the output {F}/link.svg would replace the input")
            .holds(Content::Input, "{F}/in.graphml")
            .leaves({input_entry, "link.svg -> in.graphml"}),
        OutputCase("NamedPipeIsWrittenInPlace", "{F}/pipe")
            .arrange([](const fs::path& f) { ASSERT_EQ(mkfifo((f / "pipe").c_str(), 0644), 0); })
            .holds(Content::Document, from_pipe_reader)
            .leaves({input_entry, "pipe|"}),
        OutputCase("NamedPipeGetsNothingOfAFailedExport", "{F}/pipe")
            .arrange([](const fs::path& f) { ASSERT_EQ(mkfifo((f / "pipe").c_str(), 0644), 0); })
            .moreArgs({"--plugin-dir", "{T}", "-m", "Export Failing"})
            .exits(1, "the export failed: no reason")
            .holds(Content::Nothing, from_pipe_reader)
            .leaves({input_entry, "pipe|"}),
        OutputCase("CharacterDeviceIsWrittenInPlace", "{F}/mnt/null")
            .tmpfs("64k")
            .arrange([](const fs::path& f) {
              // Major 1, minor 3 is Linux's null device. Nothing can be read back from it, so the
              // row checks that the node is still a device afterwards.
              ASSERT_EQ(mknod((f / "mnt" / "null").c_str(), S_IFCHR | 0666, makedev(1, 3)), 0) << std::strerror(errno);
            })
            .leaves({input_entry, "mnt/", "mnt/null (character device 1,3)"}),
        OutputCase("FolderTakesTheOutput", "{F}/sub.svg")
            .arrange([](const fs::path& f) { fs::create_directories(f / "sub.svg"); })
            .holds(Content::Document, "{F}/sub.svg/in.svg")
            .leaves({input_entry, "sub.svg/", "sub.svg/in.svg (0644)"}),
        OutputCase("FolderThatIsMissing", "{F}/missing/")
            .holds(Content::Document, "{F}/missing/in.svg")
            .leaves({input_entry, "missing/", "missing/in.svg (0644)"}),
        OutputCase("FolderInOneThatIsMissing", "{F}/no/missing/")
            .exits(1, "cannot write into {F}/no/missing/: No such file or directory")
            .leaves({input_entry}),
        OutputCase("FolderThatIsAFile", "{F}/out.svg/")
            .arrange([](const fs::path& f) { makePrecious(f / "out.svg"); })
            .exits(1, "cannot write into {F}/out.svg/: Not a directory")
            .holds(Content::Precious, "{F}/out.svg")
            .leaves({input_entry, "out.svg (0644)"}),
        OutputCase("ReadOnlyFolder", "{F}/ro/out.svg")
            .asNobody()
            .arrange([](const fs::path& f) {
              // Everyone may write to the file, but nobody may create another beside it. The
              // export must fail here and not fall back on overwriting the file in place.
              makePrecious(f / "ro" / "out.svg", 0666);
              ASSERT_EQ(chmod((f / "ro").c_str(), 0555), 0);
            })
            .exits(1, "cannot create a file in {F}/ro: Permission denied")
            .holds(Content::Precious, "{F}/ro/out.svg")
            .leaves({input_entry, "ro/", "ro/out.svg (0666)"}),
        OutputCase("FullDisk", "{F}/mnt/out.svg")
            .largeInput()
            .tmpfs("64k")
            .arrange([](const fs::path& f) { makePrecious(f / "mnt" / "out.svg"); })
            .exits(1, "cannot write {F}/mnt/out.svg: No space left on device")
            .holds(Content::Precious, "{F}/mnt/out.svg")
            .leaves({input_entry, "mnt/", "mnt/out.svg (0644)"}),
        OutputCase("FullDiskCompressed", "{F}/mnt/out.svgz")
            .largeInput()
            .tmpfs("16k")
            .arrange([](const fs::path& f) { makePrecious(f / "mnt" / "out.svgz"); })
            .exits(1, "cannot write {F}/mnt/out.svgz: No space left on device")
            .holds(Content::Precious, "{F}/mnt/out.svgz")
            .leaves({input_entry, "mnt/", "mnt/out.svgz (0644)"}),
        OutputCase("StandardOutputOnAFullDevice", "-")
            .standardOut(StandardOut::File, "/dev/full")
            .exits(1, "cannot write to standard output: No space left on device")
            .leaves({input_entry}),
        OutputCase("StandardOutputClosed", "-")
            .standardOut(StandardOut::Closed)
            .exits(1, "cannot write to standard output: Bad file descriptor")
            .leaves({input_entry}),
        OutputCase("StandardOutputReaderLeavesEarly", "-")
            .largeInput()
            .standardOut(StandardOut::ReaderClosesEarly)
            .diesOf(SIGPIPE)
            .holds(Content::DocumentStart, from_standard_output)
            .leaves({input_entry}),
        OutputCase("StandardOutputReaderLeavesEarlyWithSigpipeIgnored", "-")
            .largeInput()
            .standardOut(StandardOut::ReaderClosesEarly)
            .ignoring(SIGPIPE)
            .exits(1, "cannot write to standard output: Broken pipe")
            .holds(Content::DocumentStart, from_standard_output)
            .leaves({input_entry}),
        OutputCase("StandardOutputNonBlockingPipe", "-")
            .largeInput()
            .standardOut(StandardOut::SlowNonBlockingReader)
            .holds(Content::Document, from_standard_output)
            .leaves({input_entry}),
        OutputCase("DevStdoutIntoAPipe", "/dev/stdout")
            .holds(Content::Document, from_standard_output)
            .leaves({input_entry}),
        OutputCase("DevStdoutAppendsWhereTheShellPointsIt", "/dev/stdout")
            .arrange([](const fs::path& f) { makePrecious(f / "log.txt"); })
            .standardOut(StandardOut::File, "{F}/log.txt")
            .holds(Content::AppendedDocument, "{F}/log.txt")
            .leaves({input_entry, "log.txt (0644)"}),
        diesMidExport("InterruptedMidExport", SIGINT), diesMidExport("TerminatedMidExport", SIGTERM),
        diesMidExport("QuitMidExport", SIGQUIT),
        OutputCase("HangupIgnoredAtStartStaysIgnored", "{F}/out.svg")
            .largeInput()
            .arrange([](const fs::path& f) { makePrecious(f / "out.svg"); })
            .ignoring(SIGHUP)
            .signalMidExport(SIGHUP)
            .holds(Content::Document, "{F}/out.svg")
            .leaves({input_entry, "out.svg (0644)"}),
        OutputCase("CompressedByItsExtension", "{F}/drawing.svgz")
            .holds(Content::CompressedDocument, "{F}/drawing.svgz")
            .leaves({input_entry, "drawing.svgz (0644)"}),
        OutputCase("CompressedToStandardOutput", "-")
            .moreArgs({"--gzip"})
            .holds(Content::CompressedDocument, from_standard_output)
            .leaves({input_entry}),
        OutputCase("NoExtensionWithOneModule", "{F}/out")
            .holds(Content::Document, "{F}/out")
            .leaves({input_entry, "out (0644)"}),
        OutputCase("NoExtensionWithTwoModules", "{F}/out")
            .arrange([](const fs::path& f) {
              // With two modules to choose from, a name without an extension decides nothing,
              // whereas the row before exports with one.
              fs::create_directories(f / "plugins");
              // A link keeps the build's own file in use, and the list of entries below shows
              // where it leads.
              fs::create_symlink(fs::path(VLM_PLUGIN_DIR) / "libsvg_export.so", f / "plugins" / "libsvg_export.so");
              fs::create_symlink(fs::path(VLM_TEST_PLUGIN_DIR) / "libfailing_export.so",
                                 f / "plugins" / "libfailing_export.so");
            })
            .moreArgs({"--plugin-dir", "{F}/plugins"})
            .exits(1, "the output {F}/out has no extension to choose a module by; --module chooses one, --list shows them")
            .leaves({input_entry, "plugins/", "plugins/libsvg_export.so -> {P}/libsvg_export.so",
                     "plugins/libfailing_export.so -> {T}/libfailing_export.so"})),
    [](const testing::TestParamInfo<OutputCase>& info) { return std::string(info.param.name); });

// Checks the compressed output through a program other than this one: the same graph is exported
// both ways, and both drawings are turned into pictures.
TEST(CompressedOutput, RendersAsTheSameDrawing) {
  const std::string rsvg = testing_support::findProgram("rsvg-convert");
  if (rsvg.empty()) GTEST_SKIP() << "rsvg-convert is not installed";
  const fs::path folder = testing_support::freshFolder("app");
  const std::string input = (examples / "gallery.graphml").string();
  std::vector<std::string> pictures;
  for (const std::string name : {"gallery.svg", "gallery.svgz"}) {
    // The suffix is added to the whole name, giving gallery.svg.png and gallery.svgz.png, so the
    // second picture does not replace the first.
    const fs::path drawing = folder / name, picture = folder / (name + ".png");
    const Ran exported = spawn(program, withArgs({input, "-o", drawing.string()}));
    ASSERT_EQ(exported.exit_status, 0) << exported.err;
    const Ran rendered = spawn(rsvg, withArgs({"--format", "png", "--output", picture.string(), drawing.string()}));
    ASSERT_EQ(rendered.exit_status, 0) << rendered.err;
    pictures.push_back(readFile(picture));
  }
  // Equal pictures could also be equally empty, so one is decoded to show that it is a real image.
  // One is enough, as the last check compares the two byte for byte.
  const testing_support::PngImage image = testing_support::decodePng(pictures.back());
  ASSERT_EQ(image.error, "");
  EXPECT_GT(image.width, 0);
  EXPECT_TRUE(pictures.front() == pictures.back()) << "the .svgz draws otherwise than the .svg";
}

}  // namespace
