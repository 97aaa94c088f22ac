#ifndef XMLELEMENTSTATES_H
#define XMLELEMENTSTATES_H

#include <cstdint>
#include <vector>

/// The walk of an XML format's reader through the elements: the state of
/// the element being read, the states of the elements around it, and the
/// element being passed over with all it holds.
template <typename State>
class XmlElementStates {
public:
  explicit XmlElementStates(State document) : _state(document) {}

  State state() const { return _state; }
  /// The state changes without an element (the walk is done).
  void set(State state) { _state = state; }
  /// An element begins in that state; the current one waits for its end.
  void enter(State state) {
    _open.push_back(_state);
    _state = state;
  }
  /// The element just begun is passed over, with all it holds.
  void skip() { _skip_depth = 1; }
  bool skipping() const { return _skip_depth > 0; }
  /// At an element's start: true when it lies in an element passed over.
  bool startSkipped() {
    if (_skip_depth == 0) return false;
    ++_skip_depth;
    return true;
  }
  /// At an element's end: the state of the element it closes; false when
  /// it closes one passed over, or none that was entered.
  bool close(State& closed) {
    if (_skip_depth > 0) {
      --_skip_depth;
      return false;
    }
    if (_open.empty()) return false;
    closed = _state;
    _state = _open.back();
    _open.pop_back();
    return true;
  }

private:
  State _state;
  std::vector<State> _open;
  int64_t _skip_depth = 0;
};

#endif
