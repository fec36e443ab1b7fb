/*
 * Wraps two std::list objects, one for the live values and one for spare nodes. Every add ends in
 * Insert, which takes a spare node if there is one, and every removal ends in ReleaseNode, which
 * blanks the value and hands the node to the spares.
 */
#pragma once
// A linked list that keeps the nodes it no longer needs and reuses them, so
// adding and removing in a steady state allocates nothing. Nodes are list
// iterators; they move between the list and its cache by splicing.

#include <list>
#include <optional>
#include <utility>
#include <vector>

#include "framework/base/GameFrameworkException.h"

namespace GameFramework {

template <class T>
class GameFrameworkLinkedList {
 public:
  using Node = typename std::list<T>::iterator;
  using ConstNode = typename std::list<T>::const_iterator;

  int Count() const { return static_cast<int>(list_.size()); }
  int CachedNodeCount() const { return static_cast<int>(cache_.size()); }
  Node First() { return list_.begin(); }
  Node Last() { return list_.empty() ? list_.end() : std::prev(list_.end()); }
  Node End() { return list_.end(); }
  bool IsEnd(Node n) const { return n == list_.end(); }

  Node AddFirst(T value) { return Insert(list_.begin(), std::move(value)); }
  Node AddLast(T value) { return Insert(list_.end(), std::move(value)); }
  Node Add(T value) { return AddLast(std::move(value)); }
  Node AddBefore(Node node, T value) { return Insert(node, std::move(value)); }
  // The node must be an element of the list; End() has no successor to insert before.
  Node AddAfter(Node node, T value) { return Insert(std::next(node), std::move(value)); }

  bool Remove(const T& value) {
    for (auto it = list_.begin(); it != list_.end(); ++it) {
      if (*it == value) {
        ReleaseNode(it);
        return true;
      }
    }
    return false;
  }
  void Remove(Node node) { ReleaseNode(node); }
  void RemoveFirst() {
    if (list_.empty()) throw GameFrameworkException("First is invalid.");
    ReleaseNode(list_.begin());
  }
  void RemoveLast() {
    if (list_.empty()) throw GameFrameworkException("Last is invalid.");
    ReleaseNode(std::prev(list_.end()));
  }
  std::optional<Node> Find(const T& value) {
    for (auto it = list_.begin(); it != list_.end(); ++it)
      if (*it == value) return it;
    return std::nullopt;
  }
  std::optional<Node> FindLast(const T& value) {
    // Steps back before each read, since end() itself cannot be dereferenced.
    for (auto it = list_.end(); it != list_.begin();) {
      --it;
      if (*it == value) return it;
    }
    return std::nullopt;
  }
  bool Contains(const T& value) const {
    for (const auto& v : list_)
      if (v == value) return true;
    return false;
  }
  // Grows the array when needed but never shrinks it: three values at index 2 turn an array of
  // size 1 into size 5 and fill slots 2 to 4.
  void CopyTo(std::vector<T>& array, int index) const {
    size_t i = static_cast<size_t>(index);
    if (array.size() < i + list_.size()) array.resize(i + list_.size());
    for (const auto& v : list_) array[i++] = v;
  }
  // The nodes go to the cache, so their memory stays in use until ClearCachedNodes.
  void Clear() {
    while (!list_.empty()) ReleaseNode(list_.begin());
  }
  void ClearCachedNodes() { cache_.clear(); }

  auto begin() { return list_.begin(); }
  auto end() { return list_.end(); }
  auto begin() const { return list_.begin(); }
  auto end() const { return list_.end(); }

 private:
  Node Insert(Node pos, T&& value) {
    if (cache_.empty()) return list_.insert(pos, std::move(value));
    auto node = cache_.begin();
    *node = std::move(value);
    // Splicing moves the node without invalidating its iterator, so node now refers to the element
    // inside list_.
    list_.splice(pos, cache_, node);
    return node;
  }
  // Assigning T{} lets go of what the old value held now, not when the node is reused; T must
  // therefore be default-constructible. Iterators to the node stay valid but then point into the
  // cache.
  void ReleaseNode(Node node) {
    *node = T{};
    cache_.splice(cache_.end(), list_, node);
  }

  std::list<T> list_;
  std::list<T> cache_;
};

}  // namespace GameFramework
