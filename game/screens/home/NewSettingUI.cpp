/*
 * Runs the settings pop-up shared by the level, the home menu and the title home, with the
 * caller's placement argument deciding which rows and buttons it offers. Initialisation stores the
 * placement and lets the SDK decide which link buttons are active; the refresh then derives the
 * row visibility from those buttons, so binding has to come first. Opening over a level stops its
 * countdown and sizes the panel around the active rows, and the end of the show step attaches the
 * clicks and subscriptions. Clicks change the shared services and volumes first and then redraw
 * the switches from them, so the pop-up keeps no copy of the settings. Continuing restarts the
 * countdown, and closing drops the subscriptions and sets the banner for the screen underneath.
 */
#include "game/screens/home/NewSettingUI.h"

#include <algorithm>
#include <string>

#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/CLog.h"
#include "framework/GameFrameEntry.h"
#include "framework/UpdateManager.h"
#include "game/foundation/audio/AudioCtrl.h"
#include "game/foundation/config/FeatureTables.h"
#include "game/foundation/services/AccountServices.h"
#include "game/foundation/config/SwitchTables.h"
#include "game/foundation/data/GlobalData.h"
#include "game/foundation/data/UserDataPrefs.h"
#include "game/foundation/services/SdkSettingServices.h"
#include "game/foundation/services/SdkToolServices.h"
#include "game/foundation/util/LangSource.h"
#include "game/level/ILevelBoard.h"
#include "game/level/LevelControl.h"
#include "game/level/modes/EndlessLevelFactory.h"
#include "game/level/modes/LipstickLevelControl.h"
#include "game/foundation/services/RewardServices.h"
#include "game/level/services/LevelThreeRatioServices.h"
#include "game/board/core/LevelDataRecoder.h"
#include "game/screens/home/FirstScreen.h"
#include "game/screens/home/GuideControl.h"
#include "game/screens/home/HomeMenuUICtrl.h"
#include "game/foundation/services/PuzzleServices.h"
#include "game/screens/home/NHomeMenuUICtrl.h"
#include "game/screens/level/LevelPopServices.h"
#include "game/foundation/services/AdServices.h"
#include "game/screens/level/PlayBoard.h"
#include "game/screens/level/settle/SettleLook.h"
#include "game/startup/process/ProcessControl.h"
#include "ui/core/UIModule.h"
#include "ui/core/UtilityHelper.h"
#include "ui/input/UIExtension.h"
#include "ui/lang/LangComponents.h"
#include "ui/widgets/SwfitNodeMono.h"

