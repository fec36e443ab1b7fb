#pragma once
// One cell of the collected pictures: the picture (or the lock and dots of a
// chapter still to come), its name and the day it was completed. The cell
// template is shared with the trophy months, so a recycled cell is handed
// back in the month form.

#include <memory>

#include "engine/core/Ref.h"
#include "game/meta/puzzles/collection/ChapterData_S.h"
#include "game/meta/puzzles/online/ChapterData.h"

namespace engine {
class GameObject;
}

namespace Tolvane {

class RewardSPuzzleShow {
 public:
  static constexpr float iconWidth = 358, iconHeight = 358, kCellHeight = 456;
  // The cell frame's rim: a chapter's picture and lock sit inside it, centred in the icon box.
  static constexpr float kFrameInset = 8;
  static constexpr float kPictureSide = iconWidth - 2 * kFrameInset;
  // The date line's centre: above the rim, clear of the name under the picture.
  static constexpr float kDateY = -(kCellHeight - kFrameInset - 22);

  explicit RewardSPuzzleShow(engine::GameObject* cell);
  ~RewardSPuzzleShow();
  // The collection's form: collected, still to finish, or the placeholder.
  void SetData_M(std::shared_ptr<ChapterData_S> chapter);
  // A collected picture of the online chapters.
  void SetData(std::shared_ptr<ChapterData> chapter);
  // A trophy month: its trophy (won or still to win), the month's name, and the
  // base under the first cell of its row.
  void SetData(int year, int month);
  // Back to the pool in the trophy-month form.
  void Recycle();

  engine::GameObject* gameObject() const { return cell_.Get(); }
  std::shared_ptr<ChapterData_S> chapterData;
  std::shared_ptr<ChapterData> onlineChapter;
  int year = 0, month = 0;
  bool isEmpty = false;

 private:
  engine::GameObject* Child(const char* name) const;
  void ShowPictureForm(bool on);
  void DropTexCallBacks();
  engine::Ref<engine::GameObject> cell_;
  int texKey_ = 0;
  int onlineTexKey_ = 0;
};

}  // namespace Tolvane
