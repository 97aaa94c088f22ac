#ifndef PEEKEDSOURCE_H
#define PEEKEDSOURCE_H

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "ByteSource.h"

/// A source whose first bytes are read ahead, to be looked at, and then
/// handed out before the rest, as if nothing had been read.
class PeekedSource : public ByteSource {
public:
  /// Reads up to head_size bytes of source ahead; fewer only at its end or
  /// at a fault, which then comes once the head has been handed out.
  PeekedSource(ByteSource& source, size_t head_size);
  PeekedSource(std::unique_ptr<ByteSource> source, size_t head_size);

  /// The bytes read ahead, from the first not passed over.
  std::string_view head() const { return std::string_view(_head).substr(_given); }
  /// Passes over the first count bytes of the head, which are never handed out.
  void passOver(size_t count) { _given += std::min(count, _head.size() - _given); }

  ptrdiff_t read(char* buffer, size_t size) override;
  std::string problem() const override { return _source.problem(); }
  int errorNumber() const override { return _source.errorNumber(); }
  uint64_t sizeHint() const override { return _source.sizeHint(); }
  /// How many bytes it has handed out so far.
  uint64_t handedOut() const { return _handed_out; }

private:
  void readHead(size_t head_size);

  std::unique_ptr<ByteSource> _owned;
  ByteSource& _source;
  std::string _head;
  size_t _given = 0;
  uint64_t _handed_out = 0;
  bool _failed = false;
};

#endif
