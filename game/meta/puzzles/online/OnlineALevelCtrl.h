#pragma once
// The online chapter activity: a calendar of configured activities (announce,
// run, end), chapters whose levels are drawn by weight from the mode's own
// table, one picture piece per won level and the collected pictures by year.
// The pictures come from the content-delivery host and are kept in memory.

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/foundation/config/FeatureTables.h"
#include "game/level/modes/LimTimeModeBase.h"
#include "game/meta/puzzles/online/ChapterData.h"
#include "game/meta/puzzles/online/OnlineRecords.h"
#include "game/foundation/services/PictureQueueServices.h"

namespace Tolvane {

class OnlineALevelCtrl : public LimTimeALevelCtrlBase<OnlineALevelCtrl> {
 public:
  static constexpr const char* SPUZZLEIMG = "SPuzzleImgs/{0}.png";
  static constexpr const char* ACTIVITYICONIMG = "ActivityIcons/{0}_icon.png";
  // A downloaded picture larger than this on a side is refused.
  static constexpr int kMaxPictureSide = 4096;

  void OnInit() override;

  // --- the calendar and the phases
  int CurLevelIndex() override;
  void SetCurLevelIndex(int v) override;
  bool IsAlreadyUnlock() override;
  void SetIsAlreadyUnlock(bool v) override;
  int CurTimeDown() override;
  void SetCurTimeDown(int v) override;
  bool IsFirstPre() override;
  void SetIsFirstPre(bool v) override;
  DairlyState curDairlyState() override;
  void SetCurDairlyState(DairlyState v) override;
  int FirstPreTime() override { return PreTime(); }
  int PreTime() override;
  int RunTime() override;
  bool LevelIsCom() override;
  bool IsOpenModel() override;
  void ResetAcitivity() override;
  void StartActivity() override;
  void ActivityComplete() override;
  void UnlockDairlyModel() override;
  // Each frame of the announcement and of the run the countdowns follow.
  void PreHoting() override;
  void InActiviting() override;

  // --- levels
  void RefreshCirMixParam() override;
  const LevelConfig* GetModelLevelConfig() override;
  int GetLevelReportIndex() override { return CurLevelIndex() + 600000; }
  void ExitModel(bool backHome, bool arg) override;
  void ComOneLevel();
  void AddChapter(const OnlineLvChapterConfig& row);
  int GetCurLevelChapter();
  bool CheckLevelIsCom(int levelIndex);
  void BuildLevelPools();
  void DrawChapterLevels();

  // --- record
  bool HaveFirstPopStartUI();
  void SetHaveFirstPopStartUI(bool v);
  bool HaveShowGuide();
  void SetHaveShowGuide(bool v);
  std::string CurActivityNameKey();
  const IntList& CurComLevelConfigIndexs();
  // The codecs write their lines into the record.
  void SaveDataInfos();
  void SaveGetSpuzzleRecord();

  // --- pictures
  void LoadImgRes();
  void LoadCurActivityIcon(TexCallBack callback);
  void OnActivityIconLoaded(const PictureBytes& download, const std::any& data);
  void OnChapterTexLoaded(const PictureBytes& download, const std::any& data);
  void OnRecordTexLoaded(const PictureBytes& download, const std::any& data);
  // Decodes picture bytes; null for bytes that are no picture or too large.
  static std::shared_ptr<engine::Texture2D> DecodePicture(const PictureBytes& bytes, int w, int h);

  OnlineALevelManager* onlineALevelManager = nullptr;
  const OnlineLvActivityConfig* curActivityConfig = nullptr;
  GameFramework::LocalDateTime preDateTime, startDateTime, endDateTime;
  std::vector<std::shared_ptr<ChapterData>> chapterDatas;
  std::shared_ptr<ChapterData> curChapterData;
  std::vector<LevelCirData> levelIndexsInfo;
  std::vector<LevelCirData> curComLevelIndexInfo;
  ChapterLines::CirGroups cirParamRecordInfo;
  std::vector<LevelRandomData> fifWaterRandomDatas, mutliCupsRandomDatas, normalRandomDatas;
  std::vector<ChapterGetYearData> GetSpuzzleRecordList;
  bool isComLevelBackUI = false;
  bool isHavePopActivityUI = false;
  std::string cdnDomain;
  std::string imgUrlbase;
  // The content-delivery host answered a domain: without one no picture can come,
  // and the activity's entry stays closed.
  bool HasPictureHost() const { return pictureHost_; }
  std::shared_ptr<engine::Texture2D> activityIconTex;
  std::vector<TexCallBack> loadActivityIconCallBack;

 protected:
  int64_t ExitTimeSpan() override;
  void SetExitTimeSpan(int64_t v) override;
  bool CheckIsMaskLevel() override;

 private:
  friend class GameFramework::ControlBase<OnlineALevelCtrl>;
  OnlineALevelCtrl() = default;
  bool pictureHost_ = false;
  bool noHostTold_ = false;
  OnlineALevelData& Data();
  void InitConfig();
  void BuildImgUrlBase();
  void LoadActivityRes();
  void ReadDataInfos();
  void ReadGetSpuzzleRecord();
  void InitChapterComLevelData();
  std::vector<int> LevelNums() const;
  int ChapterStart(int chapter) const;  // 0-based offset of a 1-based chapter's first position
  std::shared_ptr<ChapterData> ChapterAt(int chapter) const;
  ChapterGetYearData& YearGroup(int year, const std::shared_ptr<ChapterData>& first);
  OnlineALevelData fallback_;
};

}  // namespace Tolvane
