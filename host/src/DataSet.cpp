/*
 * Keeps keyed values in a vector that is searched from the front, each key at most once because
 * put() replaces an existing entry. The set owns its values, and copying a set asks each value for
 * a clone.
 */
#include <vlm/DataSet.h>

namespace vlm {

DataSet::Data::~Data() = default;
DataSet::~DataSet() = default;

DataSet::DataSet(const DataSet& other) { *this = other; }

DataSet& DataSet::operator=(const DataSet& other) {
  // Self-assignment would otherwise clear the entries before they are cloned.
  if (this == &other) return *this;
  _entries.clear();
  _entries.reserve(other._entries.size());
  for (const auto& entry : other._entries) _entries.emplace_back(entry.first, entry.second->clone());
  return *this;
}

const DataSet::Data* DataSet::find(const std::string& key) const {
  for (const auto& entry : _entries)
    if (entry.first == key) return entry.second.get();
  return nullptr;
}

void DataSet::put(const std::string& key, std::unique_ptr<Data> data) {
  for (auto& entry : _entries)
    if (entry.first == key) {
      // The key keeps its place in keys(); the old value is destroyed, which ends any pointer
      // find() gave to it.
      entry.second = std::move(data);
      return;
    }
  _entries.emplace_back(key, std::move(data));
}

void DataSet::remove(const std::string& key) {
  for (auto it = _entries.begin(); it != _entries.end(); ++it)
    if (it->first == key) {
      _entries.erase(it);
      return;
    }
}

std::vector<std::string> DataSet::keys() const {
  std::vector<std::string> result;
  result.reserve(_entries.size());
  for (const auto& entry : _entries) result.push_back(entry.first);
  return result;
}

}  // namespace vlm
