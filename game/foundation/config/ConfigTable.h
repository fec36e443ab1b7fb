#pragma once
// A keyed table in load order: lookups by key, walks in the order rows were
// added (the order every "first row" rule of the tables means). Rows have
// stable addresses, so readers may keep pointers while the table lives.

#include <map>
#include <memory>
#include <vector>

namespace GameFramework {

template <class T>
class ConfigTable {
 public:
  using Key = typename T::KeyType;

  // False (and nothing stored) when the key is already there.
  bool Add(T row) {
    Key key = row.Key();
    if (index_.count(key)) return false;
    index_.emplace(key, rows_.size());
    rows_.push_back(std::make_unique<T>(std::move(row)));
    return true;
  }
  bool ContainsKey(const Key& key) const { return index_.count(key) != 0; }
  const T* Find(const Key& key) const {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : rows_[it->second].get();
  }
  T* FindMutable(const Key& key) {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : rows_[it->second].get();
  }
  void Clear() {
    rows_.clear();
    index_.clear();
  }
  size_t Count() const { return rows_.size(); }
  bool Empty() const { return rows_.empty(); }

  // Walk in load order.
  template <class F>
  void ForEach(F&& f) const {
    for (const auto& r : rows_) f(*r);
  }
  template <class F>
  void ForEachMutable(F&& f) {
    for (auto& r : rows_) f(*r);
  }
  const T& At(size_t i) const { return *rows_[i]; }

 private:
  std::vector<std::unique_ptr<T>> rows_;
  std::map<Key, size_t> index_;
};

}  // namespace GameFramework
