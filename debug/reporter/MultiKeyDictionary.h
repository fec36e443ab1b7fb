#pragma once
// A map from an outer key to maps from an inner key to values.

#include <unordered_map>

namespace GameFramework {

template <class K1, class K2, class V>
class MultiKeyDictionary {
 public:
  // The inner map of an outer key, created empty when missing.
  std::unordered_map<K2, V>& operator[](const K1& key) { return map_[key]; }
  bool ContainsKey(const K1& outer, const K2& inner) const {
    auto it = map_.find(outer);
    return it != map_.end() && it->second.count(inner) > 0;
  }
  void Clear() { map_.clear(); }
  size_t OuterCount() const { return map_.size(); }

 private:
  std::unordered_map<K1, std::unordered_map<K2, V>> map_;
};

}  // namespace GameFramework
