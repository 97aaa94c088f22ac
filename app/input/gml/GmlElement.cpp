/*
 * Keeps an element's keys and values in one text buffer, with entries that hold offsets into it
 * and so stay valid while it grows. The views returned by key() and text() last no longer than the
 * next add or clear.
 */
#include "GmlElement.h"

void GmlElement::clear(InputPosition at) {
  _arena.clear();
  _entries.clear();
  _points = 0;
  _point_places.clear();
  _at = at;
}

void GmlElement::add(GmlBlock block, const GmlToken& key, const GmlToken& value) {
  const size_t key_at = _arena.size();
  _arena += key.text;
  const size_t text_at = _arena.size();
  _arena += value.text;
  // startPoint must have run before: after two starts, a Point entry gets index 1.
  _entries.push_back(Entry{block, value.kind, key_at, key.text.size(), text_at, value.text.size(), value.at,
                           block == GmlBlock::Point ? _points - 1 : -1});
}

const GmlElement::Entry* GmlElement::find(GmlBlock block, std::string_view name) const {
  for (const Entry& entry : _entries)
    if (entry.block == block && key(entry) == name) return &entry;
  return nullptr;
}

bool GmlElement::has(GmlBlock block) const {
  for (const Entry& entry : _entries)
    if (entry.block == block) return true;
  return false;
}
