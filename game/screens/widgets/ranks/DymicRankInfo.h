#pragma once
// Rows of made-up competitors around the player: a list centred on the
// player (the rank lists) or a window for a climb (the settle screen), each
// queue ordered from the worst rank to the best, the order rows are shown in.

#include <deque>
#include <queue>
#include <stack>
#include <string>
#include <vector>

#include "game/screens/widgets/ranks/HeDataType.h"
#include "game/screens/widgets/ranks/RankInfoData_Name.h"
#include "game/screens/widgets/ranks/RankInfoData_Value.h"

namespace Tolvane {

class DymicRankInfo {
 public:
  using Big = GameFramework::BigInteger;
  using Names = std::vector<std::string>;
  DymicRankInfo(int minStep, int maxStep, int maxJumpRows);

  // The level list: total rows with the player's row among them.
  std::queue<HeDataType> InitRandomRankInfo(int total, int playerRank, const Big& playerScore,
                                            const HeDataType& playerRow, int upPlusOne, const Names& exclusions = {});
  // The achievement point list, with point-rank steps.
  std::queue<HeDataType> InitRandomRankInfo(int total, int playerRank, const Big& points, const HeDataType& playerRow,
                                            int upPlusOne, const Names& exclusions, int stepUnits, int ratio,
                                            int scale);
  // The settle window of a move from oldRank to newRank.
  std::queue<HeDataType>& InitRandomRankInfo(int showNum, int oldRank, const Big& oldScore, int newRank,
                                             const Big& newScore, const Names& exclusions = {});

  int maxJumpRows = 0;
  Big lastValue = 0;
  RankInfoData_Name namePicker;
  RankInfoData_Value valueGen;

 private:
  struct Steps {
    bool point = false;
    int units = 0, ratio = 0, scale = 0;
  };
  std::queue<HeDataType> AroundPlayer(int total, int playerRank, const Big& score, const HeDataType& playerRow,
                                      int upPlusOne, const Names& exclusions, Steps steps);
  void EnqueueRowsBelow(std::queue<HeDataType>& q, int count, int rankBase, const Big& base, bool bounded,
                        const Big& bound, bool shifted, Steps steps);
  void EnqueueRowsAbove(std::queue<HeDataType>& q, int count, int rankBase, const Big& base, bool bounded,
                        const Big& bound, Steps steps);
  // curNames from the spare names, or a fresh draw when they are too few.
  void UseSpareOrDraw(int need, const Names& exclusions);
  void Fresh(int count, const Names& exclusions);
  std::string NextName();
  void Enqueue(std::queue<HeDataType>& q, int rank, const std::string& score);

  std::string text_;
  std::stack<std::string> valueStack;
  std::deque<std::string> ownNames_, spareNames;
  std::deque<std::string>* curNames = &ownNames_;
  std::queue<HeDataType> rowQueue;
};

}  // namespace Tolvane
