/*
 * Keeps the chosen index and its caption in step, and builds the open list from the template. Show
 * creates a blocker and a copy of the template, then one row per option; a row's toggle leads to
 * OnItemChosen, which sets the value and hides the list. list_ doubles as the open flag, and Hide
 * is the one place that takes everything down, also when the component is disabled.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {

namespace {

using CopyMap = std::unordered_map<const Object*, Object*>;

// Gives the copy that stands for an original, or null when the original is null, was not copied or
// has another type.
template <class T>
T* CopyOf(const CopyMap& copies, const T* original) {
  if (!original) return nullptr;
  auto it = copies.find(original);
  return it == copies.end() ? nullptr : dynamic_cast<T*>(it->second);
}

// Draws above everything and takes its own taps.
void SortOnTop(GameObject& go, const Canvas* root, int order) {
  auto* c = go.GetComponent<Canvas>();
  if (!c) c = go.AddComponent<Canvas>();
  c->SetOverrideSorting(true);
  c->SetSortingOrder(order);
  if (root) c->SetSortingLayerName(root->sortingLayerName());
  if (!go.GetComponent<GraphicRaycaster>()) go.AddComponent<GraphicRaycaster>();
}

}  // namespace

// With three options, 7 becomes 2 and -1 becomes 0.
int Dropdown::Clamp(int v) const {
  if (options.empty()) return 0;
  return std::clamp(v, 0, static_cast<int>(options.size()) - 1);
}

void Dropdown::Set(int v, bool notify) {
  v = Clamp(v);
  if (v == value_) {
    // The caption is rewritten even for an unchanged index, since the option's text or image may
    // have changed.
    RefreshShownValue();
    return;
  }
  value_ = v;
  RefreshShownValue();
  // Runs last, so listeners already see the new value and caption.
  if (notify) onValueChanged.Invoke(value_);
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
  for (const auto& t : texts) options.push_back({t, {}});
  RefreshShownValue();
}

void Dropdown::ClearOptions() {
  options.clear();
  // The index returns to 0 without telling listeners.
  value_ = 0;
  RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
  // options is public and can shrink behind value_, so the index is checked here; out of range
  // clears the caption.
  const OptionData* o = value_ >= 0 && value_ < static_cast<int>(options.size()) ? &options[value_] : nullptr;
  if (auto* t = captionText.Get()) t->SetText(o ? o->text : std::string());
  if (auto* img = captionImage.Get()) {
    img->SetSprite(o ? o->image.Get() : nullptr);
    img->SetEnabled(img->sprite() != nullptr);
  }
}

void Dropdown::OnPointerClick(PointerEventData& e) {
  if (e.button != PointerEventData::InputButton::Left) return;
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  Show();
}

void Dropdown::Show() {
  if (IsExpanded() || !isActiveAndEnabled() || !IsInteractable()) return;
  RectTransform* tpl = template_.Get();
  if (!tpl) {
    Debug::LogWarning("Dropdown " + gameObject().Name() + ": no template to show the options with");
    return;
  }
  const Toggle* item = tpl->gameObject().GetComponentInChildren<Toggle>(true);
  // The toggle must sit below the template's own object, because rows are copies of the item and
  // would otherwise each hold a whole list.
  if (!item || &item->gameObject() == &tpl->gameObject()) {
    Debug::LogWarning("Dropdown " + gameObject().Name() + ": the template holds no item toggle");
    return;
  }
  Canvas* ownCanvas = gameObject().GetComponentInParent<Canvas>(true);
  Canvas* root = ownCanvas ? ownCanvas->rootCanvas() : nullptr;

  // The blocker covers the root canvas just below the list.
  if (root) {
    auto* b = GameObject::CreateWith<RectTransform>("Blocker", &root->transform());
    auto* brt = dynamic_cast<RectTransform*>(&b->transform());
    brt->SetAnchors({0, 0}, {1, 1});
    brt->SetSizeDelta({0, 0});
    brt->SetAnchoredPosition({0, 0});
    // At 29999 the blocker lies one step under the list's 30000, so taps on the list reach the
    // items and taps elsewhere reach the blocker.
    SortOnTop(*b, root, kListSortingOrder - 1);
    auto* img = b->AddComponent<Image>();
    // Fully transparent, yet still a graphic for the raycaster to hit.
    img->SetColor(Color(0, 0, 0, 0));
    Ref<Dropdown> self(this);
    b->AddComponent<Button>()->onClick.AddListener([self] {
      if (self) self->Hide();
    });
    blocker_ = b;
  }

  // itemText and itemImage point into the template, so they are mapped twice: here to the list's
  // copy, and below from that copy to each row.
  CopyMap copies;
  GameObject* list = InstantiateMapped(tpl->gameObject(), tpl->parent(), false, copies);
  if (!list) return;
  list->SetName("Dropdown List");
  list->SetActive(true);
  SortOnTop(*list, root, kListSortingOrder);
  list_ = list;
  auto* itemCopy = CopyOf(copies, &item->gameObject());
  Text* textInList = CopyOf(copies, itemText.Get());
  Image* imageInList = CopyOf(copies, itemImage.Get());
  if (!itemCopy) return;
  Transform* itemParent = itemCopy->transform().parent();
  const bool laidOut = itemParent && itemParent->gameObject().GetComponent<LayoutGroup>();
  auto* itemRect = dynamic_cast<RectTransform*>(&itemCopy->transform());
  // Without a layout group the rows are placed by hand: an item at y = -15 and 30 high puts them
  // at -15, -45, -75.
  const float step = itemRect ? itemRect->rect().height : 0;
  items_.clear();
  for (size_t i = 0; i < options.size(); ++i) {
    CopyMap one;
    GameObject* row = InstantiateMapped(*itemCopy, itemParent, false, one);
    if (!row) continue;
    row->SetName("Item " + std::to_string(i) + ": " + options[i].text);
    row->SetActive(true);
    if (auto* rrt = dynamic_cast<RectTransform*>(&row->transform()); rrt && !laidOut && itemRect)
      rrt->SetAnchoredPosition({itemRect->anchoredPosition().x, itemRect->anchoredPosition().y - step * i});
    if (auto* t = CopyOf(one, textInList)) t->SetText(options[i].text);
    if (auto* img = CopyOf(one, imageInList)) {
      img->SetSprite(options[i].image.Get());
      img->SetEnabled(img->sprite() != nullptr);
    }
    if (auto* toggle = row->GetComponent<Toggle>()) {
      // Set silently and before the listener is added, so building the list does not choose an
      // item.
      toggle->SetIsOnWithoutNotify(static_cast<int>(i) == value_);
      Ref<Dropdown> self(this);
      const int index = static_cast<int>(i);
      // The new state is ignored, so tapping the item that is already on also closes the list.
      toggle->onValueChanged.AddListener([self, index](bool) {
        if (self) self->OnItemChosen(index);
      });
    }
    items_.emplace_back(row);
  }
  // Hidden only after the loop, as it is the pattern for the rows.
  itemCopy->SetActive(false);
}

void Dropdown::OnItemChosen(int index) {
  // Toggle changes that arrive after the list has closed are ignored.
  if (!IsExpanded()) return;
  SetValue(index);
  Hide();
}

void Dropdown::Hide() {
  items_.clear();
  if (auto* l = list_.Get()) Object::Destroy(l);
  if (auto* b = blocker_.Get()) Object::Destroy(b);
  // Clearing the references makes IsExpanded false at once, and a repeated Hide finds nothing to
  // destroy.
  list_ = Ref<GameObject>();
  blocker_ = Ref<GameObject>();
}

void Dropdown::OnDisable() {
  Selectable::OnDisable();
  Hide();
}

}  // namespace engine
