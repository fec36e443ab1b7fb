#pragma once
// A keyed table in load order: lookups by key, walks in the order rows were
// added (the order every "first row" rule of the tables means). Rows have
// stable addresses, so readers may keep pointers while the table lives.
// A table copied with CopyFrom shares the other's rows until either side
// changes one through a mutable access, which copies that row first.

#include <map>
#include <memory>
#include <vector>

namespace GameFramework {

template <class T>
class ConfigTable {
 public:
  using Key = typename T::KeyType;

  ConfigTable() = default;
  ConfigTable(const ConfigTable&) = delete;
  ConfigTable& operator=(const ConfigTable&) = delete;
  ConfigTable(ConfigTable&&) noexcept = default;
  ConfigTable& operator=(ConfigTable&&) noexcept = default;

  // False (and nothing stored) when the key is already there.
  bool Add(T row) {
    Key key = row.Key();
    if (index_ && index_->count(key)) return false;
    OwnIndex().emplace(key, rows_.size());
    rows_.push_back(std::make_shared<T>(std::move(row)));
    return true;
  }
  // This table holds the other's rows, in its order (each mode starts from the
  // main level table: ten copies of it at start cost no row copy).
  void CopyFrom(const ConfigTable& other) {
    if (&other == this) return;
    rows_ = other.rows_;
    index_ = other.index_;
  }
  bool ContainsKey(const Key& key) const { return index_ && index_->count(key) != 0; }
  const T* Find(const Key& key) const {
    const std::size_t* i = IndexOf(key);
    return i ? rows_[*i].get() : nullptr;
  }
  T* FindMutable(const Key& key) {
    const std::size_t* i = IndexOf(key);
    return i ? Own(rows_[*i]) : nullptr;
  }
  void Clear() {
    rows_.clear();
    index_.reset();
  }
  size_t Count() const { return rows_.size(); }
  bool Empty() const { return rows_.empty(); }

  // Walk in load order.
  template <class F>
  void ForEach(F&& f) const {
    for (const auto& r : rows_) f(static_cast<const T&>(*r));
  }
  template <class F>
  void ForEachMutable(F&& f) {
    for (auto& r : rows_) f(*Own(r));
  }
  const T& At(size_t i) const { return *rows_[i]; }

 private:
  using Index = std::map<Key, size_t>;

  const std::size_t* IndexOf(const Key& key) const {
    if (!index_) return nullptr;
    auto it = index_->find(key);
    return it == index_->end() ? nullptr : &it->second;
  }
  Index& OwnIndex() {
    if (!index_) index_ = std::make_shared<Index>();
    else if (index_.use_count() > 1) index_ = std::make_shared<Index>(*index_);
    return *index_;
  }
  // A row shared with another table is copied before it is changed.
  static T* Own(std::shared_ptr<T>& row) {
    if (row.use_count() > 1) row = std::make_shared<T>(static_cast<const T&>(*row));
    return row.get();
  }

  std::vector<std::shared_ptr<T>> rows_;
  std::shared_ptr<Index> index_;
};

}  // namespace GameFramework
