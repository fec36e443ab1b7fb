/*
 * Hands a chapter's picture to callers at once or when it arrives, and turns the chapter into its
 * shown date and its saved line.
 */
#include "game/meta/puzzles/online/ChapterData.h"

#include <algorithm>
#include <cstdio>

namespace Tolvane {

int ChapterData::LoadTex(TexCallBack callback) {
  // Ticket 0 means the callback has already run and nothing was registered; real tickets start at
  // 1.
  if (showTex) {
    if (callback) callback(showTex.get());
    return 0;
  }
  const int ticket = nextTicket_++;
  RefreshShowTex.emplace_back(ticket, std::move(callback));
  return ticket;
}

void ChapterData::RemoveLoadTexCallBack(int ticket) {
  std::erase_if(RefreshShowTex, [ticket](const auto& e) { return e.first == ticket; });
}

void ChapterData::SetShowTex(std::shared_ptr<engine::Texture2D> tex) {
  if (!tex) return;
  showTex = std::move(tex);
  // A callback may register or remove others: run a copy.
  auto waiting = RefreshShowTex;
  // Entries stay registered after this pass, so a second picture runs them again until
  // RemoveLoadTexCallBack drops them.
  for (auto& [ticket, cb] : waiting)
    if (cb) cb(showTex.get());
}

std::string ChapterData::GetDayStr_Dot(bool colored) const {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%d.%02d.%02d", getTimeDateTime.Year(), getTimeDateTime.Month(),
                getTimeDateTime.Day());
  return colored ? std::string("<color=\"#6D69A1\">") + buf + "</color>" : std::string(buf);
}

std::string ChapterData::RecordGetInfo() const {
  return ChapterLines::WriteCollected({tolvaneNameKey, showTexNameIndex, acticityNameKey, getTimeDateTime.Year(),
                                       getTimeDateTime.Month(), getTimeDateTime.Day()});
}

void ChapterGetYearData::Add(std::shared_ptr<ChapterData> chapter) {
  // Compares pointers, not contents: two separate records of the same picture are both kept.
  if (std::find(chapterDatas.begin(), chapterDatas.end(), chapter) == chapterDatas.end())
    chapterDatas.push_back(std::move(chapter));
}

}  // namespace Tolvane
