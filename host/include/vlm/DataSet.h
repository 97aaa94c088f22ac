#ifndef VLM_DATASET_H
#define VLM_DATASET_H

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <vlm/Export.h>
#include <vlm/Property.h>

namespace vlm {

/// Typed values under string keys, the parameters of one plug-in run.
/// Properties are kept by their common base, so that a value stored as one
/// property class is found again under its own class only.
class VLM_CORE_API DataSet {
public:
  DataSet() = default;
  DataSet(const DataSet& other);
  DataSet& operator=(const DataSet& other);
  DataSet(DataSet&&) = default;
  DataSet& operator=(DataSet&&) = default;
  ~DataSet();

  template <typename T>
  void set(const std::string& key, const T& value) {
    if constexpr (isPropertyPointer<T>())
      put(key, std::make_unique<Typed<PropertyInterface*>>(
          const_cast<PropertyInterface*>(static_cast<const PropertyInterface*>(value))));
    else
      put(key, std::make_unique<Typed<T>>(value));
  }

  /// True, with the value copied, when the key is there and holds a T.
  template <typename T>
  bool get(const std::string& key, T& value) const {
    const Data* found = find(key);
    if (!found) return false;
    if constexpr (isPropertyPointer<T>()) {
      auto* typed = dynamic_cast<const Typed<PropertyInterface*>*>(found);
      if (!typed) return false;
      auto* cast = dynamic_cast<T>(typed->value);
      if (typed->value && !cast) return false;
      value = cast;
    } else {
      auto* typed = dynamic_cast<const Typed<T>*>(found);
      if (!typed) return false;
      value = typed->value;
    }
    return true;
  }

  bool exists(const std::string& key) const { return find(key) != nullptr; }
  void remove(const std::string& key);
  /// Keys in the order in which they were first set.
  std::vector<std::string> keys() const;
  bool empty() const { return _entries.empty(); }

private:
  struct VLM_CORE_API Data {
    virtual ~Data();
    virtual std::unique_ptr<Data> clone() const = 0;
  };
  template <typename T>
  struct Typed : Data {
    explicit Typed(const T& v) : value(v) {}
    std::unique_ptr<Data> clone() const override { return std::make_unique<Typed>(value); }
    T value;
  };

  template <typename T>
  static constexpr bool isPropertyPointer() {
    return std::is_pointer_v<T> &&
           std::is_base_of_v<PropertyInterface, std::remove_cv_t<std::remove_pointer_t<T>>>;
  }

  const Data* find(const std::string& key) const;
  void put(const std::string& key, std::unique_ptr<Data> data);

  std::vector<std::pair<std::string, std::unique_ptr<Data>>> _entries;
};

}  // namespace vlm

#endif