namespace Tolvane::UI::MainMenu {

using GameFramework::GlobalData;
using GameFramework::UIExtension;

namespace {
constexpr int kClickSound = 1101;
// The switch group's top gap: in a level without the ratio or quick-pass row
// the few switches sit lower in the panel.
constexpr int kGapNarrow = 38;
constexpr int kGapWide = 110;
// The panel around the groups: the title band above, the margin below the buttons.
constexpr float kTitleBand = 90.0f;
// Added between the last switch or link group and the buttons, even when no button shows.
constexpr float kButtonsGap = 20.0f;
// Used twice in Layout: as the button group's offset from the bottom and as the matching share of
// the panel height, so the two stay in step.
constexpr float kBottomMargin = 40.0f;

// Full on goes off, off goes full on; a value in between is left alone.
float Toggled(float v) {
  // With these margins 0.995 counts as full on and gives 0, and 0.005 counts as off and gives 1. A
  // value such as 0.5 comes back unchanged, which is how ClickSound notices that there is nothing
  // to switch.
  if (v > 0.99f) return 0.0f;
  if (v < 0.01f) return 1.0f;
  return v;
}

// The link rows and the row each one follows.
struct LinkRow {
  const char* row;
  const char* button;
};
// Refresh shows a row exactly while its button is active. Two rows share btnRevoPrivacy and
// therefore appear and vanish together.
constexpr LinkRow kLinkRows[] = {
    {"objFeedback", "btnFeedback"},     {"objGDPR", "btnGDPR"},
    {"objPricy", "btnPricy"},           {"objShare", "btnShare"},
    {"objUserPro", "btnUserPro"},       {"objRevoPrivacy", "btnRevoPrivacy"},
    {"objSetPrivacy", "btnRevoPrivacy"}, {"objMoreSetting", "btnMoreSetting"},
};

// Takes null and gives null, also for a transform that is not a RectTransform, so callers can pass
// a lookup straight in and test only the result.
engine::RectTransform* RectOf(engine::GameObject* go) {
  return go ? dynamic_cast<engine::RectTransform*>(&go->transform()) : nullptr;
}

// Asks for the instance before fetching it; callers must handle null, which means no level control
// exists.
LevelControl* Hub() { return LevelControl::HasInstance() ? LevelControl::I() : nullptr; }
}  // namespace

// Works the height out from the active direct children and the group's layout component, so hidden
// rows take no room. For a vertical group with three rows of 100, padding 10 above and below and
// spacing 5, it gives 300 + 20 + 10 = 330. Without a layout component the result is the plain sum
// of the heights.
float NewSettingUI::StackHeight(engine::GameObject* group) {
  auto* rect = RectOf(group);
  if (!rect) return 0;
  float h = 0, tallest = 0;
  int shown = 0;
  for (int i = 0; i < rect->childCount(); ++i) {
    auto* child = dynamic_cast<engine::RectTransform*>(rect->GetChild(i));
    if (!child || !child->gameObject().activeSelf()) continue;
    h += child->rect().height;
    tallest = std::max(tallest, child->rect().height);
    ++shown;
  }
  // An empty group is 0 high, padding included, so Layout puts the next group in the same place.
  // This also keeps the grid branch from dividing by a column count of 0.
  if (shown == 0) return 0;
  // A row is as tall as its tallest child; a grid as its rows of cells.
  if (auto* row = group->GetComponent<engine::HorizontalLayoutGroup>())
    return tallest + static_cast<float>(row->padding().vertical());
  if (auto* grid = group->GetComponent<engine::GridLayoutGroup>()) {
    // Only a fixed column count splits the cells into several rows; with another constraint all
    // shown cells are counted as one row. A fixed count below 1 is raised to 1 because it is the
    // divisor below.
    const int columns = grid->constraint == engine::GridLayoutGroup::Constraint::FixedColumnCount
                            ? std::max(1, grid->constraintCount)
                            : shown;
    // Rounds up, so a partly filled last row counts in full: 5 cells in 2 columns give (5 + 2 - 1)
    // / 2 = 3 rows.
    const int rows = (shown + columns - 1) / columns;
    return static_cast<float>(rows) * grid->cellSize.y + static_cast<float>(rows - 1) * grid->spacing.y +
           static_cast<float>(grid->padding().vertical());
  }
  if (auto* v = group->GetComponent<engine::VerticalLayoutGroup>()) {
    h += static_cast<float>(v->padding().vertical());
    if (shown > 1) h += v->spacing() * static_cast<float>(shown - 1);
  }
  return h;
}

NewSettingUI::NewSettingUI() {
  UINode = GameFramework::EUINode::UIAlert;
  OpenAnim = CloseAnim = GameFramework::EUIAnim::None;
  // Kept as a member because StopListening must hand the dispatcher the same handler that was
  // added.
  quickPassHandler_ = GameFramework::MsgDispatcher::EventHandler::Bind(this, &NewSettingUI::OnRefreshQuickPassSwift);
}

// Covers a pop-up destroyed without passing through CloseBefore; after a normal close the flags
// make this a no-op.
NewSettingUI::~NewSettingUI() { StopListening(); }

void NewSettingUI::InitializeComponent() {
  SliceBorderedImages(gameObject());
  // The first open argument must be the placement as an int. Refresh, OnMask and CloseBefore all
  // branch on it, so it is read before anything else is set up.
  placement = static_cast<UI_Name>(GetArg<int>(0));
  obj = Get("obj");
  if (auto* slider = Get<engine::Slider>("ThreeRatioSlider")) slider->SetFillRect(Get<engine::RectTransform>("imgRatioFill"));
  // The quick-pass switch: the off image over the track, the knob sliding between its ends.
  if (auto* off = Get("imgQuickPassLvOff")) {
    auto* sw = off->GetComponent<GameFramework::SwfitNodeMono>();
    // Added only when the object has none, so initialising again does not stack a second
    // component.
    if (!sw) sw = off->AddComponent<GameFramework::SwfitNodeMono>();
    sw->imgOff = off->GetComponent<engine::Image>();
    sw->imgOffNodeRect = Get<engine::RectTransform>("imgQuickPassLvKnob");
    sw->closePosX = -35.0f;
    sw->openPosX = 35.0f;
  }
  BindLinks();
  // The exit button reads as the process configuration names it.
  if (const auto* cfg = ProcessControl::I()->curDyProcessConfig; cfg && !cfg->exitBtnNameKey.empty())
    if (auto* label = Get("texExitGame"))
      if (auto* lang = label->GetComponent<GameFramework::UILangText>()) {
        // In some level modes SetInMainFunUI later replaces this label with its own key.
        lang->key = cfg->exitBtnNameKey;
        lang->SetValue(ProcessControl::I()->exitGameBtnNameInSet());
      }
  if (PuzzleServices().IsInstalled()) PuzzleServices()->SetH5Guiding(false);
}

void NewSettingUI::Awake() { UtilityPopUIBase::Awake(); }

// The platform links show only while their SDK function is open; the more-settings
// page only in a release build that the platform offers it in.
void NewSettingUI::BindLinks() {
  auto& sdk = SdkSettingServices().Get();
  const struct {
    const char* button;
    SettingSdkFunction function;
  } links[] = {{"btnGDPR", SettingSdkFunction::GDPRUser},
               {"btnShare", SettingSdkFunction::ShowShare},
               {"btnFeedback", SettingSdkFunction::ShowFeedback},
               {"btnPricy", SettingSdkFunction::ShowPolicy},
               {"btnUserPro", SettingSdkFunction::ShowUserProtocol}};
  // A button the layout lacks is skipped. Whatever active state the binding leaves on a button is
  // what Refresh copies to its row.
  for (const auto& l : links)
    if (auto* b = Get<engine::Button>(l.button)) sdk.BindFunctionBtn(l.function, b);
  if (auto* more = Get("btnMoreSetting")) {
    bool shown = false;
    // The platform is asked only in a release build; otherwise the button is simply hidden.
    if (GlobalData::IsReleaseVersion()) {
      shown = sdk.IsShowMoreSettingStatic();
      GameFramework::CLog::Log(std::string("更多设置：SDKToolManager.Instance.IsShowMoreSettingStatic()：") +
                               (shown ? "True" : "False"));
    }
    more->SetActive(shown);
  }
  ProcessControl* pc = ProcessControl::I();
  const int channel = pc->channelInfo.first;
  if (auto* recall = Get<engine::Button>("btnRevoPrivacy")) {
    // Both conditions are needed. When either fails the button is hidden, and through kLinkRows
    // both of its rows go with it.
    if (channel == 3 && pc->isUseApplicationGame)
      sdk.BindFunctionBtn(SettingSdkFunction::PrivacyRecall, recall);
    else
      recall->gameObject().SetActive(false);
  }
  // An online run offers its own log-off screen.
  const bool canLogOff = channel == 4 || AccountLogOff();
  // The log-off button and its row are set here with the same answer, because kLinkRows has no
  // entry for them.
  if (auto* logout = Opt("btnAccountLogout")) logout->SetActive(canLogOff);
  if (auto* row = Opt("objAccountLogout")) row->SetActive(canLogOff);
}

// Sets the rows that depend on the configuration first and then lets the placement step hide what
// its screen must not show. Reversing the two would bring hidden rows back.
void NewSettingUI::Refresh() {
  const CurProcessData& d = ProcessControl::I()->curProcessData;
  // Reads the button's own active flag, so a row hidden by an earlier refresh does not count
  // against its button and can show again.
  for (const auto& l : kLinkRows)
    if (auto* row = Get(l.row)) row->SetActive(Get(l.button) && Get(l.button)->activeSelf());
  if (auto* wx = Opt("objPricy_WX")) wx->SetActive(false);

  RefreshRatio();
  if (auto* music = Get("objMusic")) music->SetActive(d.isAddMusicCtrl);
  if (auto* row = Get("objQuickPassLv")) {
    // Hidden first, so the row stays away when there is no level control or the feature is still
    // locked; only an unlocked feature lets the process switch decide.
    row->SetActive(false);
    if (Hub() && Hub()->IsAlreadyUnlockPassLv()) {
      row->SetActive(d.openQuickPassLv);
      DrawQuickPass(false);
    }
  }
  if (auto* row = Get("objBlindlessMode")) row->SetActive(ProcessControl::I()->isOpenBlindlessModel);

  auto* switches = Opt("objSwiht_Ver");
  auto* group = switches ? switches->GetComponent<engine::VerticalLayoutGroup>() : nullptr;
  // Changes only the top of a copied padding and writes it back, leaving the other sides alone.
  // Without the group it does nothing.
  auto setGap = [group](int top) {
    if (!group) return;
    auto p = group->padding();
    p.top = top;
    group->SetPadding(p);
  };
  // There is no default branch: with another placement value the gap and the rows stay as the
  // steps above left them.
  switch (placement) {
    case UI_Name::HomeMenuUI:
      setGap(kGapNarrow);
      SetInHomeMenu();
      break;
    case UI_Name::MainFun_2UI: {
      // Reads the flags that RefreshRatio and the quick-pass step above have just set, so it must
      // stay after them. One visible row is enough for the gap of 38; with both hidden the gap is
      // 110.
      const bool shown = (Opt("btnThreeRatio") && Opt("btnThreeRatio")->activeSelf()) ||
                         (Get("objQuickPassLv") && Get("objQuickPassLv")->activeSelf());
      setGap(shown ? kGapNarrow : kGapWide);
      SetInMainFunUI();
      break;
    }
    case UI_Name::HomeUI:
      SetInHomeUI();
      setGap(kGapNarrow);
      break;
  }
  DrawSwitches();
}

void NewSettingUI::RefreshRatio() {
  auto& three = LevelThreeRatioServices().Get();
  // Applies the current ratio to the service again and redraws it even if the button is about to
  // be hidden.
  SetThreeRatio(three.CurRatio());
  if (auto* ratio = Opt("btnThreeRatio")) {
    // Needs both process switches and the unlock; any one missing hides the button.
    ratio->SetActive(RatioSwitchesOn() && three.isUnlock());
    if (auto* slider = Get<engine::Slider>("ThreeRatioSlider"))
      slider->SetValueWithoutNotify(static_cast<float>(three.CurRatio()));
  }
}

// Relies on a level control being present, as it fetches it without the check Hub makes.
void NewSettingUI::SetInMainFunUI() {
  using M = LevelModelType;
  const M mode = LevelControl::I()->CurLevelModelType();
  if (mode == M::OnlineTimeLevel || mode == M::TrophyChallLevel || mode == M::StickLevel || mode == M::LipstickLevel ||
      mode == M::SpuzzleLevel)
    SetExitLabel("TrophyGBack_btn");
  // The instance is tested first, so no lipstick control is fetched where none exists.
  const bool lipstickRun = LipstickLevelControl::HasInstance() && LipstickLevelControl::I()->isInModelState;
  if (auto* exit = Get("btnExitGame")) exit->SetActive(!lipstickRun);
  auto& endless = EndlessLevelFactory::Instance();
  // Replay is offered only inside an endless run of the NoLimit kind; being in another endless
  // kind is not enough.
  const bool noLimitRun =
      endless.isInModelState() && endless.curEndlessType() == static_cast<int>(CurEndlessType::NoLimit);
  if (auto* replay = Get("btnReplay")) replay->SetActive(noLimitRun);
  // Takes back the link rows that Refresh has just shown, since a level offers none of them.
  for (const char* name : {"btnHome", "objFeedback", "objShare", "objPricy", "objUserPro", "objGDPR", "objPricy_WX",
                           "objRevoPrivacy", "objSetPrivacy", "objMoreSetting", "objAccountLogout"})
    if (auto* go = Opt(name)) go->SetActive(false);
}

// Gives the pop-up its own sorted canvas. Such a canvas needs its own raycaster for its buttons to
// receive clicks, hence the last step. Components already present are reused, so repeated
// refreshes add nothing.
void NewSettingUI::RaiseAboveHub() {
  auto* canvas = gameObject()->GetComponent<engine::Canvas>();
  if (!canvas) canvas = gameObject()->AddComponent<engine::Canvas>();
  canvas->SetOverrideSorting(true);
  canvas->SetSortingLayerName("UIPopup");
  canvas->SetSortingOrder(100);
  if (!gameObject()->GetComponent<engine::GraphicRaycaster>()) gameObject()->AddComponent<engine::GraphicRaycaster>();
}

void NewSettingUI::SetInHomeMenu() {
  RaiseAboveHub();
  if (auto* home = Get("btnHome")) home->SetActive(!ProcessControl::I()->curProcessData.isRemoveHome);
  for (const char* name : {"btnExitGame", "btnReplay"})
    if (auto* go = Get(name)) go->SetActive(false);
}

// Hides the ratio and quick-pass rows too, even if Refresh found them unlocked.
void NewSettingUI::SetInHomeUI() {
  for (const char* name : {"btnThreeRatio", "objQuickPassLv", "btnHome", "btnExitGame", "btnReplay"})
    if (auto* go = Get(name)) go->SetActive(false);
}

void NewSettingUI::SetExitLabel(const std::string& key) {
  if (auto* label = Get("texExitGame"))
    if (auto* lang = label->GetComponent<GameFramework::UILangText>()) lang->SetKey(key);
}

bool NewSettingUI::RatioSwitchesOn() {
  const CurProcessData& d = ProcessControl::I()->curProcessData;
  return d.isOpenThreeRatioCtrl && d.isOpenThreeRatioInSet;
}

// Goes by the screens that are open, not by the placement. OpenLater and ContinueStep both use it,
// so stopping and restarting the countdown follow the same test. Without a UI module the answer is
// no.
bool NewSettingUI::InLevelScreenOpen() {
  auto* ui = UtilityHelper::UIModule();
  return ui && (ui->GetUI("MainFunUI") || ui->GetUI("MainFun_StickModelUI"));
}

// The one place that changes the ratio, keeping service, slider and text together. The slider is
// set without notifying, so its change listeners are not triggered by the redraw.
void NewSettingUI::SetThreeRatio(int ratio) {
  LevelThreeRatioServices()->OpenThreeRatio(ratio);
  if (auto* slider = Get<engine::Slider>("ThreeRatioSlider")) slider->SetValueWithoutNotify(static_cast<float>(ratio));
  if (auto* t = Get<engine::Text>("texRatio")) t->SetText("X" + std::to_string(ratio));
}

void NewSettingUI::ClickThreeRatio() {
  int next = LevelThreeRatioServices()->CurRatio() + 1;
  // Clicks cycle through 1, 2 and 3 and back: at 3 the next value would be 4 and wraps to 1.
  if (next > 3) next = 1;
  SetThreeRatio(next);
}

// Redraws from the stored values, so it must run after a change. The 0.01 limit matches Toggled: a
// volume of 0.5 shows as on. Vibration is on only at exactly 1, and without a level control the
// blind switch shows as off.
void NewSettingUI::DrawSwitches(bool) {
  if (auto* off = Get("imgSoundOff")) off->SetActive(GlobalData::SoundGameVolume() < 0.01f);
  if (auto* off = Get("imgMusicOff")) off->SetActive(GlobalData::MusicGameVolume() < 0.01f);
  if (auto* off = Get("imgVibraOff")) off->SetActive(GlobalData::Vibration() != 1);
  if (auto* off = Get("imgBlindOff")) off->SetActive(!(Hub() && Hub()->CurIsBlindlessModel()));
}

void NewSettingUI::DrawQuickPass(bool animated) {
  auto* off = Get("imgQuickPassLvOff");
  auto* sw = off ? off->GetComponent<GameFramework::SwfitNodeMono>() : nullptr;
  if (sw) sw->RefreshSwift(LevelPopServices()->IsOpenQuickPassLv(), animated);
}

void NewSettingUI::OpenLater() {
  UtilityPopUIBase::OpenLater();
  // Over a level the game and its countdown stand still until the player continues.
  if (InLevelScreenOpen()) {
    AdServices()->ReportLevelPause();
    // ContinueStep starts the countdown again from the count the level control holds.
    LevelControl::I()->StopTimeLevelCount();
  }
  // Measures the active rows, so a row shown or hidden after this needs another layout pass.
  Layout();
}

// The switch, link and button groups stacked under the title, the panel as tall as what shows.
void NewSettingUI::Layout() {
  auto* body = RectOf(Get("obj"));
  if (!body) return;
  // Runs downwards from the panel's top, which is why it is negated for the anchored position.
  // With groups 200, 0, 100 and 0 high they sit at -90, -290, -290 and -390, and the sum ends at
  // 390. With buttons 120 high the panel becomes 390 + 20 + 120 + 40 = 570.
  float y = kTitleBand;
  for (const char* name : {"objSwiht_Ver", "objSwiht_Grid", "objSwift_Hor", "objDownSwiht_Ver"}) {
    auto* group = Get(name);
    auto* rect = RectOf(group);
    if (!rect) continue;
    const float h = StackHeight(group);
    rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, h);
    rect->SetAnchoredPosition({rect->anchoredPosition().x, -y});
    // Rebuilt at once so the children take their places for the new size now, not at a later
    // layout pass.
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
    y += h;
  }
  float buttons = 0;
  if (auto* btns = Get("objBtn"); auto* rect = RectOf(btns)) {
    buttons = StackHeight(btns);
    rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, buttons);
    // The buttons are placed up from the bottom, unlike the groups above, so the panel's final
    // height need not be known yet.
    rect->SetAnchoredPosition({rect->anchoredPosition().x, kBottomMargin});
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
  }
  body->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, y + kButtonsGap + buttons + kBottomMargin);
}

