#include "TableText.h"

#include <string_view>

#include "input/DrawingFormats.h"

namespace {

constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";

}  // namespace

TableText::TableText(ByteSource& source)
    : _peeked(source, format_head_size), _input(_peeked), _rows(_input, TableRows::delimiterOf(_peeked.head())) {
  // The text input reads nothing before it is asked, so the mark goes before it sees a byte.
  if (_peeked.head().substr(0, byte_order_mark.size()) == byte_order_mark) {
    char mark[byte_order_mark.size()];
    _peeked.read(mark, sizeof mark);
  }
}
