/*
 * Turns pointer samples into handler calls on UI objects. Update runs Process on the system that
 * current() returns; Process feeds each touch to ProcessPointer and the wheel to ProcessScroll,
 * then updates the selected object. ProcessPointer ray-casts the point and gives a copy of the
 * pointer's stored data to Press, Drag or Release, and hover changes go through ExitAndEnter.
 * Handlers may destroy the system in the middle of a call, so weak references are tested before
 * members are used again.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/FrameLoop.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/ScreenPoint.h"

namespace engine {

namespace {
// Kept in the order of enabling, newest last. The first call registers a reset handler, so entries
// do not outlive a reset of the frame loop.
std::vector<Ref<EventSystem>>& Enabled() {
  static std::vector<Ref<EventSystem>> list;
  static bool registered = false;
  if (!registered) {
    registered = true;
    FrameLoop::Instance().AddResetHandler([] { Enabled().clear(); });
  }
  return list;
}

// The object itself counts: when the pointer moves from a child to its parent, ExitAndEnter must
// find that parent as the common ancestor.
bool IsAncestorOrSelf(const GameObject* maybeAncestor, const GameObject* go) {
  for (const GameObject* g = go; g; g = g->ParentObject())
    if (g == maybeAncestor) return true;
  return false;
}
}  // namespace

GameObject* BaseEventData::selectedObject() const {
  return eventSystem_ ? eventSystem_->currentSelectedGameObject() : nullptr;
}

Camera* PointerEventData::enterEventCamera() const { return ScreenPoint::CameraOf(pointerCurrentRaycast.canvas.Get()); }
Camera* PointerEventData::pressEventCamera() const { return ScreenPoint::CameraOf(pointerPressRaycast.canvas.Get()); }

EventSystem* EventSystem::current() {
  auto& list = Enabled();
  // Dead entries go first, so a destroyed system uncovers the one enabled before it.
  std::erase_if(list, [](const Ref<EventSystem>& r) { return !r; });
  return list.empty() ? nullptr : list.back().Get();
}

void EventSystem::OnEnable() {
  auto& list = Enabled();
  // Taking out an earlier entry of its own keeps the list free of duplicates and moves the system
  // to the end, which makes it current.
  std::erase_if(list, [this](const Ref<EventSystem>& r) { return !r || r.Get() == this; });
  list.emplace_back(this);
}

void EventSystem::OnDisable() {
  // Pointers held when the system goes off are let go without events.
  pointers_.clear();
  auto& list = Enabled();
  std::erase_if(list, [this](const Ref<EventSystem>& r) { return !r || r.Get() == this; });
}

void EventSystem::Update() {
  // With several systems enabled only the current one works, so a touch is not handled twice.
  if (current() != this) return;
  Process();
}

// While OnDeselect runs, the old object is still the selected one; OnSelect already sees the new
// one. The target is held weakly across the deselect handlers, because they may destroy it.
void EventSystem::SetSelectedGameObject(GameObject* go) {
  if (selecting_) return;  // a select handler selecting again would recurse
  if (selected_.Get() == go) return;
  Ref<EventSystem> self(this);
  Ref<GameObject> target = go;
  selecting_ = true;
  BaseEventData data(this);
  Ref<GameObject> old = selected_;
  if (old) ExecuteEvents::Execute<IDeselectHandler>(old.Get(), [&](IDeselectHandler& h) { h.OnDeselect(data); });
  if (!self) return;  // a deselect handler destroyed the event system
  selected_ = target;
  if (target) ExecuteEvents::Execute<ISelectHandler>(target.Get(), [&](ISelectHandler& h) { h.OnSelect(data); });
  if (self) selecting_ = false;
}

void EventSystem::RaycastAll(const PointerEventData& data, std::vector<RaycastResult>& results) const {
  results = UISystem::Instance().RaycastAll(data.position);
}

// The hit is reset to an empty result when nothing lies under the point, so the caller does not
// keep an older one.
GameObject* EventSystem::RaycastTop(Vector2 p, RaycastResult& hit) const {
  auto hits = UISystem::Instance().RaycastAll(p);
  hit = hits.empty() ? RaycastResult{} : hits.front();
  return hit.gameObject.Get();
}

// Stored pointers are asked first. A negative id or id 0 then falls back to a fresh ray-cast at
// the mouse position, which gives an answer even before any pointer data exists. A released
// pointer has no pointerEnter and does not count.
bool EventSystem::IsPointerOverGameObject(int pointerId) const {
  for (auto& [id, d] : pointers_)
    if ((pointerId < 0 || id == pointerId) && d.pointerCurrentRaycast.isValid() && d.pointerEnter) return true;
  if (pointerId < 0 || pointerId == 0) {
    Vector3 m = Input::mousePosition();
    return !UISystem::Instance().RaycastAll({m.x, m.y}).empty();
  }
  return false;
}

// An entry is made on first use and stays after release until OnDisable clears the map. The
// double-click test in Press relies on this, as it compares with data from the press before.
PointerEventData& EventSystem::Data(int pointerId) {
  auto it = pointers_.find(pointerId);
  if (it == pointers_.end()) {
    it = pointers_.emplace(pointerId, PointerEventData(this)).first;
    it->second.pointerId = pointerId;
  }
  return it->second;
}

void EventSystem::Process() {
  Ref<EventSystem> self(this);
  // The loop runs over a copy, so it does not depend on the input list staying unchanged while
  // handlers run.
  for (const Touch& t : std::vector<Touch>(Input::touches())) {
    // The cast needs the phases of Touch to have the same order as PointerPhase; reordering either
    // enum would silently change the events sent.
    PointerPhase phase = static_cast<PointerPhase>(static_cast<int>(t.phase));
    ProcessPointer(t.fingerId, t.position, phase);
    // Going on after OnDisable would create new entries in the map it has just cleared.
    if (!self || !isActiveAndEnabled()) return;  // a handler removed or switched off input
  }
  Vector2 wheel = Input::mouseScrollDelta();
  if (wheel.sqrMagnitude() > 0) {
    Vector3 m = Input::mousePosition();
    ProcessScroll({m.x, m.y}, wheel);
    if (!self) return;
  }
  if (selected_) {
    BaseEventData data(this);
    ExecuteEvents::Execute<IUpdateSelectedHandler>(selected_.Get(), [&](IUpdateSelectedHandler& h) { h.OnUpdateSelected(data); });
  }
}

// The pointer's data is worked on as a copy: handlers may switch the event
// system off (which forgets its pointers) or destroy it; the copy is stored
// back only when the system is still there and still keeps that pointer.
void EventSystem::ProcessPointer(int pointerId, Vector2 position, PointerPhase phase, PointerEventData::InputButton button) {
  Ref<EventSystem> self(this);
  PointerEventData d = Data(pointerId);
  d.Reset();
  d.button = button;
  // At the start of a touch the stored position belongs to the previous one. A finger lifted at
  // (100, 100) and put down at (400, 300) would otherwise report a move of (300, 200).
  d.delta = phase == PointerPhase::Began ? Vector2{} : position - d.position;
  d.position = position;
  d.scrollDelta = {};
  RaycastResult hit;
  GameObject* over = RaycastTop(position, hit);
  d.pointerCurrentRaycast = hit;
  Ref<GameObject> overRef = over;

  // Read before any handler runs: ExitAndEnter may destroy the system, and Drag still needs the
  // value.
  const int threshold = pixelDragThreshold;
  if (phase == PointerPhase::Began) Press(self, d, overRef.Get());
  if (self && (phase == PointerPhase::Ended || phase == PointerPhase::Canceled)) {
    Release(d, overRef.Get());
  } else if (self) {
    // Press has already done the hover change for a pointer that just began.
    if (phase != PointerPhase::Began) ExitAndEnter(d, overRef.Get());
    Drag(d, threshold);
  }
  if (!self) return;
  auto it = pointers_.find(pointerId);
  if (it != pointers_.end()) it->second = std::move(d);
}

// The order is fixed: clear the selection, enter, pointer down, then record who was pressed and
// who may drag. Handlers up to pointer down therefore still see the previous press data in
// clickCount and clickTime.
void EventSystem::Press(const Ref<EventSystem>& self, PointerEventData& d, GameObject* over) {
  Ref<GameObject> overRef = over;
  d.eligibleForClick = true;
  d.delta = {};
  d.dragging = false;
  d.useDragThreshold = true;
  d.pressPosition = d.position;
  d.pointerPressRaycast = d.pointerCurrentRaycast;

  // Pressing elsewhere than the selection clears it.
  if (selected_ && ExecuteEvents::GetEventHandler<ISelectHandler>(over) != selected_.Get()) SetSelectedGameObject(nullptr);
  if (!self) return;

  ExitAndEnter(d, overRef.Get());
  if (!self) return;
  Ref<GameObject> pressed =
      ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(overRef.Get(), [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
  if (!self) return;
  Ref<GameObject> click = ExecuteEvents::GetEventHandler<IPointerClickHandler>(overRef.Get());
  // Without a down handler the click handler's object counts as pressed, so it still gets pointer
  // up and can collect clicks.
  if (!pressed) pressed = click;

  float now = Time::UnscaledTime();
  // With 0.3 seconds, presses at 1.0 and 1.2 on the same object count 1 and 2. A third at 1.4
  // counts 3, since the time is measured from the latest press; one at 1.6 instead starts again at
  // 1.
  if (pressed && pressed == d.lastPress && now - d.clickTime < doubleClickTime)
    ++d.clickCount;
  else
    d.clickCount = 1;
  d.clickTime = now;

  d.SetPointerPress(pressed.Get());
  d.rawPointerPress = overRef;
  d.pointerClick = click;
  // The drag target is fixed at the press, so it stays the same when the pointer later leaves it.
  d.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(overRef.Get());
  if (d.pointerDrag)
    ExecuteEvents::Execute<IInitializePotentialDragHandler>(
        d.pointerDrag.Get(), [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(d); });
}

void EventSystem::Drag(PointerEventData& d, int pixels) {
  if (!d.pointerDrag) return;
  if (!d.dragging) {
    float threshold = static_cast<float>(pixels);
    // Compares squared distances from the press point. With 10 pixels a move of (6, 8) gives 100
    // and starts the drag, while (7, 7) gives 98 and does not.
    bool start = !d.useDragThreshold || (d.pressPosition - d.position).sqrMagnitude() >= threshold * threshold;
    if (!start) return;
    // The dragging flag is still false while these handlers run.
    ExecuteEvents::Execute<IBeginDragHandler>(d.pointerDrag.Get(), [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
    d.dragging = true;
    // Once a drag has begun the release is no click.
    d.eligibleForClick = false;
  }
  if (!d.IsPointerMoving()) return;  // a held, unmoving drag sends no drag step
  // When the drag belongs to another object than the press, the pressed one gets its pointer up
  // now. Clearing it keeps Release from sending a second one.
  if (d.pointerPress && d.pointerPress != d.pointerDrag) {
    ExecuteEvents::Execute<IPointerUpHandler>(d.pointerPress.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
    d.SetPointerPress(nullptr);
    d.rawPointerPress = nullptr;
  }
  // Tested again because a handler called above may have destroyed the drag target.
  if (d.pointerDrag) ExecuteEvents::Execute<IDragHandler>(d.pointerDrag.Get(), [&](IDragHandler& h) { h.OnDrag(d); });
}

// Sends up, click, drop, end of drag and exit in that order. The press fields are cleared before
// OnEndDrag, but dragging stays true until it has run.
void EventSystem::Release(PointerEventData& d, GameObject* over) {
  Ref<GameObject> overRef = over;
  if (d.pointerPress)
    ExecuteEvents::Execute<IPointerUpHandler>(d.pointerPress.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
  // Looked up again at release, since a click needs the same handler as at the press. The graphic
  // may differ: pressing one child of a button and releasing over another still clicks the button.
  GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(overRef.Get());
  if (d.pointerClick && d.pointerClick.Get() == clickHandler && d.eligibleForClick)
    ExecuteEvents::Execute<IPointerClickHandler>(d.pointerClick.Get(), [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
  if (d.pointerDrag && d.dragging)
    ExecuteEvents::ExecuteHierarchy<IDropHandler>(overRef.Get(), [&](IDropHandler& h) { h.OnDrop(d); });
  d.eligibleForClick = false;
  d.SetPointerPress(nullptr);
  d.rawPointerPress = nullptr;
  d.pointerClick = nullptr;
  if (d.pointerDrag && d.dragging)
    ExecuteEvents::Execute<IEndDragHandler>(d.pointerDrag.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(d); });
  d.dragging = false;
  d.pointerDrag = nullptr;
  // A finger that lifts leaves whatever it was over.
  ExitAndEnter(d, nullptr);
}

// The hovered list holds the entered objects that are still owed an exit; pointerEnter is the
// deepest of them. Moving from C to D, both children of B, sends exit to C and enter to D, and
// nothing to B.
void EventSystem::ExitAndEnter(PointerEventData& d, GameObject* newEnter) {
  Ref<GameObject> target = newEnter;
  // Also taken when the entered object was destroyed: its surviving ancestors get their exit here,
  // and the new chain is then entered from scratch.
  if (!newEnter || !d.pointerEnter) {
    auto hovered = d.hovered;
    for (auto& h : hovered)
      if (h) ExecuteEvents::Execute<IPointerExitHandler>(h.Get(), [&](IPointerExitHandler& x) { x.OnPointerExit(d); });
    d.hovered.clear();
    if (!target) {
      d.pointerEnter = nullptr;
      return;
    }
  }
  if (d.pointerEnter == target && target) return;
  // Exit from the old object up to the common ancestor, enter down to the new one.
  GameObject* common = nullptr;
  if (d.pointerEnter)
    for (GameObject* g = d.pointerEnter.Get(); g && !common; g = g->ParentObject())
      if (target && IsAncestorOrSelf(g, target.Get())) common = g;
  Ref<GameObject> commonRef = common;
  if (d.pointerEnter) {
    // Collected before any handler runs, because handlers may destroy objects and break the walk
    // up the parents.
    std::vector<Ref<GameObject>> leaving;
    for (GameObject* g = d.pointerEnter.Get(); g && g != common; g = g->ParentObject()) leaving.emplace_back(g);
    for (auto& g : leaving) {
      if (g) ExecuteEvents::Execute<IPointerExitHandler>(g.Get(), [&](IPointerExitHandler& x) { x.OnPointerExit(d); });
      std::erase_if(d.hovered, [&](const Ref<GameObject>& h) { return !h || h.Identity() == g.Identity(); });
    }
  }
  // Set between the two halves: exit handlers see the old object, enter handlers the new one.
  d.pointerEnter = target;
  if (!target) return;
  std::vector<Ref<GameObject>> chain;
  for (GameObject* g = target.Get(); g && g != commonRef.Get(); g = g->ParentObject()) chain.emplace_back(g);
  for (auto& g : chain) {
    if (!g) continue;
    ExecuteEvents::Execute<IPointerEnterHandler>(g.Get(), [&](IPointerEnterHandler& x) { x.OnPointerEnter(d); });
    // An object destroyed by its own enter handler is not recorded.
    if (g) d.hovered.push_back(g);
  }
}

// Uses data of its own, so scrolling leaves the stored pointers untouched.
void EventSystem::ProcessScroll(Vector2 position, Vector2 delta) {
  PointerEventData d(this);
  d.position = position;
  d.scrollDelta = delta;
  RaycastResult hit;
  GameObject* over = RaycastTop(position, hit);
  d.pointerCurrentRaycast = hit;
  ExecuteEvents::ExecuteHierarchy<IScrollHandler>(over, [&](IScrollHandler& h) { h.OnScroll(d); });
}

}  // namespace engine
