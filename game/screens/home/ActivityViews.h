#pragma once
// The activities' own cells that the home's lists host: the activities owner
// installs its views with its start-up; until then the home's plain cells stand.

#include <memory>

#include "framework/services/Seam.h"
#include "game/screens/home/DairlyChallLevelUI.h"

namespace Tolvane {

class IActivityViews {
 public:
  virtual ~IActivityViews() = default;
  // One reward stage of the every-day challenge: its box, its glow while it
  // waits, its reward bubble and the claim.
  virtual std::unique_ptr<DairlyLevelItem> MakeDairlyLevelItem() = 0;
};

// No activities' views: the plain stage marker.
class NoActivityViews : public IActivityViews {
 public:
  std::unique_ptr<DairlyLevelItem> MakeDairlyLevelItem() override { return std::make_unique<DairlyLevelItem>(); }
};

GameFramework::Seam<IActivityViews>& ActivityViews();

}  // namespace Tolvane
