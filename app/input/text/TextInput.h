#ifndef TEXTINPUT_H
#define TEXTINPUT_H

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "input/drawing/InputError.h"

class ByteSource;

/// The text of a format that is not XML, taken byte by byte from its source
/// in pieces, with the place of each character: LF, CR LF and a lone CR
/// each end a line, and columns count characters. The text is UTF-8 until
/// a byte sequence that UTF-8 does not allow; from there on every byte is
/// one character of Latin-1, as older tools write their files.
class TextInput {
public:
  explicit TextInput(ByteSource& source);

  /// The next byte, not taken; -1 at the end of the text, or where the
  /// source fails (failed() tells which).
  int peek() { return _at < _end ? static_cast<unsigned char>(*_at) : peekMore(); }
  /// The next byte where it is at hand, without reading further; -1 otherwise.
  int peekAtHand() const { return _at < _end ? static_cast<unsigned char>(*_at) : -1; }
  /// Takes the next byte, which is ASCII and no line break.
  void take() { ++_at; }
  /// Takes the next byte, which is a line break: LF, or CR.
  void takeLineBreak();
  /// Takes the character that the next byte, beyond ASCII, starts; its
  /// UTF-8 is appended to text when there is one.
  void takeCharacter(std::string* text);

  /// Takes the bytes at hand from the next one on for which plain(byte)
  /// holds, which are ASCII and no line breaks, and appends them to text:
  /// a quick scan that ends at the first other byte or where the bytes at
  /// hand end (peek() then reads on).
  template <typename Plain>
  void takeRun(Plain plain, std::string& text) {
    const char* stop = _at;
    while (stop < _end && plain(*stop)) ++stop;
    text.append(_at, static_cast<size_t>(stop - _at));
    _at = stop;
  }

  /// The bytes at hand from the next one on that are ASCII and no line
  /// breaks, taken without copying them: a view of them, valid until a call
  /// reads on beyond the bytes at hand (peek() at their end does; taking a
  /// line break of LF does not). A word of them at a time.
  std::string_view takeAsciiRunInPlace() {
    const char* const start = _at;
    const char* stop = _at;
    constexpr uint64_t ones = 0x0101010101010101, highs = 0x8080808080808080;
    while (_end - stop >= 8) {
      uint64_t word;
      std::memcpy(&word, stop, 8);
      const uint64_t lf = word ^ (ones * '\n'), cr = word ^ (ones * '\r');
      // A byte beyond ASCII, or one that is LF or CR, ends the run within this word.
      if ((word | ((lf - ones) & ~lf) | ((cr - ones) & ~cr)) & highs) break;
      stop += 8;
    }
    while (stop < _end && static_cast<unsigned char>(*stop) < 0x80 && *stop != '\n' && *stop != '\r') ++stop;
    _at = stop;
    return std::string_view(start, static_cast<size_t>(stop - start));
  }

  /// The same run as takeRun takes, when it ends within the bytes at hand,
  /// handed out in place rather than appended: valid until the next peek()
  /// that reads on. Empty, with nothing taken, where the run reaches the
  /// end of the bytes at hand.
  template <typename Plain>
  std::string_view takeRunInPlace(Plain plain) {
    const char* stop = _at;
    while (stop < _end && plain(*stop)) ++stop;
    if (stop == _end) return std::string_view();
    const std::string_view run(_at, static_cast<size_t>(stop - _at));
    _at = stop;
    return run;
  }

  /// The place of the next character.
  InputPosition here() const {
    return {_line, static_cast<int64_t>(offset() - _line_start) - _continuation_bytes + 1};
  }
  /// How many bytes have been taken.
  uint64_t offset() const { return _buffer_offset + static_cast<uint64_t>(_at - _buffer.data()); }

  bool failed() const { return _failed; }
  /// Why the source failed.
  std::string problem() const;

  /// Whether a byte sequence that is not UTF-8 was met, and where.
  bool isLatin1() const { return _latin1; }
  InputPosition latin1From() const { return _latin1_from; }
  /// What the user should know of the text's encoding once it is read:
  /// where it stopped being UTF-8; empty when it is UTF-8 throughout.
  std::string encodingWarning() const;

private:
  int peekMore();
  // At least n bytes at hand, unless the text ends or fails first.
  bool ensure(size_t n);

  ByteSource& _source;
  std::vector<char> _buffer;
  const char* _at;
  const char* _end;
  uint64_t _buffer_offset = 0;
  bool _done = false;
  bool _failed = false;

  int64_t _line = 1;
  uint64_t _line_start = 0;
  // Bytes of the current line, before the next one, that start no character.
  int64_t _continuation_bytes = 0;

  bool _latin1 = false;
  InputPosition _latin1_from;
};

#endif