void NewSettingUI::OnShowAnimOver() {
  UtilityPopUIBase::OnShowAnimOver();
  // Stands before the guard and so runs at each call, while the binding below happens once.
  if (RatioSwitchesOn()) SetThreeRatio(LevelThreeRatioServices()->CurRatio());
  // A second pass would attach each handler again, and one click would then flip a switch twice.
  if (bound_) return;
  bound_ = true;
  auto bind = [this](const char* name, void (NewSettingUI::*act)()) { BindClick(name, act); };
  bind("btnContinue", &NewSettingUI::OnContinue);
  bind("imgMask", &NewSettingUI::OnMask);
  bind("btnSoundSwift", &NewSettingUI::ClickSound);
  bind("btnMusicSwift", &NewSettingUI::ClickMusic);
  bind("btnVibraSwift", &NewSettingUI::ClickVibration);
  bind("btnBlindSwift", &NewSettingUI::ClickBlind);
  bind("btnQuickPassLv", &NewSettingUI::ClickQuickPass);
  bind("btnQuickPassLvIntro", &NewSettingUI::ClickQuickPassIntro);
  bind("btnThreeRatio", &NewSettingUI::ClickThreeRatio);
  // Drops handlers already on the button, so that OnHome is the only one added here that answers
  // it.
  if (auto* home = Get<engine::Button>("btnHome")) home->onClick.RemoveAllListeners();
  bind("btnHome", &NewSettingUI::OnHome);
  bind("btnExitGame", &NewSettingUI::OnExitGame);
  // This button carries two handlers: this one restarts the countdown and closes the pop-up, the
  // next one restarts the endless run. The second captures nothing and so does not depend on the
  // pop-up still being there.
  bind("btnReplay", &NewSettingUI::ContinueStep);
  if (auto* replay = Get<engine::Button>("btnReplay"))
    UIExtension::AddClick(replay, [] { EndlessLevelFactory::Instance().RestartModel(); });
  // The platform pages come from the SDK's own actions; these add the sound and the log.
  auto logged = [&](const char* name, const char* line) {
    // Only the text pointer is captured, by value. The callers below pass string literals, so it
    // stays valid long after this method returns.
    if (auto* b = Get<engine::Button>(name))
      UIExtension::AddClick(b, [line] {
        AudioCtrl::Instance().PlayAudio(kClickSound);
        GameFramework::CLog::Log(line);
      });
  };
  logged("btnGDPR", "点击了GDPR");
  logged("btnFeedback", "点击了反馈");
  logged("btnPricy", "点击了隐私");
  logged("btnUserPro", "点击了用户协议");
  logged("btnRevoPrivacy", "点击了撤回隐私设置");
  bind("btnShare", &NewSettingUI::OnShare);
  bind("btnSetPrivacy", &NewSettingUI::OnSetPrivacy);
  bind("btnMoreSetting", &NewSettingUI::OnMoreSetting);
  bind("btnAccountLogout", &NewSettingUI::OnAccountLogout);

  // The callback does not capture the pop-up, so it cannot reach a destroyed one. The id is kept
  // for taking it out again.
  logOffId_ = SdkSettingServices()->AddSDKLoginOutUserOver([] {
    SdkSettingServices()->DoAccountLoginOffSuccessStatic();
    GameFramework::CLog::Log("loginCallback:成功注销界面！！！");
  });
  logOffSubscribed_ = true;
  GameFramework::MsgDispatcher::AddEventListener("RefreshQuickPassSwift", quickPassHandler_);
  listening_ = true;
}

