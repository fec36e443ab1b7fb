#pragma once
// Task kinds (a task id is kind × 1000 + stage) and the states of a shown task.

namespace Tolvane::TaskConst {

enum class TaskType {
  ArchiPointTask = 100,
  ComLevelTask = 101,
  RankTask = 102,
  VideoPlayTask = 103,
  SignTask = 104,
  SpecialLvTask = 105,
  GetTreasureTask = 106,
  RaceFirstTask = 107,
  GetSkinTask = 108,
  GetCoinTask = 109,
  ComStickTask = 110,
  CollectFoodTask = 111,
  TolvaneTask = 112,
};

enum class TaskState { Start = 0, WaitGet = 1, Com = 2 };

inline bool IsTaskType(int v) { return v >= 100 && v <= 112; }
// The achievement-point boxes, skipped by several list operations.
inline bool IsArchiBoxId(int id) { return id >= 100000 && id <= 100999; }

}  // namespace Tolvane::TaskConst
