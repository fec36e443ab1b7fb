#pragma once
// Analytics primitives on the Android route: one static Java call each;
// only the home-app event writes a line (report tag).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ZanthSDK {

class ReportAndroid {
 public:
  static void OnEvent(const std::string& event_id, const std::string& label);
  static void OnEvent(const std::string& event_id, const std::string& label, int n);
  static void OnEventDuration(const std::string& event_id, int ms);
  static void OnEventDuration(const std::string& event_id, const std::string& label, int ms);
  static void OnEventOnlyOnce(const std::string& event_id, const std::string& label);
  static void OnEventOnlyOnce(const std::string& event_id, const std::string& label, int n);
  static void TrackVideoStatic(int type);
  static void OnEventHomeApp();
  static void OnNewEvent(const std::string& eventId);
  static void OnNewEvent(const std::string& eventId, const std::string& jsonProperties);
  static void OnNewEventOnlyOnce(const std::string& eventId);
  static void OnNewEventOnlyOnce(const std::string& eventId, const std::string& jsonProperties);
};

}  // namespace ZanthSDK