// Looks in the object list before fetching, for names that not every layout has to contain; a
// missing one gives null.
engine::GameObject* NewSettingUI::Opt(const std::string& name) const {
  return objectList().count(name) ? Get(name) : nullptr;
}

void NewSettingUI::BindClick(const char* name, void (NewSettingUI::*act)()) {
  // The handler holds only a weak reference, so it does not keep the pop-up alive and does nothing
  // once it is gone. While a click runs, the locked pointer keeps the object alive, which matters
  // because several actions close the pop-up midway.
  std::weak_ptr<GameFramework::BaseUI> weak = weak_from_this();
  auto* go = Opt(name);
  if (auto* b = go ? go->GetComponent<engine::Button>() : nullptr)
    UIExtension::AddClick(b, [weak, act] {
      if (auto self = std::static_pointer_cast<NewSettingUI>(weak.lock())) (self.get()->*act)();
    });
}

void NewSettingUI::OnRefreshQuickPassSwift(const GameFramework::ArgList&) { DrawQuickPass(false); }

void NewSettingUI::StopListening() {
  // Each flag is cleared after use, so calling this from both CloseBefore and the destructor
  // removes each subscription once.
  if (listening_) GameFramework::MsgDispatcher::RemoveEventListener("RefreshQuickPassSwift", quickPassHandler_);
  listening_ = false;
  // The service is checked first because it may already be gone when the destructor gets here.
  if (logOffSubscribed_ && SdkSettingServices().IsInstalled()) SdkSettingServices()->RemoveSDKLoginOutUserOver(logOffId_);
  logOffSubscribed_ = false;
}

