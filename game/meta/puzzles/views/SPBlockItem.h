#pragma once
// One piece of a collection chapter page: the picture window drawn through
// the piece's shape (a plain colour while its level is not won), the grey
// flash that fades when it is uncovered, the selection outline and a click
// on its one grid cell.

#include <functional>
#include <memory>

#include "engine/tween/Tween.h"
#include "game/meta/puzzles/collection/ChapterData_S.h"
#include "game/meta/puzzles/online/ChapterData.h"
#include "game/meta/puzzles/views/BlockTexture.h"
#include "ui/core/BaseItem.h"

namespace engine {
class Material;
class Texture2D;
}  // namespace engine

namespace Tolvane {

class TolvaneItem;

class SPBlockItem : public GameFramework::BaseItem {
 public:
  static constexpr const char* kShader = "Unlit/SPBlockShade";
  // The colour of a covered piece.
  static constexpr float kPurR = 0.36f, kPurG = 0.42f, kPurB = 0.58f;

  ~SPBlockItem() override;
  void Awake() override;
  void Dispose() override;

  void SetData(int i, int j, int size, const TextureType& shape, std::shared_ptr<ChapterData_S> chapter);
  // An online activity piece: it stands for a level counted across the activity.
  void SetData(int i, int j, int size, const TextureType& shape, std::shared_ptr<ChapterData> chapter);
  bool RefreshSelect(int index);
  bool IsCanClick() const;
  void OnPictureLoaded(engine::Texture2D* tex);
  void PlayShowAnim();
  void OnShowAnimOver();
  void Recycle();

  int levelIndex = -1;
  int i = 0, j = 0, size = 0;
  float gapT = 0;
  bool isSelect = false;
  TextureType shapeTexture;
  std::shared_ptr<ChapterData_S> chapterData;
  std::shared_ptr<ChapterData> activityChapter;  // the online form's chapter
  TolvaneItem* tolvaneItem = nullptr;
  std::function<void(int)> onClick;
  std::unique_ptr<engine::Material> mat;
  engine::Texture2D* mainTexture = nullptr;
  engine::Tween showTween;

 private:
  void Place(int i, int j, int size, const TextureType& shape);
  void ReleasePicture();
  bool ChapterCom() const;
  void ApplyBlockMaterial(engine::Texture2D* picture);
  void SetOverlayAlpha(float a);
  int texKey_ = 0;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Tolvane
