#pragma once
// The picture-puzzle collection as a level mode of the ball home: chapters
// unlock when the main line passes their level, each piece is bound to a
// drawn level, winning that level uncovers the piece, and a chapter whose
// pieces are all uncovered is collected with its date.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/level/LevelModelControl.h"
#include "game/meta/puzzles/collection/SpuzzleCodecs.h"
#include "game/meta/puzzles/collection/SpuzzleLevelData.h"
#include "engine/core/Object.h"

namespace engine {
class Texture2D;
}

namespace Tolvane {

struct SpuzzleLvActivityConfig;
struct TolvaneChapterConfig;
class LoadSpriteCtrl;

using SpuzzleChapterPtr = std::shared_ptr<ChapterData_S>;

class SpuzzleLevelControl : public LevelModelControl<SpuzzleLevelControl> {
 public:
  static constexpr int kReportBase = 720000;
  static constexpr int kStartPopUI = 34;  // OnlineLevelStartUI

  ~SpuzzleLevelControl() override;

  void OnInit() override;
  void Updata(float, float) override {}
  void RefreshCirMixParam() override;
  const LevelConfig* GetModelLevelConfig() override;
  int GetLevelReportIndex() override;
  void EnterModel() override;
  void ExitModel(bool backHome, bool arg) override { LevelModelControl::ExitModel(backHome, arg); }

  void CheckTolvaneUnlock();
  void ComOneLevel();
  int CurGetSpuzzleNum() const;
  bool HaveComGuide() const;
  void SetHaveComGuide(bool on);
  int CurReportMaxLevelInex() const;
  void SetCurReportMaxLevelInex(int v);
  bool InitLevelWeightConfig(ChapterData_S& chapter);

  // --- pictures, loaded once per chapter and shared by every view
  static std::string GetActivityIconPath(const std::string& iconName);
  static std::string GetSpuzzleImagePath(const std::string& picture);
  using TexCallBack = std::function<void(engine::Texture2D*)>;
  void LoadChapterSpuzzleImgTex(const SpuzzleChapterPtr& chapter);
  // The picture now when loaded, else once it arrives (a key to cancel).
  int LoadTex(const SpuzzleChapterPtr& chapter, TexCallBack callback);
  void RemoveTexCallBack(int key);
  engine::Texture2D* ShowTex(const ChapterData_S& chapter) const;
  // Where pictures and icons load from (the resource road; tests load elsewhere).
  LoadSpriteCtrl& Pictures();
  // A loader of its own, or the resource road when it is up: without either a
  // load would go nowhere, so warming is skipped.
  bool HavePictureSource();
  // Starts loading a chapter's picture (and its icon when asked) ahead of any
  // view, so a screen that opens later finds them loaded.
  void PreloadChapter(const ChapterData_S& chapter, bool withIcon);
  void LoadCurActivityIcon(TexCallBack onLoaded);
  // A group icon by name (BlockShaps/Spuzzle/Icon).
  void LoadIcon(const std::string& iconName, TexCallBack onLoaded);

  // The live chapters: unlocked in unlock order, collected in completion order.
  std::vector<SpuzzleChapterPtr> unlockChapters;
  std::vector<SpuzzleChapterPtr> getChapters;

  SpuzzleLevelManager* levelManager = nullptr;
  SpuzzleChapterPtr curChapterData;
  int curSPBlockItemIndex = 0;
  std::optional<SpuzzleCirParamRecords> spuzzleCirParamRecords;
  std::optional<UnlockSpuzzleRecord> unlockSpuzzleRecord;
  std::optional<GetSpuzzleLevelRecord> getSpuzzleLevelRecord;
  const SpuzzleLvActivityConfig* curUnlockConfig = nullptr;

 protected:
  std::vector<std::string>& CirParamRecordStrs();
  std::vector<std::string>& CurUnlockRecordStrs();
  std::vector<std::string>& GetSpuzzleRecordStrs();

 private:
  friend class GameFramework::ControlBase<SpuzzleLevelControl>;
  SpuzzleLevelControl();
  SpuzzleLevelData& Data();
  const SpuzzleLevelData& Data() const;
  bool NewHomeOn() const;
  bool RowIsSafe(const TolvaneChapterConfig& c, const SpuzzleLvActivityConfig& a) const;
  bool UnlockChapter(const TolvaneChapterConfig& c, const SpuzzleLvActivityConfig& a);
  // Writes the live chapters into the three line lists.
  void WriteLines(SpuzzleLevelData& d);
  const SpuzzleLevelDataRecord* CurPiece() const;

  struct Waiting {
    int key;
    std::weak_ptr<ChapterData_S> chapter;
    TexCallBack callback;
  };
  std::map<std::string, engine::Ref<engine::Texture2D>> textures_;  // by picture name
  std::vector<std::string> loading_;
  std::vector<Waiting> waiting_;
  int nextKey_ = 1;
  std::unique_ptr<LoadSpriteCtrl> loader_;
  SpuzzleLevelData fallback_;
};

void RegisterSpuzzleLevelControl();

}  // namespace Tolvane
