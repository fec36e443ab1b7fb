// What the reward pop-up shows for each kind of reward.

#include <gtest/gtest.h>

#include "game/meta/rewards/GetTaskRewardUI.h"
#include "game/startup/process/ProcessControl.h"

namespace {

using Look = Tolvane::UI::MainMenu::GetTaskRewardUI::Look;
using Tolvane::UI::MainMenu::GetTaskRewardUI;

// For type 7, param01 chooses the kind of skin, from 0 for a tube to 3 for a head frame, and
// param02 is the index that ends the sprite's name, so 7, 2, 5 gives head_5. For the other types
// the type alone decides the picture.
TEST(GetTaskRewardUILook, EachRewardKindShowsItsOwnPicture) {
  struct Case {
    const char* name;
    int type, param01, param02;
    bool icon, skinBg, taskIcon;
    std::string sprite;
    float size, x;
  };
  const Case cases[] = {
      {"coins hide the icon", 0, 50, 0, false, true, false, "", 0, -6},
      {"undo", 1, 2, 0, true, true, false, "qyx_yx_ch", 180, -6},
      {"a hint", 3, 1, 0, true, true, false, "qyx_yx_ts", 180, -6},
      {"a tube skin loads its task icon", 7, 0, 4, false, true, true, "", 313, 0},
      {"a background skin loads its task icon", 7, 1, 2, false, true, true, "", 344, 0},
      {"a head", 7, 2, 5, true, true, false, "head_5", 313, 0},
      {"a head frame hides the skin background", 7, 3, 6, true, false, false, "head_frame_6", 313, 0},
      {"an unknown kind shows nothing", 42, 1, 0, false, true, false, "", 0, -6},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Look l = GetTaskRewardUI::LookOf(c.type, c.param01, c.param02);
    EXPECT_EQ(l.icon, c.icon);
    EXPECT_EQ(l.skinBg, c.skinBg);
    EXPECT_EQ(l.taskIcon, c.taskIcon);
    // The sprite is empty both where no icon shows and where a task icon is loaded instead; the
    // flags tell the two apart.
    EXPECT_EQ(l.sprite, c.sprite);
    EXPECT_FLOAT_EQ(l.size, c.size);
    EXPECT_FLOAT_EQ(l.x, c.x);
  }
  // The table leaves out the coin and prop flags, so they are checked here, with type 5 as a
  // further prop.
  EXPECT_TRUE(GetTaskRewardUI::LookOf(0, 50, 0).coin);
  EXPECT_TRUE(GetTaskRewardUI::LookOf(5, 1, 0).prop);
}

}  // namespace
