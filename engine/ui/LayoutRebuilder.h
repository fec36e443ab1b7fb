#pragma once
// Layout is rebuilt before drawing (FramePhase::Layout) for every layout root
// marked dirty: sizes are gathered bottom-up, then set top-down, first
// horizontally, then vertically (so wrapped texts know their width).

namespace engine {

class RectTransform;

class LayoutRebuilder {
 public:
  // Marks the layout that rect belongs to (the outermost layout group above
  // it, or its own fitter / group) for the next rebuild.
  static void MarkLayoutForRebuild(RectTransform& rect);
  // Rebuilds the layout rooted at rect now.
  static void ForceRebuildLayoutImmediate(RectTransform& rect);
  static void RebuildPending();
  static bool HasPending();
  // Enabled layout groups, checked each rebuild for children switched on or off.
  static void AddGroup(class LayoutGroup* g);
  static void RemoveGroup(class LayoutGroup* g);
};

}  // namespace engine
