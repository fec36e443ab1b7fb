/*
 * Draws and drives the settings pop-up: four sliding switches, a row for the pour ratio, a debug
 * overlay button and a panel sized to its content. InitializeComponent fits the switch components
 * that DrawSwitches later looks up and sets from the stored volumes, vibration and blindless mode.
 * Listeners are bound only in OnShowAnimOver, and slider changes run through OnRatioSlider to the
 * ratio service. Layout measures from the inside out, switches first, then buttons, then the
 * panel, because each size feeds the next. Outlets are fetched by name on each use, and a missing
 * one is skipped.
 */
#include "game/screens/home/SettingUI.h"

#include <cmath>
#include <string>

#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/foundation/data/GlobalData.h"
#include "game/foundation/services/AdServices.h"
#include "game/foundation/services/DebugServices.h"
#include "game/level/LevelControl.h"
#include "game/level/services/LevelThreeRatioServices.h"
#include "game/screens/home/HomeScreenSize.h"
#include "game/screens/level/LevelPopServices.h"
#include "game/startup/process/ProcessControl.h"
#include "ui/input/UIExtension.h"
#include "ui/widgets/SwfitNodeMono.h"

namespace Tolvane::UI::MainMenu {

using GameFramework::GlobalData;

namespace {

// Each switch: its off track, and the knob that slides along it.
struct SwitchParts {
  const char* off;
  const char* knob;
};
// The order here is the order of the on[] array in DrawSwitches; the two are matched by index, so
// a switch added or moved in one must be changed in the other.
constexpr SwitchParts kSwitches[] = {{"imgSoundOff", "imgSoundKnob"},
                                     {"imgMusicOff", "imgMusicKnob"},
                                     {"imgVirbaOff", "imgVirbaKnob"},
                                     {"imgBlindlessModeOff", "imgBlindlessModeKnob"}};
constexpr const char* kButtonLook = "anniuduan";
constexpr float kItemGap = 16.0f;
constexpr float kBottomMargin = 30.0f;  // below the continue button

engine::RectTransform* RectOf(engine::GameObject* go) {
  return go ? dynamic_cast<engine::RectTransform*>(&go->transform()) : nullptr;
}

// The colour number at the end of an "anniuduan<digit>" sprite name, else 0.
int ButtonColour(const engine::Image* image) {
  const engine::Sprite* sprite = image ? image->sprite() : nullptr;
  if (!sprite) return 0;
  const std::string& n = sprite->Name();
  const std::string look(kButtonLook);
  // Exactly one character may follow the prefix: "anniuduan2" gives 2, while "anniuduan" and
  // "anniuduan12" both give 0 and so count as buttons of another look.
  if (n.size() != look.size() + 1 || n.compare(0, look.size(), look) != 0) return 0;
  const char c = n.back();
  return c >= '0' && c <= '9' ? c - '0' : 0;
}

// A missing or switched-off object counts as height 0, so the sums in Layout close up over it.
// Only the object's own active flag is read, not its parents'.
float HeightOf(engine::GameObject* go) {
  auto* rect = RectOf(go);
  return rect && go->activeSelf() ? rect->rect().height : 0.0f;
}

}  // namespace

std::vector<int> SettingUI::RecolourButtons(const std::vector<int>& colours) {
  std::vector<int> out;
  // Holds the last non-zero colour given out, after recolouring, so a changed button is what the
  // next one is compared with: {2, 2, 3} becomes {2, 3, 1}. A 0 does not reset it, so {3, 0, 3}
  // becomes {3, 0, 1}.
  int last = 0;
  for (int c : colours) {
    if (c == 0) {
      out.push_back(0);
      continue;
    }
    if (c == last) {
      // Steps to the next colour in the ring 1, 2, 3: after 1 comes 2, after 2 the remainder 0 is
      // read as 3, and after 3 comes 1. The result is never 0, which is kept for other looks.
      int n = (last + 1) % 3;
      if (n == 0) n = 3;
      c = n;
    }
    last = c;
    out.push_back(c);
  }
  return out;
}

void SettingUI::InitializeComponent() {
  NewSettingUI::InitializeComponent();
  for (const auto& s : kSwitches) {
    auto* off = Get(s.off);
    if (!off) continue;
    auto* sw = off->GetComponent<GameFramework::SwfitNodeMono>();
    // Added only when the track has none yet, so running this again reuses the same component.
    if (!sw) sw = off->AddComponent<GameFramework::SwfitNodeMono>();
    sw->imgOff = off->GetComponent<engine::Image>();
    sw->imgOffNodeRect = Get<engine::RectTransform>(s.knob);
    // The knob's x at the two ends of its track, 70 units apart around the centre.
    sw->closePosX = -35.0f;
    sw->openPosX = 35.0f;
  }
  if (auto* gm = Get("btnGM_swift")) gm->SetActive(ProcessControl::I()->isVideoStickModel);
  DrawGMText();
}

void SettingUI::DrawSwitches(bool animated) {
  // HasInstance is asked before I(); with no level control the blindless switch is drawn as off.
  LevelControl* hub = LevelControl::HasInstance() ? LevelControl::I() : nullptr;
  // A volume counts as on from 0.01 upwards, so a float that is almost but not quite zero still
  // shows the switch as off.
  const bool on[] = {GlobalData::SoundGameVolume() >= 0.01f, GlobalData::MusicGameVolume() >= 0.01f,
                     GlobalData::Vibration() != 0, hub && hub->CurIsBlindlessModel()};
  for (size_t i = 0; i < std::size(kSwitches); ++i) {
    auto* off = Get(kSwitches[i].off);
    if (auto* sw = off ? off->GetComponent<GameFramework::SwfitNodeMono>() : nullptr) sw->RefreshSwift(on[i], animated);
  }
}

void SettingUI::RefreshRatio() {
  auto& three = LevelThreeRatioServices().Get();
  const CurProcessData& d = ProcessControl::I()->curProcessData;
  if (auto* row = Get("objThreeRatio")) row->SetActive(RatioSwitchesOn() && three.isUnlock());
  // The value is set without notifying, so drawing the service's ratio does not come back through
  // OnRatioSlider as if the player had moved the handle.
  if (d.isOpenThreeRatioInSet)
    if (auto* slider = Get<engine::Slider>("ThreeRatioSlider"))
      slider->SetValueWithoutNotify(static_cast<float>(three.CurRatio()));
}

void SettingUI::OnRatioSlider(float value) {
  // The cast drops the fraction: a slider value of 2.9 sets ratio 2 and shows "X2".
  const int ratio = static_cast<int>(value);
  LevelThreeRatioServices()->OpenThreeRatio(ratio);
  if (auto* t = Get<engine::Text>("texRatio")) t->SetText("X" + std::to_string(ratio));
}

void SettingUI::OnShowAnimOver() {
  NewSettingUI::OnShowAnimOver();
  // Sends the current ratio through the slider's own handler, which also writes the "X" label.
  // This runs before the listener is added and does not depend on the slider being moved.
  if (ProcessControl::I()->curProcessData.isOpenThreeRatioInSet) OnRatioSlider(LevelThreeRatioServices()->CurRatio());
  BindClick("btnBlindlessMode", &NewSettingUI::ClickBlind);
  // The listeners below hold the screen weakly: they do not keep it alive, and a call that comes
  // after it has gone does nothing.
  std::weak_ptr<GameFramework::BaseUI> weak = weak_from_this();
  if (auto* slider = Get<engine::Slider>("ThreeRatioSlider"))
    slider->onValueChanged.AddListener([weak](float v) {
      if (auto self = std::static_pointer_cast<SettingUI>(weak.lock())) self->OnRatioSlider(v);
    });
  if (auto* gm = Get<engine::Button>("btnGM_swift"))
    GameFramework::UIExtension::AddClick(gm, [weak] {
      if (auto self = std::static_pointer_cast<SettingUI>(weak.lock())) self->ClickGMSwift();
    });
}

// The switch shows and hides the tester's overlay; without one it does nothing.
void SettingUI::ClickGMSwift() {
  auto& debug = DebugServices().Get();
  if (!debug.OverlayExists()) return;
  debug.ShowOverlay(!debug.OverlayShown());
  // The label depends on the overlay's state, so it is redrawn after the toggle.
  DrawGMText();
}

void SettingUI::DrawGMText() {
  auto& debug = DebugServices().Get();
  // The label names what the next press will do: hide when the overlay exists and is shown, show
  // in the other cases, including when there is no overlay.
  if (auto* t = Get<engine::Text>("texGM_S")) t->SetText(debug.OverlayExists() && debug.OverlayShown() ? "隐藏GM" : "显示GM");
}

void SettingUI::SetInHomeMenu() {
  RaiseAboveHub();
  if (auto* home = Get("btnHome")) home->SetActive(!ProcessControl::I()->curProcessData.isRemoveHome);
  if (auto* exit = Get("btnExitGame")) exit->SetActive(false);
  // RefreshRatio sets this row's visibility afresh whenever it runs, so this only lasts until its
  // next call.
  if (auto* ratio = Get("objThreeRatio")) ratio->SetActive(false);
}

void SettingUI::SetInHomeUI() {
  for (const char* name : {"objThreeRatio", "objQuickPassLv", "btnHome", "btnExitGame"})
    if (auto* go = Get(name)) go->SetActive(false);
}

// The switches in one group, the buttons below them, the panel rising from
// the bottom as tall as both; the banner gives way when they would meet.
void SettingUI::Layout() {
  auto* body = RectOf(Get("obj"));
  auto* top = RectOf(Get("objTopSwift"));
  auto* btns = RectOf(Get("objBtn"));
  // All three rects are required before anything is resized, so the panel is never left half laid
  // out.
  if (!body || !top || !btns) return;
  const float topH = StackHeight(Get("objTopSwift"));
  top->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, topH);
  engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*top);
  const auto* topGroup = Get("objTopSwift")->GetComponent<engine::VerticalLayoutGroup>();
  // The buttons keep the same distance from the switches as the switches keep from each other;
  // without a group, or with a spacing of 0 or less, it is kItemGap.
  const float gap = topGroup && topGroup->spacing() > 0 ? topGroup->spacing() : kItemGap;
  if (auto* group = Get("objBtn")->GetComponent<engine::VerticalLayoutGroup>()) {
    auto p = group->padding();
    // The button group starts below the switches through its top padding, rounded because padding
    // is whole units. It has to be set before objBtn is measured: the panel height further down
    // adds hb but not topH, so the switches count only through this padding.
    p.top = static_cast<int>(std::lround(topH + gap));
    group->SetPadding(p);
  }
  const float hb = StackHeight(Get("objBtn"));
  btns->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, hb);
  engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*btns);
  // Neighbouring coloured buttons never share a colour.
  std::vector<engine::Image*> images;
  std::vector<int> colours;
  for (int i = 0; i < btns->childCount(); ++i) {
    auto& child = btns->GetChild(i)->gameObject();
    // Hidden children and children without a button are left out, so two buttons with a hidden one
    // between them count as neighbours.
    if (!child.activeSelf() || !child.GetComponent<engine::Button>()) continue;
    auto* image = child.GetComponent<engine::Image>();
    // images and colours grow together and share an index. A button without an image gets colour
    // 0, which RecolourButtons returns unchanged, so SetSprite is not reached with a null image.
    images.push_back(image);
    colours.push_back(ButtonColour(image));
  }
  const std::vector<int> recoloured = RecolourButtons(colours);
  for (size_t i = 0; i < images.size(); ++i)
    if (recoloured[i] != colours[i])
      GameFramework::UIExtension::SetSprite(images[i], kButtonLook + std::to_string(recoloured[i]), "PublickBtn");
  const float title = HeightOf(Get("imgTitle"));
  if (auto* bottom = RectOf(Get("objBottom")))
    bottom->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, hb + title + gap);
  const float h = hb + title + gap + HeightOf(Get("btnContinue")) + kBottomMargin;
  body->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, h);
  // The panel's foot on the screen's foot.
  const float screenH = HomeScreenSize::UIScreenHeight();
  // With centred anchor and pivot this puts the lower edge on the screen's foot: a panel 1200 high
  // on a 1920 screen gets y = -360, and -360 - 600 = -960 is half the screen below the centre.
  const float y = (h - screenH) * 0.5f;
  body->SetAnchoredPosition({body->anchoredPosition().x, y});
  const float banner = LevelControl::HasInstance() ? LevelControl::I()->bannerH : 0.0f;
  // In the same example 1200 + 360 leaves 360, so a bannerH above 360 hides the banner. Without a
  // level control the banner counts as 0 high.
  if (h + std::fabs(y) + banner > screenH) AdServices()->HideBanner();
}

}  // namespace Tolvane::UI::MainMenu
