/*
 * Turns JSON templates into object trees and checks the trees, the references between their
 * objects and the errors reported on the way. Most tests pack JSON and images with an
 * AssetBundleWriter, load the bytes back as a bundle, fetch a template by its short name and
 * instantiate it. The fixture registers Spinner so that JSON can name it, and gathers logged
 * errors in errors_, which lets a test demand silence or an exact number of messages. Validation,
 * memoised lookup and rect parsing are exercised directly, without a bundle.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "AssetTestUtil.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetBundleWriter.h"
#include "engine/assets/AssetLookup.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/TemplateBuilder.h"
#include "engine/assets/TemplateRect.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TypeRegistry.h"

using namespace engine;

namespace {

// A component with one field of each kind the tests need: number, text, colour, and references to
// an object, a component and an asset. speedAtAwake is left out of the registration; its -1 means
// that Awake has not run, and any other value is the speed Awake found.
struct Spinner : Behaviour {
  float speed = 1;
  std::string label = "spin";
  Color tint = Color::white();
  Ref<GameObject> target;
  Ref<Spinner> buddy;
  Ref<Sprite> icon;
  float speedAtAwake = -1;
  void Awake() override { speedAtAwake = speed; }
};

class AssetsTemplate : public ::testing::Test {
 protected:
  void SetUp() override {
    assettest::Reset();
    Debug::SetConsoleEnabled(false);
    // The strings given here are what the JSON uses for "type" and for field keys, and they
    // reappear in error texts such as "Spinner.speed".
    TypeRegistry::Instance()
        .Register<Spinner, Behaviour>("Spinner")
        .Field("speed", &Spinner::speed)
        .Field("label", &Spinner::label)
        .Field("tint", &Spinner::tint)
        .Field("target", &Spinner::target)
        .Field("buddy", &Spinner::buddy)
        .Field("icon", &Spinner::icon);
    // Only LogType::Error is collected, so warnings and plain messages do not affect the counts.
    // The lambda holds the fixture's this pointer, which is why TearDown has to remove the
    // listener.
    listener_ = Debug::AddListener([this](const std::string& m, const std::string&, LogType t) {
      if (t == LogType::Error) errors_.push_back(m);
    });
  }
  void TearDown() override {
    // Removed before Reset, so errors logged during the reset no longer reach errors_.
    Debug::RemoveListener(listener_);
    assettest::Reset();
  }

  // Uses EXPECT rather than ASSERT because gtest's fatal assertions only compile in functions
  // returning void. Callers check the pointer themselves or go straight on to load from it.
  static AssetBundle* LoadBundle(AssetBundleWriter& w) {
    std::vector<std::uint8_t> bytes;
    EXPECT_TRUE(w.Build(bytes));
    return AssetBundle::LoadFromMemory(bytes);
  }

  std::vector<std::string> errors_;
  int listener_ = 0;
};

// The root's Spinner refers to Title and Title/Badge, which are created as its children, so
// references can only be filled once the whole tree stands, yet before any Awake. "icon" is a bare
// asset name instead of a path. The validator test reuses this text as its sound case.
const char* kHome = R"({
  "name": "Home", "rect": "stretch",
  "components": [{"type": "Spinner", "speed": 3, "label": "home", "tint": "#FF0000",
                  "target": {"path": "Title"}, "buddy": {"path": "Title/Badge", "component": "Spinner"},
                  "icon": "Dot"}],
  "children": [
    {"name": "Title", "rect": {"preset": "top", "height": 120, "left": 10, "right": 30},
     "children": [{"name": "Badge", "rect": {"preset": "top-right", "width": 40, "height": 20, "x": -5, "y": -6},
                   "components": [{"type": "Spinner", "speed": 7}]}]},
    {"name": "Hidden", "active": false, "components": [{"type": "Spinner"}]}
  ]})";

TEST_F(AssetsTemplate, InstantiateBuildsTheTreeWithRectsFieldsAndReferencesBeforeAwake) {
  AssetBundleWriter w("ui/home.prefab.pak3d");
  w.AddAsset("UI/Home.prefab.json", "GameObject", std::string(kHome));
  // Stored as a Texture2D, yet the icon field and the later LoadAsset call both obtain it as a
  // Sprite named Dot.
  w.AddAsset("Textures/Dot.png", "Texture2D", assettest::MakePng(2, 2, [](int, int) { return Color32(9, 9, 9, 255); }));
  AssetBundle* b = LoadBundle(w);
  ASSERT_NE(b, nullptr);
  auto* tpl = b->LoadAsset<ObjectTemplate>("Home");
  ASSERT_NE(tpl, nullptr);

  // The free function and the member function are both used, giving two copies of one template to
  // compare.
  GameObject* a = Instantiate(*tpl);
  GameObject* c = tpl->Instantiate();
  ASSERT_NE(a, nullptr);
  ASSERT_NE(c, nullptr);
  // The streamed message is evaluated only when the expectation fails, so front() is never called
  // on an empty list.
  EXPECT_TRUE(errors_.empty()) << errors_.front();
  EXPECT_EQ(a->Name(), "Home");

  auto* root = dynamic_cast<RectTransform*>(&a->transform());
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->anchorMin(), Vector2(0, 0));
  EXPECT_EQ(root->anchorMax(), Vector2(1, 1));
  EXPECT_EQ(root->sizeDelta(), Vector2(0, 0));

  auto* title = dynamic_cast<RectTransform*>(a->transform().Find("Title"));
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->anchorMin(), Vector2(0, 1));
  EXPECT_EQ(title->anchorMax(), Vector2(1, 1));
  EXPECT_EQ(title->pivot(), Vector2(0.5f, 1));
  // Along the stretched x axis the size is what the insets take away: -(10 + 30) = -40. Along y
  // the anchors coincide, so the height of 120 is stored as it is. The right inset of 30 shows up
  // as an offsetMax.x of -30.
  EXPECT_EQ(title->sizeDelta(), Vector2(-40, 120));
  EXPECT_EQ(title->offsetMin().x, 10);
  EXPECT_EQ(title->offsetMax().x, -30);

  auto* badge = dynamic_cast<RectTransform*>(a->transform().Find("Title/Badge"));
  ASSERT_NE(badge, nullptr) << "children of a UI object are UI objects";
  EXPECT_EQ(badge->anchorMin(), Vector2(1, 1));
  EXPECT_EQ(badge->sizeDelta(), Vector2(40, 20));
  EXPECT_EQ(badge->anchoredPosition(), Vector2(-5, -6));

  auto* spin = a->GetComponent<Spinner>();
  ASSERT_NE(spin, nullptr);
  EXPECT_FLOAT_EQ(spin->speed, 3);
  EXPECT_FLOAT_EQ(spin->speedAtAwake, 3) << "fields are set before Awake";
  EXPECT_EQ(spin->label, "home");
  EXPECT_EQ(spin->tint, Color::red());
  EXPECT_EQ(spin->target.Get(), &a->transform().Find("Title")->gameObject());
  EXPECT_EQ(spin->buddy.Get(), badge->gameObject().GetComponent<Spinner>());
  ASSERT_NE(spin->icon.Get(), nullptr);
  // Same pointer, not merely an equal sprite: the template and a direct load from the bundle share
  // one object.
  EXPECT_EQ(spin->icon.Get(), b->LoadAsset<Sprite>("Dot"));

  // The second copy refers into itself, not into the first.
  auto* spin2 = c->GetComponent<Spinner>();
  EXPECT_EQ(spin2->target.Get(), &c->transform().Find("Title")->gameObject());
  EXPECT_NE(spin2->target.Get(), spin->target.Get());

  GameObject& hidden = a->transform().Find("Hidden")->gameObject();
  EXPECT_FALSE(hidden.activeSelf());
  EXPECT_FLOAT_EQ(hidden.GetComponent<Spinner>()->speedAtAwake, -1) << "inactive objects do not wake";

  // Outside UI trees objects keep a plain transform placed by position, rotation and scale.
  auto field = ObjectTemplate::FromJson("Field", R"({"children":[{"name":"World","position":[1,2,3],"scale":2}]})");
  ASSERT_NE(field, nullptr);
  GameObject* f = field->Instantiate();
  Transform* world = f->transform().Find("World");
  ASSERT_NE(world, nullptr);
  // No object in this template has a rect, so the child gets no RectTransform and its position key
  // is accepted.
  EXPECT_EQ(dynamic_cast<RectTransform*>(world), nullptr);
  EXPECT_EQ(world->localPosition(), Vector3(1, 2, 3));
  // A single number for scale is spread over all three axes.
  EXPECT_EQ(world->localScale(), Vector3(2, 2, 2));
  EXPECT_TRUE(errors_.empty()) << errors_.front();
}

// Button is nested in Panel with a new name, rect, component values and an additional child, while
// Loop names itself as its own child.
TEST_F(AssetsTemplate, NestedTemplatesMergeOverridesAndCyclesStop) {
  AssetBundleWriter w("ui/panel.pak3d");
  w.AddAsset("UI/Button.prefab.json", "GameObject",
             std::string(R"({"name":"Button","rect":{"width":200,"height":80},
                 "components":[{"type":"Spinner","speed":2,"label":"button"}],
                 "children":[{"name":"Label"}]})"));
  w.AddAsset("UI/Panel.prefab.json", "GameObject",
             std::string(R"({"name":"Panel","rect":"stretch","children":[
                 {"template":"Button","name":"Play","rect":{"preset":"bottom-center","width":300,"height":90,"y":40},
                  "components":[{"type":"Spinner","speed":9,"target":{"path":"Play/Label"}}],
                  "children":[{"name":"Extra"}]}]})"));
  w.AddAsset("UI/Loop.prefab.json", "GameObject",
             std::string(R"({"name":"Loop","children":[{"template":"Loop"}]})"));
  AssetBundle* b = LoadBundle(w);
  GameObject* panel = b->LoadAsset<ObjectTemplate>("Panel")->Instantiate();
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(errors_.empty()) << errors_.front();
  Transform* play = panel->transform().Find("Play");
  ASSERT_NE(play, nullptr);
  auto spinners = play->gameObject().GetComponents<Spinner>();
  // The Spinner in the override is merged into the one Button already has. Speed goes from 2 to 9,
  // while the label "button" stays because the override does not mention it.
  ASSERT_EQ(spinners.size(), 1u) << "an override changes the nested template's component";
  EXPECT_FLOAT_EQ(spinners[0]->speed, 9);
  EXPECT_EQ(spinners[0]->label, "button");
  // The path was written as "Play/Label" on a component of Play itself, so it is counted from the
  // root of the outer template, Panel, and not from the object that carries the component.
  EXPECT_EQ(spinners[0]->target.Get(), &play->Find("Label")->gameObject());
  // Children listed beside "template" are added to those of the nested template; Label is still
  // there as well.
  EXPECT_NE(play->Find("Extra"), nullptr);
  auto* rect = dynamic_cast<RectTransform*>(play);
  ASSERT_NE(rect, nullptr);
  EXPECT_EQ(rect->sizeDelta(), Vector2(300, 90));
  EXPECT_EQ(rect->anchoredPosition(), Vector2(0, 40));

  GameObject* loop = b->LoadAsset<ObjectTemplate>("Loop")->Instantiate();
  ASSERT_NE(loop, nullptr);
  // Exactly one error shows that the recursion is cut at the first repetition instead of reporting
  // again at each level.
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_NE(errors_[0].find("contains itself"), std::string::npos) << errors_[0];
  EXPECT_NE(loop->transform().Find("Loop"), nullptr) << "a stand-in keeps the tree whole";
}

// Each of the three references finds something of the wrong kind: target wants an object but Dot
// is an image, buddy wants a Spinner that Child does not have, and icon wants a sprite but gets a
// path to an object. The instance is built all the same.
TEST_F(AssetsTemplate, ReferencesThatDoNotFitTheirFieldAreNamedAndLeftEmpty) {
  AssetBundleWriter w("ui/refs.pak3d");
  w.AddAsset("Textures/Dot.png", "Texture2D", assettest::MakePng(1, 1, [](int, int) { return Color32(); }));
  w.AddAsset("UI/Refs.prefab.json", "GameObject", std::string(R"({"name":"Refs","children":[{"name":"Child"}],
      "components":[{"type":"Spinner","target":"Dot","buddy":{"path":"Child"},"icon":{"path":"Child"}}]})"));
  AssetBundle* b = LoadBundle(w);
  GameObject* g = b->LoadAsset<ObjectTemplate>("Refs")->Instantiate();
  ASSERT_NE(g, nullptr);
  auto* spin = g->GetComponent<Spinner>();
  EXPECT_EQ(spin->target.Get(), nullptr);
  EXPECT_EQ(spin->buddy.Get(), nullptr);
  EXPECT_EQ(spin->icon.Get(), nullptr);
  ASSERT_EQ(errors_.size(), 3u);
  // Searches all collected messages, so the order in which the fields are resolved does not
  // matter.
  auto logged = [&](const std::string& text) {
    return std::any_of(errors_.begin(), errors_.end(), [&](const std::string& e) { return e.find(text) != std::string::npos; });
  };
  EXPECT_TRUE(logged("UI/Refs.prefab.json: components[0].target: the asset Dot does not fit the field Spinner.target"));
  EXPECT_TRUE(logged("components[0].buddy: the object at \"Child\" does not fit the field Spinner.buddy"));
  EXPECT_TRUE(logged("components[0].icon: the object at \"Child\" does not fit the field Spinner.icon"));
}

TEST_F(AssetsTemplate, ValidatorNamesTheFileAndThePathOfTheBadField) {
  // error is a fragment that must occur in the first message returned; the file name is included
  // only in some of the cases.
  struct Case {
    const char* json;
    const char* error;  // "" = sound
  };
  // The rect cases turn on which axes stretch. "top" spans the full width, so a width of 100
  // contradicts it, while "center" stretches along neither axis and has no edge for "left" to be
  // measured from.
  const Case cases[] = {
      {kHome, ""},
      {R"({"children":[{"components":[{"type":"Spinner"},{"type":"Spinner","colr":1}]}]})",
       "UI/Home.json: children[0].components[1].colr: unknown field of Spinner"},
      {R"({"components":[{"type":"Spinnr"}]})", "UI/Home.json: components[0].type: unknown component type Spinnr"},
      {R"({"components":[{"type":"Behaviour"}]})", "components[0].type: Behaviour cannot be added"},
      {R"({"components":[{"type":"Spinner","speed":"fast"}]})", "components[0].speed: bad value for Spinner.speed"},
      {R"({"components":[{"speed":1}]})", "components[0]: a component is an object"},
      {R"({"rect":"strech"})", "rect: unknown preset \"strech\""},
      {R"({"rect":{"preset":"top","width":100}})", "rect: width: the rect stretches along this axis"},
      {R"({"rect":{"preset":"center","left":5}})", "rect: left/right: the rect does not stretch"},
      {R"({"rect":{"hieght":5}})", "rect: hieght: unknown rect key"},
      {R"({"rect":"stretch","position":[1,2]})", "position: a UI object is placed by its rect"},
      {R"({"nmae":"x"})", "nmae: unknown key of an object"},
      {R"({"children":[{"components":[{"type":"Spinner","target":{"path":"Nope"}}]}]})",
       "children[0].components[0].target: no object at the path \"Nope\""},
      {R"({"components":[{"type":"Spinner","target":5}]})", "components[0].target: a reference is an asset name"},
      {R"({"components":[{"type":"Spinner","icon":"Missing"}]})", "components[0].icon: no asset named Missing"},
      {R"({"children":[{"template":"NoSuch"}]})", "children[0].template: no template named NoSuch"},
      {R"({"children":[{"active":"yes"}]})", "children[0].active: not true or false"},
      {R"({"children":{}})", "children: not a list"},
      {"{\"name\": ", "UI/Home.json: not valid JSON"},
      {"42", "a template is a JSON object"},
  };
  auto assetExists = [](const std::string& n) { return n == "Dot"; };
  auto templateExists = [](const std::string& n) { return n == "Button"; };
  for (const Case& c : cases) {
    auto errors = ValidateTemplate("UI/Home.json", c.json, assetExists, templateExists);
    if (std::string(c.error).empty()) {
      EXPECT_TRUE(errors.empty()) << c.json << "\n" << (errors.empty() ? "" : errors.front());
      continue;
    }
    // Has to be fatal, since the next line reads front() of this list.
    ASSERT_FALSE(errors.empty()) << c.json;
    EXPECT_NE(errors.front().find(c.error), std::string::npos) << "got: " << errors.front();
  }
  // errors_ is the fixture's log, separate from the local list the validator returns: findings are
  // handed to the caller and not logged.
  EXPECT_TRUE(errors_.empty()) << "checking logs nothing";
  EXPECT_TRUE(SceneManager::GetActiveScene()->GetRootGameObjects().empty()) << "checking leaves no objects";
}

TEST_F(AssetsTemplate, SceneBundlesProvideTheirScenesToTheSceneManager) {
  AssetBundleWriter w("scene/levels/level1.scene.pak3d");
  // The bundle holds no Dot on purpose. The scene must still load with Board in it, leaving one
  // error for the icon.
  w.AddScene("Scenes/Levels/Level1.scene.json",
             R"({"roots":[{"name":"Board","components":[{"type":"Spinner","icon":"Dot"}]},{"name":"Camera"}]})");
  std::vector<std::uint8_t> bytes;
  ASSERT_TRUE(w.Build(bytes));
  AssetBundle* b = AssetBundle::LoadFromMemory(bytes);
  ASSERT_NE(b, nullptr);
  EXPECT_TRUE(b->IsStreamedSceneAssetBundle());
  EXPECT_TRUE(b->GetAllAssetNames().empty());
  EXPECT_EQ(b->GetAllScenePaths(), std::vector<std::string>{"Scenes/Levels/Level1.scene.json"});
  // Loading the bundle is enough to make the scene available, under its short name without folder
  // or extension.
  ASSERT_TRUE(SceneManager::CanLoad("Level1"));
  auto op = SceneManager::LoadSceneAsync("Level1");
  ASSERT_NE(op, nullptr);
  // The limit of three frames turns a load that never finishes into a failed expectation below
  // instead of an endless loop.
  for (int i = 0; i < 3 && !op->IsDone(); ++i) assettest::Frame();
  EXPECT_TRUE(op->IsDone());
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Level1");
  EXPECT_NE(GameObject::Find("Board"), nullptr);
  EXPECT_NE(GameObject::Find("Camera"), nullptr);
  ASSERT_EQ(errors_.size(), 1u) << "the missing sprite is named";
  // In a scene the path to a field starts at roots[i], where a template's starts at the object
  // itself.
  EXPECT_NE(errors_[0].find("Scenes/Levels/Level1.scene.json: roots[0].components[0].icon"), std::string::npos)
      << errors_[0];
  // Unloading withdraws the scene from the scene manager again.
  b->Unload(true);
  EXPECT_FALSE(SceneManager::CanLoad("Level1"));
}

}  // namespace

// A memo keeps answers only for the scopes it was opened under and only while it lives.
TEST_F(AssetsTemplate, LookupMemoAnswersRepeatsOnlyUnderItsOwnScopes) {
  Sprite first("Dot", Ref<Texture2D>(), Rect(0, 0, 1, 1));
  Sprite second("Dot", Ref<Texture2D>(), Rect(0, 0, 2, 2));
  // The callback reads this through a reference, so reassigning it later changes what a real
  // search would return and tells a remembered answer from a fresh one.
  Sprite* outer = &first;
  int asked = 0;
  // Declared after outer and asked, which its callback captures by reference, so it is destroyed
  // before them.
  AssetLookup::Scope scope([&](const std::string& name, std::string_view) -> Object* {
    ++asked;
    return name == "Dot" ? outer : nullptr;
  });
  {
    AssetLookup::Memo memo;
    EXPECT_EQ(AssetLookup::Find<Sprite>("Dot"), &first);
    outer = &second;
    EXPECT_EQ(AssetLookup::Find<Sprite>("Dot"), &first) << "asked again, the first answer stands";
    // Two lookups of Dot but one call of the callback: the second was answered by the memo.
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(AssetLookup::Find("Nowhere", "Sprite"), nullptr);
    EXPECT_EQ(AssetLookup::Find("Nowhere", "Sprite"), nullptr);
    EXPECT_EQ(asked, 2) << "a miss is kept too";
    {
      // Opened after the memo, which by now holds &first for Dot. The answer must nevertheless
      // come from this scope, or nested lookups would see the assets of the outer one.
      AssetLookup::Scope inner([&](const std::string&, std::string_view) -> Object* { return &second; });
      EXPECT_EQ(AssetLookup::Find<Sprite>("Dot"), &second) << "a nested scope is asked afresh";
    }
  }
  EXPECT_EQ(AssetLookup::Find<Sprite>("Dot"), &second) << "once the memo is gone, lookups search again";
}

// Every rect key lands where it belongs: insets and margins along stretched axes, size and moves along the rest.
TEST(TemplateRectParse, EveryKeyPlacesTheRect) {
  struct Case {
    const char* desc;
    Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
  };
  // Insets shrink the size by their sum and, with the pivot in the middle, move the rect by half
  // their difference. With margin 10 and left 4 the width is -(4 + 10) = -14 and x is (4 - 10) / 2
  // = -3. With top 6 and bottom 2 the height is -8 and y is (2 - 6) / 2 = -2. The first case shows
  // the default size of 100 by 100, the last one that a "//" key is ignored.
  const Case cases[] = {
      {R"("top-left")", {0, 1}, {0, 1}, {0, 1}, {100, 100}, {0, 0}},
      {R"({"preset":"stretch","margin":16})", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-32, -32}, {0, 0}},
      {R"({"preset":"stretch","margin":10,"left":4})", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-14, -20}, {-3, 0}},
      {R"({"preset":"bottom","height":50,"left":5,"right":15,"y":8})", {0, 0}, {1, 0}, {0.5f, 0}, {-20, 50}, {-5, 8}},
      {R"({"preset":"stretch-v","top":6,"bottom":2,"width":30})", {0.5f, 0}, {0.5f, 1}, {0.5f, 0.5f}, {30, -8}, {0, -2}},
      {R"({"pivot":{"x":0,"y":1},"anchorMin":[0.25,0.75],"anchorMax":[0.25,0.75],"width":10,"height":20,"x":1,"//":"note"})",
       {0.25f, 0.75f}, {0.25f, 0.75f}, {0, 1}, {10, 20}, {1, 0}},
  };
  for (const Case& c : cases) {
    std::string why;
    auto r = TemplateRect::Parse(nlohmann::json::parse(c.desc), &why);
    // Fatal, because the lines below dereference the result.
    ASSERT_TRUE(r) << c.desc << ": " << why;
    EXPECT_EQ(r->anchorMin, c.anchorMin) << c.desc;
    EXPECT_EQ(r->anchorMax, c.anchorMax) << c.desc;
    EXPECT_EQ(r->pivot, c.pivot) << c.desc;
    EXPECT_EQ(r->sizeDelta, c.sizeDelta) << c.desc;
    EXPECT_EQ(r->anchoredPosition, c.anchoredPosition) << c.desc;
  }
  // One string serves both failures, and the exact comparison shows that the second message
  // replaces the first instead of being appended.
  std::string why;
  EXPECT_FALSE(TemplateRect::Parse(nlohmann::json::parse(R"({"pivot":[1]})"), &why));
  EXPECT_EQ(why, "pivot: not [x, y]");
  EXPECT_FALSE(TemplateRect::Parse(nlohmann::json::parse(R"({"x":"left"})"), &why));
  EXPECT_EQ(why, "x: not a number");
}
