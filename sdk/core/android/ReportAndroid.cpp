#include "sdk/core/android/ReportAndroid.h"

#include "sdk/core/android/AndroidClass.h"
#include "sdk/core/android/JavaCall.h"

namespace ZanthSDK {

using platform::JavaType;
using platform::JavaValue;

void ReportAndroid::OnEvent(const std::string& event_id, const std::string& label) {
  JavaCall::Call(AndroidClass::BaseActivityHelper(), "onEvent", {{"event_id", JavaValue::String(event_id)}, {"label", JavaValue::String(label)}}, JavaType::Void, JavaLog::None);
}

void ReportAndroid::OnEvent(const std::string& event_id, const std::string& label, int n) {
  JavaCall::Call(AndroidClass::BaseActivityHelper(), "onEvent", {{"event_id", JavaValue::String(event_id)}, {"label", JavaValue::String(label)}, {"n", JavaValue::Int(n)}}, JavaType::Void, JavaLog::None);
}

void ReportAndroid::OnEventDuration(const std::string& event_id, int ms) {
  JavaCall::Call(AndroidClass::BaseActivityHelper(), "onEventDuration", {{"event_id", JavaValue::String(event_id)}, {"ms", JavaValue::Int(ms)}}, JavaType::Void, JavaLog::None);
}

void ReportAndroid::OnEventDuration(const std::string& event_id, const std::string& label, int ms) {
  JavaCall::Call(AndroidClass::BaseActivityHelper(), "onEventDuration", {{"event_id", JavaValue::String(event_id)}, {"label", JavaValue::String(label)}, {"ms", JavaValue::Int(ms)}}, JavaType::Void, JavaLog::None);
}

void ReportAndroid::OnEventOnlyOnce(const std::string& event_id, const std::string& label) {
  JavaCall::Call(AndroidClass::BaseActivityHelper(), "onEventOnlyOnce", {{"event_id", JavaValue::String(event_id)}, {"label", JavaValue::String(label)}}, JavaType::Void, JavaLog::None);
}

void ReportAndroid::OnEventOnlyOnce(const std::string& event_id, const std::string& label, int n) {
  JavaCall::Call(AndroidClass::BaseActivityHelper(), "onEventOnlyOnce", {{"event_id", JavaValue::String(event_id)}, {"label", JavaValue::String(label)}, {"n", JavaValue::Int(n)}}, JavaType::Void, JavaLog::None);
}

void ReportAndroid::TrackVideoStatic(int type) {
  JavaCall::Call(AndroidClass::AdsManagerTemplate(), "trackVideoStatic", {{"type", JavaValue::Int(type)}}, JavaType::Void, JavaLog::None);
}

void ReportAndroid::OnEventHomeApp() {
  JavaCall::Call(AndroidClass::GameActHelper(), "onEventHomeApp", {}, JavaType::Void, JavaLog::Report);
}

void ReportAndroid::OnNewEvent(const std::string& eventId) {
  JavaCall::Call(AndroidClass::BaseActivityHelper(), "onNewEvent", {{"eventId", JavaValue::String(eventId)}}, JavaType::Void, JavaLog::None);
}

void ReportAndroid::OnNewEvent(const std::string& eventId, const std::string& jsonProperties) {
  JavaCall::Call(AndroidClass::BaseActivityHelper(), "onNewEvent", {{"eventId", JavaValue::String(eventId)}, {"jsonProperties", JavaValue::String(jsonProperties)}}, JavaType::Void, JavaLog::None);
}

void ReportAndroid::OnNewEventOnlyOnce(const std::string& eventId) {
  JavaCall::Call(AndroidClass::BaseActivityHelper(), "onNewEventOnlyOnce", {{"eventId", JavaValue::String(eventId)}}, JavaType::Void, JavaLog::None);
}

void ReportAndroid::OnNewEventOnlyOnce(const std::string& eventId, const std::string& jsonProperties) {
  JavaCall::Call(AndroidClass::BaseActivityHelper(), "onNewEventOnlyOnce", {{"eventId", JavaValue::String(eventId)}, {"jsonProperties", JavaValue::String(jsonProperties)}}, JavaType::Void, JavaLog::None);
}

}  // namespace ZanthSDK
