// Screens through the UI module: layers, window orders, one load per class,
// closing while the layout loads, and the open sequence.

#include <any>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/UpdateManager.h"
#include "tests/ui/UiTestFixture.h"
#include "ui/core/ScreenFitting.h"
#include "tests/ui/core/FakeUILoader.h"
#include "framework/services/TestResets.h"

namespace Tolvane::UI::Test {

// Screens that note what the module did to them.
struct Notes {
  std::vector<std::string> calls;
};
inline Notes& N() {
  static Notes n;
  return n;
}

// The screens' hooks and the fixture's event listeners append to the same list, so one vector
// comparison checks hooks and events against each other in order.
class WinA : public GameFramework::BaseUI {
 public:
  void OpenLater() override { N().calls.push_back(ClassName() + ":later"); }
  void CloseBefore() override { N().calls.push_back(ClassName() + ":closeBefore"); }
  void Refresh() override { N().calls.push_back(ClassName() + ":refresh"); }
};
class WinB : public WinA {};
class WinC : public WinA {};
class WinD : public WinA {};
class MissingScreen : public WinA {};  // no layout
class TipScreen : public WinA {
 public:
  TipScreen() { UINode = GameFramework::EUINode::UITip; }
};
class LoadingScreen : public WinA {
 public:
  LoadingScreen() { EnableLoading = true; }
};
class StoryScreen : public WinA {
 public:
  // kRoot has no node of this name, so the screen goes down the fallback path to the canvas.
  StoryScreen() { UINode = GameFramework::EUINode::UIStory; }
};

}  // namespace Tolvane::UI::Test

namespace uitest {
namespace {

using namespace Tolvane::UI::Test;

// The tests lean on details here: UITip carries its own sorting canvas, UIStory is absent, and
// Loading starts inactive, so an active cover shows that the module turned it on.
const char* kRoot = R"({"name": "UIRoot", "rect": "stretch", "children": [
  {"name": "UIMain", "rect": "stretch"}, {"name": "UIWindow", "rect": "stretch"}, {"name": "UIPopup", "rect": "stretch"},
  {"name": "UITip", "rect": "stretch", "components": [{"type": "Canvas", "overrideSorting": true, "sortingOrder": 3000}]},
  {"name": "UIAlert", "rect": "stretch"}, {"name": "UIMessage", "rect": "stretch"},
  {"name": "Loading", "rect": "stretch", "active": false}]})";

// Both outlet names point at the one Label node, but Label enters it as a game object and Btn as
// its Text component. Only the first gives Get an object.
std::string Layout(const std::string& name) {
  return R"({"name": ")" + name + R"(", "rect": "stretch", "components": [{"type": "Image"},
    {"type": "UIOutlet", "Names": ["Label", "Btn"], "Objects": ["Label", {"path": "Label", "component": "Text"}]}],
    "children": [{"name": "Label", "rect": "center", "components": [{"type": "Text", "text": "x"}]}]})";
}

