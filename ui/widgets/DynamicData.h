#pragma once
// The elements a recycling list shows: any list of shared elements, seen
// through one small indexable view. Elements derived from SelectDataBase can
// be selected, one at a time.

#include <any>
#include <memory>
#include <type_traits>
#include <vector>

namespace GameFramework {

class SelectDataBase {
 public:
  virtual ~SelectDataBase() = default;
  bool isSelected = false;
};

// One element: its value (a std::shared_ptr<T>), its identity and, for a
// selectable element, its selection flag.
struct DynamicElement {
  std::any value;
  const void* key = nullptr;
  SelectDataBase* select = nullptr;
  explicit operator bool() const { return key != nullptr; }
};

class IDynamicDataList {
 public:
  virtual ~IDynamicDataList() = default;
  virtual int Count() const = 0;
  virtual DynamicElement At(int index) const = 0;
  // -1 when the element is not in the list.
  int IndexOf(const void* key) const {
    if (!key) return -1;
    for (int i = 0; i < Count(); ++i)
      if (At(i).key == key) return i;
    return -1;
  }
};

// The usual data list: the caller keeps it and edits `items`.
template <class T>
class DynamicDataList : public IDynamicDataList {
 public:
  std::vector<std::shared_ptr<T>> items;
  DynamicDataList() = default;
  explicit DynamicDataList(std::vector<std::shared_ptr<T>> v) : items(std::move(v)) {}
  int Count() const override { return static_cast<int>(items.size()); }
  DynamicElement At(int index) const override {
    DynamicElement e;
    if (index < 0 || index >= Count() || !items[static_cast<size_t>(index)]) return e;
    const auto& p = items[static_cast<size_t>(index)];
    e.value = p;
    e.key = p.get();
    if constexpr (std::is_base_of_v<SelectDataBase, T>) e.select = p.get();
    return e;
  }
};

}  // namespace GameFramework
