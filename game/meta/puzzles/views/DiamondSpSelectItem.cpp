/*
 * Draws one chapter flag from its own copy of the chapter and reports taps with that chapter's
 * index. Bind attaches it to a pooled object, SetData fills it, and RefreshSelect can be run again
 * whenever the lock state or the current chapter changes. Recycle ends the binding and returns the
 * object.
 */
#include "game/meta/puzzles/views/DiamondSpSelectItem.h"

#include "engine/assets/Texture2D.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "game/meta/puzzles/collection/SpuzzleLevelControl.h"
#include "game/meta/puzzles/diamond/DiamondPuzzleUIControl.h"
#include "game/screens/home/HomeListPool.h"
#include "ui/input/UIExtension.h"

namespace Tolvane {

void DiamondSpSelectItem::Bind(engine::GameObject* go, std::function<void(int)> onClick) {
  InstantiateNoNewItem(go);
  onClick_ = std::move(onClick);
  // The click handler stays with the pooled object, so it checks this token before touching the
  // item.
  std::weak_ptr<bool> alive = alive_;
  GameFramework::UIExtension::AddClick(go, [this, alive] {
    if (!alive.expired() && onClick_) onClick_(chapterData.index);
  });
}

void DiamondSpSelectItem::SetData(const ChapterData_S& chapter) {
  chapterData = chapter;
  RefreshSelect();
}

void DiamondSpSelectItem::RefreshSelect() {
  const bool unlocked = chapterData.isUnlock;
  // The cover's lock picture is a child of it and goes with it.
  if (auto* lock = Get("imgLock"))
    for (auto* g : lock->GetComponentsInChildren<engine::Graphic>(true)) {
      engine::Color c = g->color();
      c.a = unlocked ? 0.0f : 1.0f;
      g->SetColor(c);
    }
  auto* icon = Get<engine::RawImage>("imgIcon");
  // Hidden first and shown again only when a texture arrives, so a reused flag never displays its
  // former chapter's icon meanwhile.
  if (icon) icon->gameObject().SetActive(false);
  if (unlocked && icon && !chapterData.showActivityTexName.empty()) {
    engine::Ref<engine::RawImage> img(icon);
    SpuzzleLevelControl::I()->LoadIcon(chapterData.showActivityTexName, [img](engine::Texture2D* t) {
      if (!img || !t) return;
      img->SetTexture(t);
      img->gameObject().SetActive(true);
    });
  }
  isSelect = chapterData.index == DiamondPuzzleUIControl::I()->curChapterIndex;
  if (auto* frame = Get("imgSelect")) frame->SetActive(isSelect);
  auto* go = gameObject();
  if (auto* rt = go ? dynamic_cast<engine::RectTransform*>(&go->transform()) : nullptr) {
    const float s = isSelect ? selectSize : normalSize;
    rt->SetSizeDelta({s, s});
  }
}

void DiamondSpSelectItem::Recycle() {
  // Replacing the token makes the handler from Bind expire before another user gets the object.
  alive_ = std::make_shared<bool>(true);
  onClick_ = nullptr;
  if (auto* go = gameObject()) UnSpawnHomeListItem(go);
}

}  // namespace Tolvane