class UiScreenTest : public UifwTest {
 protected:
  // Order matters: the loader is in place before the module asks for its root, and the listeners
  // before a screen can open. Deliver then answers the root's load, which lets Initialize report
  // back through ready.
  void SetUp() override {
    UifwTest::SetUp();
    N().calls.clear();
    FakeUILoader::Add(*s, "UI/UIRoot", kRoot);
    for (const char* n : {"WinA", "WinB", "WinC", "WinD", "TipScreen", "StoryScreen", "LoadingScreen"})
      FakeUILoader::Add(*s, std::string("UI/Test/") + n, Layout(n));
    UIAssets::Install(std::make_unique<FakeUILoader>(s));
    for (const char* e : {"OpenUI", "CloseUI", "GF_VisibleUI"}) {
      std::string name = e;
      // The name is captured by value because the loop's string is gone by the time an event
      // arrives. any_cast throws unless the type matches exactly, so senders must pass a BaseUI*
      // first, and a bool when there is a second argument.
      MsgDispatcher::AddEventListener(name, [name](const ArgList& a) {
        std::string what = name + ":" + static_cast<BaseUI*>(std::any_cast<BaseUI*>(a[0]))->ClassName();
        if (a.size() > 1) what += std::any_cast<bool>(a[1]) ? "(true)" : "(false)";
        N().calls.push_back(what);
      });
    }
    canvas = MakeCanvas();
    auto* m = GameFrameEntry::GetModule<UIModule>();
    GameFrameEntry::Initialize(m, [this] { ready = true; });
    FakeUILoader::Deliver(*s);
    ui = m;
  }
  // Delivers pending layouts and runs the frames their placement needs.
  void Settle(int frames = 4) {
    FakeUILoader::Deliver(*s);
    Frames(frames);
  }
  template <class T>
  int Order() {
    // Gives -1 for a screen that is not open, has no object yet or has no Canvas, which can't be
    // confused with the window orders from 10 up.
    auto screen = ui->GetUI<T>();
    auto* c = screen && screen->gameObject() ? screen->gameObject()->template GetComponent<engine::Canvas>() : nullptr;
    return c ? c->sortingOrder() : -1;
  }
  // Shared with the loader that UIAssets owns, so a test can still deliver layouts and read
  // requests and unloads after handing the loader over.
  std::shared_ptr<FakeUILoader::State> s = std::make_shared<FakeUILoader::State>();
  engine::GameObject* canvas = nullptr;
  UIModule* ui = nullptr;
  bool ready = false;
};

TEST_F(UiScreenTest, WindowOrdersGrowByThreeAndClosingFreesNoNumberBelowTheHighest) {
  ASSERT_TRUE(ready);
  ui->Show<WinA>();
  Settle();
  ui->Show<WinB>();
  Settle();
  ui->Show<WinC>();
  Settle();
  EXPECT_EQ(Order<WinA>(), 10);
  EXPECT_EQ(Order<WinB>(), 13);
  EXPECT_EQ(Order<WinC>(), 16);
  // After this the highest order in use is 16, so WinD gets 16 + 3 = 19. The freed 10 is not given
  // out again.
  ui->Close<WinA>();
  Frames(3);
  ui->Show<WinD>();
  Settle();
  EXPECT_EQ(Order<WinD>(), 19);
  auto d = ui->GetUI<WinD>();
  EXPECT_EQ(d->gameObject()->GetComponent<engine::Canvas>()->sortingLayerName(), "UIWindow");
  EXPECT_NE(d->gameObject()->GetComponent<engine::GraphicRaycaster>(), nullptr);

  // Other layers keep their node's sorting: no canvas is added.
  auto tip = ui->Show<TipScreen>();
  Settle();
  ASSERT_NE(tip->gameObject(), nullptr);
  EXPECT_EQ(tip->gameObject()->GetComponent<engine::Canvas>(), nullptr);
  EXPECT_EQ(tip->gameObject()->transform().parent()->gameObject().Name(), "UITip");
}

TEST_F(UiScreenTest, ShowTwiceCreatesOneScreenAndLoadsItsLayoutOnce) {
  auto first = ui->Show<WinA>(ArgList{7});
  // The second call gets the screen that is still loading, and its arguments are dropped: GetArg
  // reads 7 below, not 8.
  auto second = ui->Show<WinA>(ArgList{8});
  EXPECT_EQ(first, second);
  EXPECT_EQ(ui->GetUI("WinA"), first);  // found while it loads
  EXPECT_EQ(s->requests["UI/Test/WinA"], 1);
  Settle();
  EXPECT_EQ(first->GetArg<int>(0), 7);
  EXPECT_EQ(first->UIPath(), "Test/WinA");
  // The whole list is compared, so a hook or event running twice for the two Show calls would fail
  // here.
  EXPECT_EQ(N().calls, (std::vector<std::string>{"GF_VisibleUI:WinA(true)", "WinA:refresh", "WinA:later", "OpenUI:WinA"}));
}