void NewSettingUI::CloseBefore() {
  UtilityPopUIBase::CloseBefore();
  StopListening();
  if (placement == UI_Name::MainFun_2UI)
    AdServices()->ShowBanner();
  else
    AdServices()->HideBanner();
  // Both home controllers get the call, as nothing here checks which home is in use.
  if (placement == UI_Name::HomeMenuUI) {
    HomeMenuUICtrl::Instance().ShowPopUI();
    NHomeMenuUICtrl::Instance().ShowPopUI();
  }
}

void NewSettingUI::ClickSound() {
  ProcessControl* pc = ProcessControl::I();
  const float before = GlobalData::SoundGameVolume();
  const float v = Toggled(before);
  // A volume in between is not a switch position: nothing is set, the music keeps its own.
  if (v != before) {
    pc->SetSoundGameVolume(v);
    // Without a separate music switch the sound switch drives both: going from 1 to 0 silences the
    // music as well.
    if (!pc->curProcessData.isAddMusicCtrl) pc->SetMusicGameVolume(v);
  }
  GameFramework::CLog::Log("GlobalData.SoundGameVolume:" + std::to_string(GlobalData::SoundGameVolume()));
  DrawSwitches(true);
  // Played after the change, so the click already follows the new volume and is heard when sound
  // is switched on.
  AudioCtrl::Instance().PlayAudio(kClickSound);
  GameFramework::UserDataPrefs::OnSave();
}

