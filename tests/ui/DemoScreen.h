#pragma once
// The demonstration screen: its layout is content/Tolvane/UI/Demo/UIDemoUI.
// A tap on the button and a long press on the hold area are counted; the icon
// is the "star" of the "DemoIcons" atlas; texts come from the language table.

#include <memory>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/GameFrameEntry.h"
#include "ui/core/BaseUI.h"
#include "ui/input/LongPressEventTrigger.h"
#include "ui/input/UIExtension.h"
#include "ui/lang/LangModule.h"

namespace Tolvane::UI::Demo {

class UIDemoUI : public GameFramework::BaseUI {
 public:
  int taps = 0;
  int holds = 0;
  engine::Ref<engine::Text> counter;
  engine::Ref<engine::Image> icon;

  void InitializeComponent() override {
    using GameFramework::UIExtension;
    counter = Get<engine::Text>("Counter");
    icon = Get<engine::Image>("Icon");
    std::weak_ptr<GameFramework::BaseUI> weak = weak_from_this();
    UIExtension::AddClick(Get<engine::Button>("TapButton"), [weak] {
      if (auto self = std::static_pointer_cast<UIDemoUI>(weak.lock())) self->Count(1, 0);
    });
    if (auto* hold = Get<GameFramework::LongPressEventTrigger>("HoldArea"))
      hold->onLongPress.AddListener([weak] {
        if (auto self = std::static_pointer_cast<UIDemoUI>(weak.lock())) self->Count(0, 1);
      });
    UIExtension::SetSprite(icon.Get(), "star", "DemoIcons");
  }
  void Refresh() override { Count(0, 0); }

 private:
  void Count(int tap, int hold) {
    taps += tap;
    holds += hold;
    auto* lang = GameFramework::GameFrameEntry::HaveModule<GameFramework::LangModule>();
    if (counter && lang) counter->SetText(lang->GetFormat("UIDemo_Count", {taps, holds}));
  }
};

}  // namespace Tolvane::UI::Demo