// A layout that does not load (its bundle went missing during the run) is
// said on the screen, over the screens, as well as in the log; once a screen.
TEST_F(UiScreenTest, AScreenWhoseLayoutDoesNotLoadSaysSoOnScreen) {
  ui->Show<MissingScreen>();
  ui->Show<WinA>();
  Settle();
  ui->CloseForName("MissingScreen");
  ui->Show<MissingScreen>();
  Settle();
  EXPECT_TRUE(Logged("界面加载失败:UI/Test/MissingScreen"));
  engine::GameObject* notice = ui->LoadFailureNotice();
  ASSERT_NE(notice, nullptr);
  EXPECT_TRUE(notice->activeInHierarchy());
  EXPECT_EQ(&notice->transform(), ui->UIRoot()->GetChild(ui->UIRoot()->childCount() - 1)) << "drawn over the screens";
  auto* text = notice->GetComponent<engine::Text>();
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->text(), "界面加载失败:UI/Test/MissingScreen");
}

TEST_F(UiScreenTest, ClosingWhileTheLayoutLoadsDestroysTheLateLayoutAndSendsNoOpenUI) {
  auto a = ui->Show<WinA>();
  // No Deliver has run, so the layout is still pending. Refresh, OpenLater and OpenUI never
  // happen, yet the close half of the sequence is sent in full.
  ui->CloseForName("WinA");
  Frames(3);
  EXPECT_EQ(N().calls,
            (std::vector<std::string>{"WinA:closeBefore", "GF_VisibleUI:WinA(false)", "CloseUI:WinA"}));
  EXPECT_EQ(ui->GetUI("WinA"), nullptr);
  N().calls.clear();
  Settle();  // the layout arrives late
  EXPECT_TRUE(N().calls.empty());
  EXPECT_EQ(engine::GameObject::Find("WinA"), nullptr);
  // The test's own shared pointer keeps the screen alive after the module forgot it, so its empty
  // object can be checked.
  EXPECT_EQ(a->gameObject(), nullptr);
  ASSERT_EQ(s->unloaded.size(), 1u);
  EXPECT_EQ(s->unloaded[0], "UI/Test/WinA.prefab");
}

TEST_F(UiScreenTest, OpenScreenBindsOutletsAndClosesWithEvents) {
  auto a = ui->Show<WinA>();
  Settle();
  ASSERT_NE(a->gameObject(), nullptr);
  ASSERT_NE(a->Get("Label"), nullptr);
  EXPECT_EQ(a->Get("Label")->Name(), "Label");
  EXPECT_EQ(a->objectList().count("Btn"), 1u);  // a component entry is kept with no object
  EXPECT_EQ(a->Get("Btn"), nullptr);
  EXPECT_EQ(a->Get("Nope"), nullptr);
  EXPECT_TRUE(Logged("未找到GameObject对象,请在UIOutlet中设置:Nope"));
  EXPECT_EQ(a->GetComponen<engine::Image>("Missing"), nullptr);
  EXPECT_TRUE(Logged("父对象[WinA],子路径[Missing]下未找到[Image]类型的对象"));

  // Hiding sets the scale to 0 and leaves the object active; showing puts the scale back to 1.
  a->SetVisible(false);
  EXPECT_TRUE(a->gameObject()->activeSelf());
  EXPECT_EQ(a->gameObject()->transform().localScale().x, 0);
  a->SetVisible(true);
  EXPECT_EQ(a->gameObject()->transform().localScale().x, 1);

  N().calls.clear();
  a->CloseSelf();
  Frames(4);
  EXPECT_EQ(N().calls, (std::vector<std::string>{"WinA:closeBefore", "GF_VisibleUI:WinA(false)", "CloseUI:WinA"}));
  EXPECT_EQ(engine::GameObject::Find("WinA"), nullptr);
}

// Routine awaiting a screen's load, as screen code does.
engine::Routine WaitFor(std::shared_ptr<BaseUI> ui, bool* done) {
  // The coroutine's frame holds its own shared pointer, so the screen lives through the wait. The
  // flag is a bare pointer and must outlive the routine.
  co_await ui->Await();
  *done = true;
}