void NewSettingUI::ClickMusic() {
  AudioCtrl::Instance().PlayAudio(kClickSound);
  // An in-between volume comes back from Toggled unchanged and is merely set again.
  ProcessControl::I()->SetMusicGameVolume(Toggled(GlobalData::MusicGameVolume()));
  DrawSwitches(true);
  GameFramework::UserDataPrefs::OnSave();
}

void NewSettingUI::ClickVibration() {
  AudioCtrl::Instance().PlayAudio(kClickSound);
  // Any stored value other than 1 counts as off and turns to 1, the same reading DrawSwitches
  // uses.
  ProcessControl::I()->SetVibration(GlobalData::Vibration() == 1 ? 0 : 1);
  DrawSwitches(true);
  GameFramework::UserDataPrefs::OnSave();
}

void NewSettingUI::ClickBlind() {
  AudioCtrl::Instance().PlayAudio(kClickSound);
  // Without a level control nothing flips, but the board refresh and the redraw still run.
  if (auto* hub = Hub()) hub->SetCurIsBlindlessModel(!hub->CurIsBlindlessModel());
  PlayBoard::RefreshBlindlessModel();
  DrawSwitches(true);
}

// Switching off ends a running quick pass; switching on puts a lifted tube back,
// as the quick-pass pop-up does.
void NewSettingUI::ClickQuickPass() {
  AudioCtrl::Instance().PlayAudio(kClickSound);
  auto& play = LevelPopServices().Get();
  const bool on = !play.IsOpenQuickPassLv();
  // Stored before the redraw, because DrawQuickPass reads the switch position back from the
  // service.
  play.SetIsOpenQuickPassLv(on);
  if (on)
    play.PutBackLiftedTube();
  else
    play.StopQuickPass();
  DrawQuickPass(true);
}

