#pragma once
// What level control asks of ad pacing and reporting (AdControl and
// ReportManager): the level start and failure, coin gains and costs, the
// boosters' item records, the game model and the banner size.

#include <string>
#include <vector>

#include "framework/services/Seam.h"

namespace Tolvane {

// One "item_get" or "item_cost" analytics record.
struct ItemReport {
  std::string eventName;
  int itemId = 0;
  int itemType = 0;
  int num = 0;
  int count = 0;
  int level = 0;
};

class ILevelAdServices {
 public:
  virtual ~ILevelAdServices() = default;
  virtual void ReportStartLeve(int level) = 0;
  virtual void ReportLevelFail(int level) = 0;
  // AdControl.ReportItemGet / ReportItemCost (coins).
  virtual void ReportItemGet(int itemType, int amount, int balance, int level) = 0;
  virtual void ReportItemCost(int itemType, int amount, int balance, int level) = 0;
  // ReportManager.NewReport of an item_get / item_cost record.
  virtual void NewReport(const ItemReport& report) = 0;
  virtual void StartGameModel(int model) = 0;
  virtual float GetBannerSizeScale(int position) = 0;
  // ReportManager.StartGameModel by a mode's name.
  virtual void StartGameModelByName(const std::string& name) = 0;
  // AdControl.ShowInsertAD after a level or a run; ShowQyxEndlessInsertInsertAD counts one endless tube.
  virtual void ShowInsertAD(bool restart, bool skip) = 0;
  virtual void ShowQyxEndlessInsertInsertAD() = 0;
  // AdControl.ReportActivityStart / ReportActivityCom / ReportActivityReward.
  virtual void ReportActivityStart(int kind, int a, int b) = 0;
  virtual void ReportActivityCom(int kind) = 0;
  virtual void ReportActivityReward(int kind, int value) = 0;
};

// A desktop build with no SDK: every report is logged and kept, no banner.
class LoggedReports : public ILevelAdServices {
 public:
  void ReportStartLeve(int level) override;
  void ReportLevelFail(int level) override;
  void ReportItemGet(int itemType, int amount, int balance, int level) override;
  void ReportItemCost(int itemType, int amount, int balance, int level) override;
  void NewReport(const ItemReport& report) override;
  void StartGameModel(int model) override;
  float GetBannerSizeScale(int) override { return 0.0f; }
  void StartGameModelByName(const std::string& name) override;
  void ShowInsertAD(bool restart, bool skip) override;
  void ShowQyxEndlessInsertInsertAD() override;
  void ReportActivityStart(int kind, int a, int b) override;
  void ReportActivityCom(int kind) override;
  void ReportActivityReward(int kind, int value) override;
  std::vector<std::string> events;
  std::vector<ItemReport> items;
};

GameFramework::Seam<ILevelAdServices>& LevelAdServices();

}  // namespace Tolvane
