#include "game/meta/puzzles/views/TolvaneItem.h"

#include "engine/assets/Material.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/meta/puzzles/collection/SpuzzleLevelControl.h"
#include "game/meta/puzzles/views/PuzzleClips.h"
#include "game/screens/home/HomeListPool.h"

namespace Tolvane {

TolvaneItem::~TolvaneItem() {
  if (SpuzzleLevelControl::HasInstance()) SpuzzleLevelControl::I()->RemoveTexCallBack(texKey_);
}

void TolvaneItem::SetData(std::shared_ptr<ChapterData_S> chapter) {
  chapter_ = chapter;
  auto* ctrl = SpuzzleLevelControl::I();
  ctrl->RemoveTexCallBack(texKey_);
  engine::Ref<engine::RawImage> img(Get<engine::RawImage>("imgSpuzzle"));
  if (img && !pictureMat_) {
    pictureMat_ = std::make_unique<engine::Material>("Custom/DefaultUI_MaskM");
    img->SetMaterial(pictureMat_.get());
  }
  texKey_ = ctrl->LoadTex(chapter, [img](engine::Texture2D* t) {
    if (!img || !t) return;
    img->SetTexture(t);
    PuzzleClips::Refresh(img->material());
  });
  SetimgSpuzzleShow(false);
}

void TolvaneItem::SetimgSpuzzleShow(bool on) {
  if (auto* img = Get("imgSpuzzle")) img->SetActive(on);
  if (auto* eff = Get("objStartShowEffNode")) eff->SetActive(on);
}

void TolvaneItem::SetActive(bool on) {
  if (auto* go = gameObject()) go->SetActive(on);
  if (!on)
    if (auto* eff = Get("objStartShowEffNode")) eff->SetActive(false);
}

void TolvaneItem::Recycle() {
  if (auto* eff = Get("objStartShowEffNode")) eff->SetActive(false);
  if (SpuzzleLevelControl::HasInstance()) SpuzzleLevelControl::I()->RemoveTexCallBack(texKey_);
  texKey_ = 0;
  if (auto* go = gameObject()) UnSpawnHomeListItem(go);
}

}  // namespace Tolvane
