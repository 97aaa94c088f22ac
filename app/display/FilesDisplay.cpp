/*
 * Keeps a block of lines at the bottom of a terminal: a count of finished exports and, below it,
 * the exports still running. The calls started, progressed and finished change the list and set
 * _changed but write nothing; redrawIfDue, say and finish erase the block and draw it anew. For
 * erase to find the block's start, the cursor must still stand on the last line drawn, so nothing
 * else may write to the stream in between, and no line may wrap.
 */
#include "FilesDisplay.h"

#include <algorithm>
#include <utility>

#include "TerminalProgress.h"

namespace {

// The fewest columns and rows a display is drawn for.
constexpr int least_columns = 20;
// With 3 rows, lines has room for two: the count and one line below it.
constexpr int least_rows = 3;
const char* const cut_mark = "...";
// Must stay the length of cut_mark, as runningLine subtracts it from the room for a name.
constexpr size_t cut_length = 3;

// In UTF-8 the bytes after a character's first have the form 10xxxxxx; the cast keeps the test
// independent of whether char is signed.
bool continuesCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

// Characters, not bytes: names may hold UTF-8.
size_t characters(const std::string& text) {
  return size_t(std::count_if(text.begin(), text.end(), [](char c) { return !continuesCharacter(c); }));
}

// The last `count` characters of text.
std::string lastCharacters(const std::string& text, size_t count) {
  size_t at = text.size();
  // Walking back, a character counts when its first byte is reached, so the cut never falls inside
  // one.
  for (size_t seen = 0; at > 0 && seen < count;) {
    --at;
    if (!continuesCharacter(text[at])) ++seen;
  }
  return text.substr(at);
}

// The first `count` characters of text.
std::string firstCharacters(const std::string& text, size_t count) {
  size_t at = 0;
  for (size_t seen = 0; at < text.size(); ++at) {
    // Stops at the first byte of the character after the last one wanted, so the bytes that
    // continue the last one are kept.
    if (!continuesCharacter(text[at]) && seen++ == count) break;
  }
  return text.substr(0, at);
}

}  // namespace

FilesDisplay::FilesDisplay(std::ostream& os, size_t total, int columns, int rows,
                           std::function<Clock::time_point()> now)
    : _os(os),
      _total(total),
      _columns(std::max(columns, least_columns)),
      _rows(std::max(rows, least_rows)),
      _pacing(std::move(now)) {}

FilesDisplay::Running* FilesDisplay::find(size_t job) {
  for (Running& running : _running)
    if (running.job == job) return &running;
  return nullptr;
}

void FilesDisplay::started(size_t job, const std::string& name) {
  _running.push_back(Running{job, name, std::string(), 0, 0, false});
  // Ordered by job, so that a running export keeps its place among the others in whatever order
  // they start.
  std::sort(_running.begin(), _running.end(), [](const Running& a, const Running& b) { return a.job < b.job; });
  _changed = true;
}

void FilesDisplay::progressed(size_t job, const std::string& comment, int step, int max_step) {
  Running* running = find(job);
  // A report for a job that is not in the list is dropped.
  if (!running) return;
  running->comment = comment;
  running->step = step;
  running->max_step = max_step;
  running->reported = true;
  _changed = true;
}

void FilesDisplay::finished(size_t job) {
  _running.erase(std::remove_if(_running.begin(), _running.end(), [job](const Running& r) { return r.job == job; }),
                 _running.end());
  // Counts up even when the job was not in the list, so it must be called once for each job.
  ++_done;
  _changed = true;
}

void FilesDisplay::say(const std::string& line) {
  // The message takes the place of the erased block, which is drawn again below it at once,
  // without asking the pacing.
  erase();
  _os << line << '\n';
  draw(true);
}

void FilesDisplay::redrawIfDue() {
  // _changed is tested first because elapsed restarts the interval when it returns true; an idle
  // call must not use that up.
  if (!_changed || !_pacing.elapsed(ProgressPacing::interval)) return;
  erase();
  draw(true);
}

void FilesDisplay::finish() {
  if (_finished) return;
  _finished = true;
  erase();
  draw(false);
  _os << '\n';
  _os.flush();
}

std::string FilesDisplay::runningLine(const Running& running) const {
  const std::string state = running.reported ? running.comment + " " + progressBarText(running.step, running.max_step)
                                             : std::string("reading");
  // The name's end tells the file; it keeps a third of the line at least,
  // and the state is cut where that leaves too little room.
  const size_t room = size_t(_columns - 1);
  const size_t rest = characters(state) + 2;
  std::string name = running.name;
  // With 80 columns, room is 79. The state "reading" leaves 70 for the name; a state of 60
  // characters would leave 17, so the name gets 79 / 3 = 26: the mark and its last 23 characters.
  const size_t kept = std::max(room > rest ? room - rest : 0, room / 3);
  if (characters(name) > kept) name = cut_mark + lastCharacters(name, kept > cut_length ? kept - cut_length : 1);
  // Room is one less than the columns, so that a full line does not wrap and upset the count of
  // lines that erase goes by.
  return firstCharacters(name + ": " + state, room);
}

std::vector<std::string> FilesDisplay::lines(bool with_running) const {
  std::vector<std::string> shown{std::to_string(_done) + " of " + std::to_string(_total) + " files"};
  if (!with_running) return shown;
  const size_t room = size_t(_rows - 1);
  for (size_t i = 0; i < _running.size(); ++i) {
    // The last free line sums up the rest unless one export alone remains, which fits there
    // itself. With 5 rows and 6 running: the count, two exports, "and 4 more".
    if (shown.size() + 1 == room && i + 1 < _running.size()) {
      shown.push_back("and " + std::to_string(_running.size() - i) + " more");
      break;
    }
    shown.push_back(runningLine(_running[i]));
  }
  return shown;
}

// Back to the start of the first line drawn, clearing all below.
void FilesDisplay::erase() {
  if (_drawn_lines == 0) return;
  _os << '\r';
  // The cursor is on the last line drawn, so it goes up one line less than were drawn.
  if (_drawn_lines > 1) _os << "\033[" << _drawn_lines - 1 << 'A';
  _os << "\033[J";
  _drawn_lines = 0;
}

void FilesDisplay::draw(bool with_running) {
  const std::vector<std::string> shown = lines(with_running);
  // Breaks go between lines and not after the last, which leaves the cursor where erase expects
  // it.
  for (size_t i = 0; i < shown.size(); ++i) _os << (i ? "\n" : "") << shown[i];
  _os.flush();
  _drawn_lines = shown.size();
  _changed = false;
}