void NewSettingUI::ClickQuickPassIntro() {
  AudioCtrl::Instance().PlayAudio(kClickSound);
  if (auto* ui = UtilityHelper::UIModule()) ui->Open("Tolvane.UI.MainMenu", "QuickPassPopUI", {false});
}

// The counterpart of OpenLater: reports the continue and restarts the countdown from its held
// count, but only if a level screen is open. The pop-up closes in either case.
void NewSettingUI::ContinueStep() {
  if (InLevelScreenOpen()) {
    AdServices()->ReportLevelContinue(true);
    LevelControl* level = LevelControl::I();
    level->StartTimeLevelCount(level->curTimeLevelCount);
  }
  CloseSelf();
}

void NewSettingUI::OnMask() {
  // Closes the pop-up before the check below. The placement is still readable then, because the
  // click handler holds the object until it returns.
  ContinueStep();
  // In a level with quick pass on, the board may already be one mixed tube from done.
  if (placement == UI_Name::MainFun_2UI && LevelPopServices()->IsOpenQuickPassLv())
    if (auto* hub = Hub(); hub && hub->board) hub->board->Recoder().CheckCanPassLevelCom();
}

void NewSettingUI::OnContinue() {
  AudioCtrl::Instance().PlayAudio(kClickSound);
  OnMask();
}

