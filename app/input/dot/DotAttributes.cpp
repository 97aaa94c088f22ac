/*
 * Numbers attribute names, and gathers the attributes of a statement in shared buffers from which
 * a run of views is built on request.
 */
#include "DotAttributes.h"

uint32_t DotNames::idOf(std::string_view name) {
  const auto found = _ids.find(name);
  if (found != _ids.end()) return found->second;
  const auto id = uint32_t(_names.size());
  _names.emplace_back(name);
  // The key views the string held in _names, not the caller's name, which may go away.
  _ids.emplace(_names.back(), id);
  return id;
}

bool DotNames::find(std::string_view name, uint32_t& id) const {
  const auto found = _ids.find(name);
  if (found == _ids.end()) return false;
  id = found->second;
  return true;
}

void DotAttributeList::clear() {
  _text.clear();
  _pieces.clear();
  _entries.clear();
}

void DotAttributeList::add(uint32_t id, std::string_view name, const DotText& value) {
  // Places are kept as offsets because _text and _pieces may move as they grow. The name stays a
  // view, so its text must outlive the list.
  _entries.push_back({id, name, _text.size(), value.text.size(), value.html, _pieces.size(), value.piece_count});
  _text.append(value.text.data(), value.text.size());
  _pieces.insert(_pieces.end(), value.pieces, value.pieces + value.piece_count);
}

DotAttributes DotAttributeList::attributes() const {
  // Rebuilt on each call, so a run handed out earlier ends here too.
  _attributes.clear();
  for (const Entry& entry : _entries) {
    const DotText value{std::string_view(_text).substr(entry.text_begin, entry.text_size), entry.html,
                        _pieces.data() + entry.pieces_begin, entry.pieces_count};
    _attributes.push_back({entry.id, entry.name, value, 0});
  }
  return {_attributes.data(), _attributes.size()};
}
