#pragma once
// The one source of randomness for game rules. All draws come from one shared
// generator seeded from the system's random source.

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

#include "framework/random/RandomObject.h"

namespace GameFramework {

class RandomHelper {
 public:
  using Engine = std::mt19937;
  static Engine& Generator();
  // Reseeds the shared generator (tests and replays).
  static void Seed(uint32_t seed);

  // Draw in [a, b); a when b <= a.
  static int Next(int a, int b);
  // Draw in [min, max], max inclusive.
  static int Random(int min, int max);
  static int Random(const std::vector<int>& range);
  static bool RandomPercent(int percent);

  template <class T>
  static T Random(const std::vector<T>& list) {
    if (list.empty()) return T{};
    return list[static_cast<size_t>(Next(0, static_cast<int>(list.size())))];
  }
  template <class E>
  static E RandomEnum(std::initializer_list<E> declared) {
    std::vector<E> v(declared);
    return Random(v);
  }

  // One weighted pick; nullptr (and an error line) for an empty list.
  template <class T>
  static const T* GetRandomWeight(const std::vector<T>& list) {
    int i = GetRandomWeightIndex(list);
    return i < 0 ? nullptr : &list[static_cast<size_t>(i)];
  }
  template <class T>
  static int GetRandomWeightIndex(const std::vector<T>& list) {
    if (list.empty()) {
      LogEmptyWeightList();
      return -1;
    }
    int64_t total = 0;
    for (const auto& item : list) total += WeightOf(item);
    int r = Next(0, static_cast<int>(std::min<int64_t>(total, INT32_MAX)));
    int64_t running = 0;
    for (size_t i = 0; i < list.size(); ++i) {
      running += WeightOf(list[i]);
      if (r < running) return static_cast<int>(i);
    }
    return 0;
  }
  // count distinct items favouring heavier ones; nullopt when count <= 0 or
  // the list is shorter; the whole list when count equals its size.
  template <class T>
  static std::optional<std::vector<T>> GetRandomWeight(const std::vector<T>& list, int count) {
    if (count <= 0 || list.size() < static_cast<size_t>(count)) return std::nullopt;
    if (list.size() == static_cast<size_t>(count)) return list;
    int64_t span = 0;
    for (const auto& item : list) span += WeightOf(item) + 1;
    std::vector<std::pair<int64_t, size_t>> keyed;
    for (size_t i = 0; i < list.size(); ++i)
      keyed.emplace_back(WeightOf(list[i]) + Next(0, static_cast<int>(std::min<int64_t>(span, INT32_MAX))) + 1, i);
    std::stable_sort(keyed.begin(), keyed.end(), [](auto& a, auto& b) { return a.first > b.first; });
    std::vector<T> out;
    for (int i = 0; i < count; ++i) out.push_back(list[keyed[static_cast<size_t>(i)].second]);
    return out;
  }
  // Up to count distinct items uniformly; without copy the caller's list is
  // overwritten during the pick (its length stays).
  template <class T>
  static std::vector<T> RandomGetNum(std::vector<T>& list, int count, bool copy) {
    std::vector<T> scratch;
    std::vector<T>* work = &list;
    if (copy) {
      scratch = list;
      work = &scratch;
    }
    std::vector<T> taken;
    int size = static_cast<int>(work->size());
    int last = size - 1;
    while (static_cast<int>(taken.size()) < count && static_cast<int>(taken.size()) < size) {
      int index = Next(0, last + 1);
      taken.push_back((*work)[static_cast<size_t>(index)]);
      (*work)[static_cast<size_t>(index)] = (*work)[static_cast<size_t>(last)];
      --last;
    }
    return taken;
  }
  // count distinct integers from [min, max) in drawing order.
  static std::optional<std::vector<int>> Randoms(int count, int min, int max);
  // Never changes lists of two or fewer; j is drawn below i.
  template <class T>
  static void Shuffle(std::vector<T>& list) {
    for (int i = static_cast<int>(list.size()) - 1; i > 1; --i) {
      int j = Next(0, i);
      std::swap(list[static_cast<size_t>(i)], list[static_cast<size_t>(j)]);
    }
  }

 private:
  static void LogEmptyWeightList();
  template <class T>
  static int64_t WeightOf(const T& item) {
    if constexpr (std::is_pointer_v<T>) {
      return item ? item->Weight() : 0;
    } else if constexpr (requires { item.get(); }) {
      return item ? item->Weight() : 0;
    } else {
      return item.Weight();
    }
  }
};

}  // namespace GameFramework