void NewSettingUI::OnExitGame() {
  AudioCtrl::Instance().PlayAudio(kClickSound);
  LevelControl* level = LevelControl::I();
  // Applies only to a normal-mode level that is also the highest reached: with a maximum of 20,
  // leaving level 20 counts and leaving level 12 does not.
  if (level->CurLevelIndex() == level->CurMaxLevelIndex() && level->CurLevelModelType() == LevelModelType::NormalModel)
    RewardServices()->AddSpecialGiftReplay();
  level->SetIsOncePassLv(false);
  AdServices()->HideBanner();
  AdServices()->ReportGameQuit();
  level->ExitModel(true, false, false);
  // A guide is ended only if one is active; its target type comes from the configuration, so that
  // must be tested first.
  if (auto* guide = GuideControl::I(); guide->curGuideConfig) guide->GuideOver(guide->curGuideConfig->GuideTargetType, false);
  CloseSelf();
}

void NewSettingUI::OnHome() {
  AudioCtrl::Instance().PlayAudio(kClickSound);
  AdServices()->HideBanner();
  AdServices()->ReportGameQuit();
  SdkToolServices()->StartGameModel(0);  // no game mode
  // Routines are stopped before the screens close, so none goes on working with a screen that is
  // being taken down.
  GameFramework::UpdateManager::StopAllRoutines();
  auto* ui = GameFramework::GameFrameEntry::HaveModule<GameFramework::UIModule>();
  if (ui) ui->CloseAllNow();
  // The title is opened only when no HomeUI is found after the closing, which avoids a second one.
  // Without a UI module it is opened directly.
  if (!ui || !ui->GetUI("HomeUI")) FirstScreen::OpenTitle();
}

void NewSettingUI::OnShare() {
  AudioCtrl::Instance().PlayAudio(kClickSound);
  GameFramework::CLog::Log("点击了分享");
  SdkSettingServices()->ShowShareApp(0, LangSource::Get("SettingUI_Share"), LangSource::Get("ShareContent_Tip"));
}

void NewSettingUI::OnSetPrivacy() {
  AudioCtrl::Instance().PlayAudio(kClickSound);
  GameFramework::CLog::Log("点击了隐私设置");
  SdkSettingServices()->JumpToPermissionSettingStatic();
}

void NewSettingUI::OnMoreSetting() {
  AudioCtrl::Instance().PlayAudio(kClickSound);
  GameFramework::CLog::Log("更多设置：点击按钮StartSettingStatic_M");
  SdkSettingServices()->StartSettingStatic("更多设置");
}

void NewSettingUI::OnAccountLogout() {
  AudioCtrl::Instance().PlayAudio(kClickSound);
  // The game's own log-off screen takes precedence. BindLinks also shows the button on channel 4
  // without that screen; the click then goes to the SDK, whose result arrives at the callback
  // added in OnShowAnimOver.
  if (AccountLogOff()) {
    GameFramework::AccountLogOffServices()->OpenLogOff();
    return;
  }
  GameFramework::CLog::Log("点击账号注销：DoAccountLoginOffStatic");
  SdkSettingServices()->DoAccountLoginOffStatic();
}

bool NewSettingUI::AccountLogOff() {
  auto& seam = GameFramework::AccountLogOffServices();
  // The installed test must come first, since the service is used only if it is there.
  return seam.IsInstalled() && seam->CanLogOff();
}

}  // namespace Tolvane::UI::MainMenu
