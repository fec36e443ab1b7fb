/*
 * Computes where chapter pages and flags stand, from the fixed sizes in the header.
 */
#include "game/meta/puzzles/views/ChapterLayout.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "game/meta/puzzles/views/PieceGeometry.h"

namespace Tolvane {

void ChapterLayout::PlacePage(engine::GameObject& go, engine::Transform& strip, int page) {
  constexpr float inset = (pageWidth - PieceGeometry::mainTexSizeW) / 2;
  go.transform().SetParent(&strip, false);
  go.transform().SetLocalScale({1, 1, 1});
  auto* rt = dynamic_cast<engine::RectTransform*>(&go.transform());
  if (!rt) return;
  rt->SetAnchors({0, 0}, {0, 0});
  rt->SetPivot({0, 0});
  rt->SetSizeDelta({PieceGeometry::mainTexSizeW, PieceGeometry::mainTexSizeH});
  // Page 1 starts at 916, plus the inset that centres the picture; the same inset lifts it from
  // the bottom.
  rt->SetAnchoredPosition({PageX(page) + inset, inset});
}

// With 8 chapters, current 2 gives 1 to 5, 4 gives 2 to 6 and 7 gives 4 to 8.
std::pair<int, int> ChapterLayout::FlagWindow(int c, int n) {
  if (c <= 5) return {1, c};
  if (c - n < 2) return {c - 4, c};
  if (n < 3) return {1, 5};
  return {n - 2, n + 2};
}

std::vector<float> ChapterLayout::DiamondFlagX(int count, int current) {
  std::vector<float> x;
  if (count <= 1) return x;
  x.push_back(0);
  // Three flags with the second current stand at 0, 184 and 440; the wider flag shifts those after
  // it.
  for (int i = 0; i + 1 < count; ++i) x.push_back(x[i] + (i + 1 == current ? flagSelectWidth : flagWidth) + flagSpace);
  return x;
}

float ChapterLayout::DiamondFlagContentWidth(int count) {
  const float n = static_cast<float>(count);
  return (n - 1) * flagSpace + ((n - 1) * flagWidth + flagSelectWidth) + flagPadding;
}

}  // namespace Tolvane
