#pragma once
// The guide pop-ups' demo board: a few real tubes loaded into a pop-up over
// the level's board, the scripted step the tubes' rules read while the demo
// runs, and the call back when a demo pour is over. The level's board keeps
// its tubes; its sizes and loader rows are borrowed and put back.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/RoutineHandle.h"
#include "game/board/core/CupItemData.h"
#include "game/board/core/CupSizeAdpatSystem.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace Tolvane {

class CupItemCtrl;

class GuideBoard {
 public:
  static GuideBoard& Instance();

  // One scripted pour: source and receiving tube, its colour and layers.
  struct Step {
    int source = -1;
    int receiver = -1;
    int colorId = 0;
    int layers = 0;
  };
  // Row and column of demo tube i.
  using PlaceAt = std::function<std::pair<int, int>(int)>;

  // Builds one tube per water string under the rows of root, one a frame,
  // with the template at tubePath; onLoaded runs once the last has loaded.
  void Load(engine::RectTransform* root, std::vector<std::string> waters, std::vector<int> rows, int capacity,
            const std::string& tubePath, bool lipstick, PlaceAt placeAt, std::function<void()> onLoaded);
  void StopLoad();
  // A loaded demo object goes under the row of demo item `index` at rest, and
  // its item data (water string, capacity, start position) comes back.
  static CupItemData SeatDemoItem(engine::GameObject& go, engine::RectTransform& root, const PlaceAt& placeAt,
                                  int index, const std::string& waters, int capacity);
  // Keeps what the level's board has (once) and lends its tube template and
  // the demo's capacity to the loader; Clear gives it back.
  void Borrow(int capacity, const std::string& tubePath);
  // Recycles the demo tubes and gives the level's board its sizes back.
  void Clear();

  // The step on show: the source lifts and pours into the receiver by itself.
  // With tapRule the source's top colour is reported one off, so that only the
  // tap booster's bottom pour is legal.
  void ShowStep(const Step& step, bool tapRule);
  const Step& step() const { return step_; }
  // Puts a step's water back: its layers return to the source (under the
  // others when underExisting) and leave the receiver; both re-check completion.
  void PutBack(const Step& step, bool underExisting);
  // Tubes that were not complete at load get their loaded water back.
  void ResetIncomplete();
  void SetTapState(bool on);
  // Only the tap booster's demo shows the tubes' tap switch.
  bool tapGuide() const { return tapGuide_; }

  // The tubes' rules while the demo animates.
  int PourColour(const CupItemCtrl& tube, bool fromTop) const;
  int layers() const { return step_.layers; }
  int capacity() const { return capacity_; }
  // A guide tube's pour is over (fromCap: its completion cap has landed).
  void PourOver(bool fromCap);
  // The demo previews a completion effect: it plays while the completed
  // tube's cap comes down, and the pour is over when the cap has landed.
  bool isEffectPreview = false;
  std::function<void()> onPourOver;

  const std::vector<std::unique_ptr<CupItemCtrl>>& tubes() const { return tubes_; }
  CupItemCtrl* Tube(int index) const;
  // The colours each demo tube shows, bottom first, "/" between layers ("" for an empty tube).
  std::vector<std::string> TubeStrings() const;
  bool Loaded() const { return !tubes_.empty() && static_cast<int>(tubes_.size()) == expected_; }

 private:
  void OnTubeLoaded(engine::GameObject* go);

  engine::Ref<engine::RectTransform> root_;
  std::vector<std::string> waters_;
  int capacity_ = 0;
  int expected_ = 0;
  bool lipstick_ = false;
  PlaceAt placeAt_;
  std::function<void()> onLoaded_;
  engine::RoutineHandle loadRoutine_;
  std::vector<std::unique_ptr<CupItemCtrl>> tubes_;
  std::vector<bool> completeAtLoad_;
  Step step_;
  bool tapRule_ = false;
  bool tapGuide_ = false;
  // What the level's board had before the demo borrowed it.
  struct Saved {
    CupSizeAdpatSystem size;
    std::vector<int> rows;
    std::vector<std::vector<SizeVec2>> targetInitPos;
    int tubeTotal = 0;
    std::vector<int> incoming;
    std::string tubePath;
  };
  std::optional<Saved> saved_;
};

}  // namespace Tolvane