TEST_F(UiScreenTest, LoadingCoverShowsWhileTheLayoutLoadsAndAwaitEndsWhenBound) {
  int loadOver = 0;
  MsgDispatcher::AddEventListener("GF_LoadUIOver", [&loadOver](const ArgList&) { ++loadOver; });
  auto screen = ui->Show<LoadingScreen>();
  bool done = false;
  UpdateManager::StartRoutine(WaitFor(screen, &done));
  // These frames run without a Deliver, so the load stays open: the cover is up, the routine waits
  // and GF_LoadUIOver has not been sent.
  Frames(2);
  ASSERT_NE(ui->Loading(), nullptr);
  EXPECT_TRUE(ui->Loading()->activeSelf());
  EXPECT_EQ(ui->Loading()->transform().localScale().x, 1);
  EXPECT_FALSE(done);
  EXPECT_EQ(loadOver, 0);
  Settle();
  EXPECT_TRUE(done);
  EXPECT_EQ(loadOver, 1);
  EXPECT_EQ(ui->Loading()->transform().localScale().x, 0);
}

TEST_F(UiScreenTest, ArgumentsDefaultWhenAbsent) {
  auto a = ui->Show<WinA>(ArgList{std::string("x"), 3});
  EXPECT_EQ(a->GetArg<int>(5), 0);
  EXPECT_EQ(a->GetArg<int>(1), 3);
  EXPECT_EQ(a->GetArg<int>(0), 0);  // another type
  // Without an index the call looks by type: entry 0 is a string, so the int in entry 1 is found.
  EXPECT_EQ(a->GetArg<int>(), 3);
  auto b = ui->Show<WinB>();
  EXPECT_FALSE(b->GetArg<bool>(0));
}

TEST_F(UiScreenTest, MissingLayerNodePlacesTheScreenUnderTheCanvas) {
  auto story = ui->Show<StoryScreen>();
  Settle();
  ASSERT_NE(story->gameObject(), nullptr);
  EXPECT_EQ(&story->gameObject()->transform().parent()->gameObject(), canvas);
  EXPECT_TRUE(Logged("未找到UI节点:UIStory"));
}

TEST_F(UiScreenTest, OpenByNameUsesTheRegistryAndCloseAllExcludeKeepsTheExcluded) {
  // Open finds a class by its name through the registry, so WinB must be registered first; the
  // unregistered Nowhere gives null and a log line.
  UIScreenRegistry::Register<WinB>();
  EXPECT_EQ(ui->Open("Tolvane.UI.Test", "Nowhere"), nullptr);
  EXPECT_TRUE(Logged("Tolvane.UI.Test.Nowhere"));
  auto b = ui->Open("Tolvane.UI.Test", "WinB");
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(ui->GetUI<WinB>(), b);
  ui->CloseAllExclude<WinB>();
  Frames(3);
  EXPECT_EQ(ui->GetUI<WinB>(), b);
  ui->CloseForName("NotOpen");  // nothing happens
  ui->Show<WinA>();
  // No frame runs between this call and the count, so the screens must be gone at once, unlike
  // Close, which the other tests give frames to finish.
  ui->CloseAllNow();
  EXPECT_EQ(ui->OpenCount(), 0u);
}

class UiStartTest : public UifwTest {};

TEST_F(UiStartTest, MissingCanvasOrCameraIsReportedAndStartUpGoesOn) {
  // The first pass has no canvas; the second has one without a camera. Each looks for its own
  // message, so a line left by the first pass cannot satisfy the second.
  for (bool withCanvas : {false, true}) {
    auto s = std::make_shared<FakeUILoader::State>();
    FakeUILoader::Add(*s, "UI/UIRoot", kRoot);
    UIAssets::Install(std::make_unique<FakeUILoader>(s));
    if (withCanvas) MakeCanvas(0, false);
    auto* m = GameFrameEntry::GetModule<UIModule>();
    bool done = false;
    GameFrameEntry::Initialize(m, [&done] { done = true; });
    FakeUILoader::Deliver(*s);
    EXPECT_TRUE(done);
    EXPECT_TRUE(Logged(withCanvas ? "UI相机未找到" : "UIcanvas未找到"));
    EXPECT_EQ(m->UICamera(), nullptr);
    GameFramework::TestResets::Run("GameFrameEntry");
    RegisterUIFrameworkTypes();
  }
}

