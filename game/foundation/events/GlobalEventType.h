/*
 * Gives each event one compile-time name that senders and listeners can share; it holds no state
 * and no logic.
 */
#pragma once
// The game's event names on the bus (senders and listeners meet on the value).

namespace Tolvane {

struct GlobalEventType {
  static constexpr const char* GamePause = "GamePause";
  static constexpr const char* ForcesHideBanner = "ForcesHideBanner";
  // The spelling is part of the value, so code that uses the text directly has to match it letter
  // for letter. The same holds for the other names here.
  static constexpr const char* RrfreshTaskRedPointShow = "RrfreshTaskRedPointShow";
  // Here the constant's name and its value differ: the bus sees "RefreshTaskListShow", so search
  // for both when looking for senders and listeners.
  static constexpr const char* UpdateTaskListShow = "RefreshTaskListShow";
  static constexpr const char* RefreshAchiPointShow = "RefreshAchiPointShow";
  static constexpr const char* RefreshCoinShow = "RefreshCoinShow";
  static constexpr const char* RrfreshSkinRedPointShow = "RrfreshSkinRedPointShow";
  static constexpr const char* GotoAddCoin = "GotoAddCoin";
  static constexpr const char* RefreshBoxTimeShow = "RefreshBoxTimeShow";
  static constexpr const char* RefreshComCupNumShowInEndless = "RefreshComCupNumShowInEndless";
  static constexpr const char* RefreshEndlessTimeCountShow = "RefreshEndlessTimeCountShow";
  static constexpr const char* RefreshEndlessShowT = "RefreshEndlessShowT";
  static constexpr const char* RefreshChampionTShow = "RefreshChampionTShow";
  static constexpr const char* RefreshComCupNumInChamp = "RefreshComCupNumInChamp";
  static constexpr const char* BreakRecord = "BreakRecord";
  static constexpr const char* RefreshShowChapterIndex = "RefreshShowChapterIndex";
  static constexpr const char* RefreshShowActicityIconIndex = "RefreshShowActicityIconIndex";
  static constexpr const char* RefreshQuickPassSwift = "RefreshQuickPassSwift";
};

}  // namespace Tolvane
