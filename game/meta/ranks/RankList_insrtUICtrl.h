#pragma once
// Fills the rank lists that screens embed: the level list (the player's rank
// and score among made-up competitors) and the achievement point list. Rows
// come from the generator, take the stored static names, and load one pooled
// row per frame; open lists keep their static names fresh, and the player
// can draw a new name (the first free, each later one for coins).

#include <deque>
#include <memory>
#include <queue>
#include <stack>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "game/foundation/util/SingleClass.h"
#include "game/meta/ranks/RankData.h"
#include "game/screens/widgets/ranks/DymicRankInfo.h"
#include "game/screens/widgets/ranks/RankItem.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace Tolvane {

namespace UI::MainMenu {
class RankList_insertUI;
}

class RankList_insrtUICtrl : public SingleClass<RankList_insrtUICtrl> {
 public:
  RankList_insrtUICtrl();

  // The open rank list screen or none (the screen tells when it opens and closes).
  std::shared_ptr<UI::MainMenu::RankList_insertUI> rankList_InsertUI() const { return openScreen.lock(); }
  std::weak_ptr<UI::MainMenu::RankList_insertUI> openScreen;
  void InitRankList(engine::RectTransform* layout);
  void InitRankList_Archieve(engine::RectTransform* layout);
  void UpdateStaticRank_Archi(int ratio, int scale);
  void UpdateStaticRankAIName();
  void UpdateStaticRankAIName_Archi();
  void CheckUpdateStaticRankAIName();
  bool RandomPlayerName();
  void CloseUIBefore();
  void RecycleRankItems();
  // A row's record from its row text and the next static name; false for a malformed row.
  bool FillRow(RankItem_Ins& row, const std::string& text, bool point);

  int upCount = 3;
  int downCount = 2;
  int changeNameCoin = 0;
  int rowsToLoad = 0;
  bool isInLoadItem = false;
  bool isInLoadItem_Archi = false;
  std::vector<std::string> shownNames;
  std::vector<std::unique_ptr<RankItem_Ins>> levelRows, pointRows;

 private:
  struct List {
    engine::Ref<engine::RectTransform> layout;
    engine::RoutineHandle loader;
    std::stack<HeDataType> stack;
    std::deque<StaticRankData> statics;
    int answered = 0;  // pool answers of the load in progress
  };
  List& Of(bool point) { return point ? point_ : level_; }
  std::vector<std::unique_ptr<RankItem_Ins>>& RowsOf(bool point) { return point ? pointRows : levelRows; }
  void BuildPointList(int ratio, int scale);
  void StackRows(List& list, std::queue<HeDataType> queue, const std::vector<StaticRankData>& statics);
  engine::Routine Loader(bool point);
  void OnRowSpawned(engine::GameObject* go, bool point);
  void PlaceRow(engine::GameObject* go, bool point);
  std::vector<StaticRankData> DrawStaticNames(bool keepShown);

  List level_, point_;
  std::unique_ptr<DymicRankInfo> generator;
};

}  // namespace Tolvane
