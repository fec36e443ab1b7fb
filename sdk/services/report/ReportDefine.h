/*
 * Names the keys and label prefixes that ReportManager sends as old-style events, and the choice
 * of reporting style. The string values are what leaves the program, so a member can be renamed
 * freely, but changing its text starts a different event.
 */
#pragma once
// Old-style event keys; a key ending in "_" is completed by the game name.

namespace ZanthSDK {

struct ReportDefine {
  static constexpr const char* playtime = "playtime";
  static constexpr const char* playtimeGameModel = "playtime_";
  static constexpr const char* starttimes = "starttimes";
  static constexpr const char* starttimesGameModel = "starttimes_";
  static constexpr const char* overtimes = "overtimes";
  static constexpr const char* overtimesGameModel = "overtimes_";
  static constexpr const char* levelstarttimes = "levelstarttimes_";
  static constexpr const char* levelovertimes = "levelovertimes_";
  static constexpr const char* levelFirsstarttimes = "levelFirststarttimes_";
  static constexpr const char* levelFirstovertimes = "levelFirstovertimes_";
  static constexpr const char* playpeople = "playpeople";
  static constexpr const char* playpeopleGameModel = "playpeople_";
  static constexpr const char* Videoalive = "videoalive";
  static constexpr const char* VideoaliveGameModel = "videoalive_";
  static constexpr const char* VideoUnlock = "videounlock";
  static constexpr const char* VideoUnlockGameModel = "videounlock_";
  static constexpr const char* Videoreward = "videoreward";
  static constexpr const char* VideorewardGameModel = "videoreward_";
  // This prefix and the next one start a label, not an event key: ReportGameStartTimes adds whole
  // seconds since startup, so 12.7 seconds gives "Opentimes_12", sent under the key "OpenTime".
  static constexpr const char* FirsStartGametimes = "firstOpentimes_";
  static constexpr const char* StartGametimes = "Opentimes_";
};

enum class UseReportType { OldReport = 0, NewReport = 1, ALL = 2 };

}  // namespace ZanthSDK
