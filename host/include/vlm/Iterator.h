#ifndef VLM_ITERATOR_H
#define VLM_ITERATOR_H

namespace vlm {

/// A one-pass cursor over elements; the caller deletes it.
template <typename T>
class Iterator {
public:
  virtual ~Iterator() = default;
  virtual bool hasNext() = 0;
  virtual T next() = 0;
};

}  // namespace vlm

#endif