TEST_F(UiStartTest, TheUICameraIsTheCameraOfTheCanvasChildSoNamed) {
  engine::GameObject* canvas = MakeCanvas();
  engine::Camera* child = nullptr;
  for (int i = 0; i < canvas->transform().childCount(); ++i)
    if (canvas->transform().GetChild(i)->gameObject().Name() == "UICamera")
      child = canvas->transform().GetChild(i)->gameObject().GetComponent<engine::Camera>();
  // Stops here on null, because the module's camera is also null when none is found and the
  // comparison below would pass on two nulls.
  ASSERT_NE(child, nullptr);
  auto s = std::make_shared<FakeUILoader::State>();
  FakeUILoader::Add(*s, "UI/UIRoot", kRoot);
  UIAssets::Install(std::make_unique<FakeUILoader>(s));
  auto* m = GameFrameEntry::GetModule<UIModule>();
  GameFrameEntry::Initialize(m, [] {});
  FakeUILoader::Deliver(*s);
  EXPECT_EQ(m->UICamera(), child);
  EXPECT_FALSE(Logged("UI相机未找到"));
}

// The root keeps a centred 720-unit column when a portrait canvas matches height.
struct InsetCase {
  int screenW, screenH;
  // Half of what the canvas has over 720 units, never below 0. At 900x1280 the canvas is 900 wide,
  // giving (900 - 720) / 2 = 90; at 700x1280 it is 700, and the inset stays 0, not -10.
  float expectLeft;
};
class UiRootInsetTest : public UifwTest, public testing::WithParamInterface<InsetCase> {};

TEST_P(UiRootInsetTest, PortraitHeightMatchInsetsTheRoot) {
  const InsetCase& c = GetParam();
  engine::Screen::SetResolution(c.screenW, c.screenH);
  auto s = std::make_shared<FakeUILoader::State>();
  FakeUILoader::Add(*s, "UI/UIRoot", kRoot);
  UIAssets::Install(std::make_unique<FakeUILoader>(s));
  AppSetting::IsPortrait = true;
  AppSetting::isHeightCtrWidthFixedWidth = true;
  MakeCanvas(1.0f);
  engine::UISystem::Instance().UpdateLayout();
  auto* m = GameFrameEntry::GetModule<UIModule>();
  GameFrameEntry::Initialize(m, [] {});
  FakeUILoader::Deliver(*s);
  ASSERT_NE(m->UIRoot(), nullptr);
  EXPECT_FLOAT_EQ(m->UIRoot()->offsetMin().x, c.expectLeft);
  EXPECT_FLOAT_EQ(m->UIRoot()->offsetMax().x, -c.expectLeft);
}

// The canvas fitting on a wide screen sets the match when the canvas is made:
// the root is inset at once, before any frame fitted the canvas.
TEST_F(UifwTest, TheCanvasFittingsHeightMatchInsetsTheRootAtOnce) {
  engine::Screen::SetResolution(1200, 1600);
  auto s = std::make_shared<FakeUILoader::State>();
  FakeUILoader::Add(*s, "UI/UIRoot", kRoot);
  UIAssets::Install(std::make_unique<FakeUILoader>(s));
  // The canvas starts matched to width, which gives 720 units and no inset. CanvasAdaptive
  // switches it to height: 1200 / 1600 = 0.75, so 960 units and 120 on each side.
  MakeCanvas(0.0f)->AddComponent<CanvasAdaptive>();
  auto* m = GameFrameEntry::GetModule<UIModule>();
  GameFrameEntry::Initialize(m, [] {});
  FakeUILoader::Deliver(*s);
  ASSERT_NE(m->UIRoot(), nullptr);
  EXPECT_FLOAT_EQ(m->UIRoot()->offsetMin().x, 120);  // (1280 * 0.75 - 720) / 2
  EXPECT_FLOAT_EQ(m->UIRoot()->offsetMax().x, -120);
}

// Canvas width in reference units = 1280 * screen aspect when height matches.
INSTANTIATE_TEST_SUITE_P(Widths, UiRootInsetTest,
                         testing::Values(InsetCase{900, 1280, 90}, InsetCase{700, 1280, 0}, InsetCase{720, 1280, 0}));

}  // namespace
}  // namespace uitest
