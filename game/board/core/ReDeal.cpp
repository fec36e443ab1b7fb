/*
 * Pools the colours of all tubes that are not kept, shuffles them, breaks long runs and writes
 * them back into the same layers, so tube heights never change. FixDeadDeal then works from the
 * indices in Deal's result, so it needs the same tubes in the same order.
 */
#include "game/board/core/ReDeal.h"

#include <algorithm>
#include <utility>

namespace Tolvane {

bool ReDeal::Keeps(const ReDealTube& t) {
  if (t.colours.size() <= 1) return false;
  return std::all_of(t.colours.begin(), t.colours.end(), [&](int c) { return c == t.colours.front(); });
}

void ReDeal::BreakColorRuns(std::vector<int>& pool) {
  const std::size_t n = pool.size();
  int pairs = 0;
  for (std::size_t p = 1; p < n; ++p) {
    if (pool[p] != pool[p - 1]) {
      pairs = 0;
      continue;
    }
    // Three equal pairs mean four equal colours: 5 5 5 5 counts 1, 2, 3 and acts at the fourth.
    if (++pairs < 3) continue;
    for (std::size_t k = 1; k < n; ++k)
      if (pool[k - 1] != pool[p] && pool[k] != pool[p]) std::swap(pool[k - 1], pool[p]);
    pairs = 0;
  }
}

ReDealResult ReDeal::Deal(std::vector<ReDealTube>& tubes, const std::function<void(std::vector<int>&)>& shuffle) {
  ReDealResult r;
  std::vector<int> pool;
  for (const auto& t : tubes) {
    if (Keeps(t)) continue;
    if (t.colours.empty()) r.hadEmpty = true;
    // A colour repeats when the pool already holds it; the last repeat in the first tube that has
    // one becomes R. For {1, 2} then {2, 1} that is 1.
    int lastRepeat = 0;
    for (int c : t.colours) {
      if (std::find(pool.begin(), pool.end(), c) != pool.end()) lastRepeat = c;
      pool.push_back(c);
    }
    if (r.repeated == 0 && lastRepeat != 0) r.repeated = lastRepeat;
  }
  if (shuffle) shuffle(pool);
  BreakColorRuns(pool);
  std::size_t next = 0;
  for (std::size_t i = 0; i < tubes.size(); ++i) {
    auto& t = tubes[i];
    // Tested before the tube is overwritten, so the same tubes are skipped as while collecting.
    if (Keeps(t)) continue;
    bool hit = false;
    for (auto& c : t.colours) {
      if (next >= pool.size()) break;
      c = pool[next++];
      hit = hit || (r.repeated != 0 && c == r.repeated);
    }
    const int idx = static_cast<int>(i);
    if (r.spare < 0 && static_cast<int>(t.colours.size()) < t.capacity) r.spare = idx;
    if (hit) {
      if (r.firstR < 0) r.firstR = idx;
      else if (r.secondR < 0) r.secondR = idx;
    }
  }
  return r;
}

void ReDeal::ChangeColTop(std::vector<int>& colours, int colour) {
  const int n = static_cast<int>(colours.size());
  if (n <= 1) return;
  const int top = n - 1;
  bool swapped = false;
  for (int i = 0; i < top; ++i) {
    if (colours[static_cast<std::size_t>(i)] != colour) continue;
    if (!swapped) {
      std::swap(colours[static_cast<std::size_t>(i)], colours[static_cast<std::size_t>(top)]);
      swapped = true;
      continue;
    }
    // With colour 7, {7, 7, 2} has become {2, 7, 7} by now; trading the layer under the top for
    // the lowest other colour gives {7, 2, 7}.
    if (i == n - 2) {
      for (int k = 0; k < n; ++k)
        if (colours[static_cast<std::size_t>(k)] != colour) {
          std::swap(colours[static_cast<std::size_t>(i)], colours[static_cast<std::size_t>(k)]);
          break;
        }
      return;
    }
  }
}

int ReDeal::FixDeadDeal(std::vector<ReDealTube>& tubes, const ReDealResult& r) {
  const int R = r.repeated;
  auto full = [&](int i) { return static_cast<int>(tubes[static_cast<std::size_t>(i)].colours.size()) >= tubes[static_cast<std::size_t>(i)].capacity; };
  auto cols = [&](int i) -> std::vector<int>& { return tubes[static_cast<std::size_t>(i)].colours; };
  if (r.firstR >= 0 && r.secondR >= 0 && r.firstR != r.secondR) {
    ChangeColTop(cols(r.firstR), R);
    ChangeColTop(cols(r.secondR), R);
    if (!full(r.firstR) || !full(r.secondR)) return -1;
    int s = r.spare;
    int stood = -1;
    // Deal picks its spare among dealt tubes only, so this search can also find a kept one.
    if (s < 0) {
      for (int i = static_cast<int>(tubes.size()) - 1; i >= 0; --i)
        if (!full(i)) {
          s = stood = i;
          break;
        }
    }
    if (s < 0 || cols(s).empty()) return stood;
    // Both R tubes are full with R on top. Trading the second one's R for the spare's top puts R
    // on a tube with room, and no colour is lost.
    cols(r.secondR).back() = cols(s).back();
    cols(s).back() = R;
    return stood;
  }
  if (r.firstR >= 0) ChangeColTop(cols(r.firstR), R);
  if (r.secondR >= 0) ChangeColTop(cols(r.secondR), R);
  return -1;
}

}  // namespace Tolvane
