/*
 * Builds live engine objects through free functions, then lets a test ask what lies under a point
 * or which events arrived. UiFixture resets the engine and sets the screen before the test body
 * runs, and the builders rely on that size. Geometry is settled by Layout(), which has to run
 * after objects are made or moved and before points are tested; HitNames does this itself. Events
 * caught by Recorder go to one shared log, so their order across several objects can be compared.
 */
#pragma once
// A small UI scene for tests: an 800x600 screen, canvases that take
// ray-casts, images placed by their bottom-left corner in screen pixels, and
// a component that writes down every pointer event it receives.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/host/Engine.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/UISystem.h"

namespace uitest {

using namespace engine;

// A static inside an inline function is one object for the whole program, so recorders and tests
// in different sources see the same list. It outlives a test, which is why SetUp clears it.
inline std::vector<std::string>& Log() {
  static std::vector<std::string> log;
  return log;
}

class Recorder : public Behaviour,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IInitializePotentialDragHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler,
                 public IDropHandler,
                 public IScrollHandler {
 public:
  // An object named "box" that is pressed adds "box:down".
  void Note(const char* what) { Log().push_back(gameObject().Name() + ":" + what); }
  void OnPointerEnter(PointerEventData&) override { Note("enter"); }
  void OnPointerExit(PointerEventData&) override { Note("exit"); }
  void OnPointerDown(PointerEventData&) override { Note("down"); }
  void OnPointerUp(PointerEventData&) override { Note("up"); }
  void OnPointerClick(PointerEventData& e) override {
    Note("click");
    lastClickCount = e.clickCount;
  }
  void OnInitializePotentialDrag(PointerEventData&) override { Note("init"); }
  // The press position is kept at the start of a drag and stays until another drag begins, so a
  // test can read it after the drag has ended.
  void OnBeginDrag(PointerEventData& e) override {
    Note("begin");
    beginPress = e.pressPosition;
  }
  void OnDrag(PointerEventData&) override { Note("drag"); }
  void OnEndDrag(PointerEventData&) override { Note("end"); }
  void OnDrop(PointerEventData&) override { Note("drop"); }
  void OnScroll(PointerEventData&) override { Note("scroll"); }
  int lastClickCount = 0;
  Vector2 beginPress;
};

inline Canvas* MakeCanvas(const char* name, int sortingOrder = 0, bool raycaster = true, Transform* parent = nullptr) {
  GameObject* go = GameObject::CreateWith<RectTransform>(name, parent);
  auto* c = go->AddComponent<Canvas>();
  c->SetSortingOrder(sortingOrder);
  // A nested canvas asks for its own sorting and is stretched over its parent: anchors at opposite
  // corners with a zero size delta give it the parent's rectangle.
  if (parent) {
    c->SetOverrideSorting(true);
    auto* rt = dynamic_cast<RectTransform*>(&go->transform());
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetSizeDelta({0, 0});
  }
  if (raycaster) go->AddComponent<GraphicRaycaster>();
  return c;
}

// An image whose rectangle covers (x, y, w, h) in its parent's space
// measured from the parent's bottom-left corner.
inline Image* MakeImage(const char* name, Component* parent, float x, float y, float w, float h) {
  // The object must be created with a RectTransform, or the cast on the next line would give null.
  GameObject* go = GameObject::CreateWith<RectTransform>(name, &parent->transform());
  auto* rt = dynamic_cast<RectTransform*>(&go->transform());
  // With anchors and pivot all at the bottom-left, the anchored position is the distance from
  // corner to corner. For example, 100, 100, 200, 20 covers x from 100 to 300 and y from 100 to
  // 120.
  rt->SetAnchors({0, 0}, {0, 0});
  rt->SetPivot({0, 0});
  rt->SetSizeDelta({w, h});
  rt->SetAnchoredPosition({x, y});
  return go->AddComponent<Image>();
}

inline EventSystem* MakeEventSystem() {
  return GameObject::Create("EventSystem")->AddComponent<EventSystem>();
}

inline void Layout() { UISystem::Instance().UpdateLayout(); }

// Names keep the order in which RaycastAll returns its hits, so tests can check stacking as well
// as presence.
inline std::vector<std::string> HitNames(Vector2 p) {
  Layout();
  std::vector<std::string> names;
  for (auto& h : UISystem::Instance().RaycastAll(p)) names.push_back(h.gameObject->Name());
  return names;
}

class UiFixture : public testing::Test {
 protected:
  void SetUp() override {
    ResetForTests();
    Screen::SetResolution(800, 600);
    Log().clear();
  }
  void TearDown() override {
    // Resetting at the end too keeps the scene and the 800x600 size from reaching later tests in
    // the process that do not use this fixture.
    ResetForTests();
    Screen::Reset();
  }

};

}  // namespace uitest
