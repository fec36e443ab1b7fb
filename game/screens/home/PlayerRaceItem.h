#pragma once
// One participant of a race as a small row: picture, frame, name, and the
// place badge. The home's race track holds one per participant; the race
// offer's large rows are built on it.

#include <memory>
#include <string>

#include "game/foundation/services/ActivityRecords.h"
#include "ui/core/BaseItem.h"

namespace Tolvane {

class PlayerRaceItem : public GameFramework::BaseItem {
 public:
  static constexpr const char* rankPrefix = "rankFlag_";

  bool isPlayer = false;
  int rank = 1;
  std::string name;  // the display name
  bool showRank = false;
  ChampionJoint info;
  float imgFrameSize = 88;
  float imgFramePosY = 0;

  void InitializeComponent() override;
  // rollCount is how many names a large row rolls through; the plain row shows its own at once.
  virtual void SetData(const ChampionJoint& entry, bool isPlayer, bool showRank, int rollCount);
  virtual void RefreshInfo(const ChampionJoint& entry);
  void RefreshRank(int r);
  // Stops following the head and frame skins.
  virtual void DropSkinListeners();
  // Gives the object back to the pool.
  virtual void Recycle();

  // "rankFlag_01" for first place.
  static std::string RankSprite(int r);
  // Pictures come at their own size; rows show them smaller, country flags a little narrower.
  static void ScalePicture(engine::GameObject* picture);
  // The image and the name parts of "image;name".
  static std::string ImagePart(const std::string& infoName);
  static std::string NamePart(const std::string& infoName);

 protected:
  // The plain row shows its picture at the sprite's own size; a row whose
  // pictures fill a clipping window keeps their layout size and anchors.
  bool pictureAtNativeSize = true;

 private:
  void ShowPictures(const ChampionJoint& entry);
  std::string followKey_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace Tolvane
