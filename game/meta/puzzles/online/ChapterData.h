#pragma once
// The chapter record every picture feature shares, and the yearly groups of
// collected online pictures. An online chapter's picture arrives from the
// download; callers wait for it through LoadTex.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Texture2D.h"
#include "framework/LocalClock.h"
#include "game/meta/puzzles/online/ChapterLines.h"

namespace Tolvane {

using TexCallBack = std::function<void(engine::Texture2D*)>;

class ChapterData {
 public:
  ChapterData() = default;
  explicit ChapterData(int showTexNameIndex) : showTexNameIndex(showTexNameIndex) {}
  virtual ~ChapterData() = default;

  int index = 0;
  DiffType diffType = DiffType::None;
  int LevelNum = 0;
  int comLevelNum = 0;
  std::shared_ptr<engine::Texture2D> showTex;
  std::map<int, int> levelWeight;
  std::string tolvaneNameKey;
  std::string acticityNameKey;
  GameFramework::LocalDateTime getTimeDateTime;
  int showTexNameIndex = 0;

  // Runs the callback now when the picture is here, else once it arrives; returns its ticket.
  virtual int LoadTex(TexCallBack callback);
  void RemoveLoadTexCallBack(int ticket);
  // The picture arrived: keep it and run the waiting callbacks.
  void SetShowTex(std::shared_ptr<engine::Texture2D> tex);
  std::size_t WaitingCount() const { return RefreshShowTex.size(); }
  // "2024.03.05", coloured when asked.
  std::string GetDayStr_Dot(bool colored) const;
  std::string RecordGetInfo() const;

 private:
  std::vector<std::pair<int, TexCallBack>> RefreshShowTex;
  int nextTicket_ = 1;
};

// The online pictures collected in one calendar year.
struct ChapterGetYearData {
  ChapterGetYearData(int year, std::shared_ptr<ChapterData> chapter) : year(year) { Add(std::move(chapter)); }
  int year = 0;
  std::vector<std::shared_ptr<ChapterData>> chapterDatas;
  void Add(std::shared_ptr<ChapterData> chapter);
};

}  // namespace Tolvane
