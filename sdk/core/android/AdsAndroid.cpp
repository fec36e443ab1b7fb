/*
 * Turns each typed C++ ad call into a Java method name, a list of named arguments and an expected
 * result type, then passes them to JavaCall::Call. Each method picks its target from five Java
 * classes, so the class is as much a part of the call as the name. The names are plain strings
 * that the C++ compiler can't check against the Java side: renaming a Java method means changing
 * the string here too. Where a value comes back, the JavaType given and the As reader at the end
 * of the line have to agree.
 */
#include "sdk/core/android/AdsAndroid.h"

#include "sdk/core/android/AndroidClass.h"
#include "sdk/core/android/JavaCall.h"

namespace ZanthSDK {

using platform::JavaType;
using platform::JavaValue;

void AdsAndroid::ShowBannerStatic(int pos) {
  JavaCall::Call(AndroidClass::AdsManagerTemplate(), "showBannerStatic", {{"pos", JavaValue::Int(pos)}}, JavaType::Void, JavaLog::Ads);
}

// Uses the same Java name as the overload above; only the argument list tells the two apart.
// Dropping or retyping an argument would therefore aim at a different Java overload.
void AdsAndroid::ShowBannerStatic(int pos, bool filterHighMemorySDK) {
  JavaCall::Call(AndroidClass::AdsManagerTemplate(), "showBannerStatic", {{"pos", JavaValue::Int(pos)}, {"filterHighMemorySDK", JavaValue::Bool(filterHighMemorySDK)}}, JavaType::Void, JavaLog::Ads);
}

void AdsAndroid::HideBannerStatic() {
  JavaCall::Call(AndroidClass::AdsManagerTemplate(), "hideBannerStatic", {}, JavaType::Void, JavaLog::Ads);
}

void AdsAndroid::ShowInterstitialStatic(const std::string& game) {
  JavaCall::Call(AndroidClass::AdsManagerTemplate(), "showInterstitialStatic", {{"game", JavaValue::String(game)}}, JavaType::Void, JavaLog::Ads);
}

// JavaType::Bool states what Java returns and AsBool reads it. Change both together if the Java
// return type changes.
bool AdsAndroid::IsShowVideoStatic() {
  return JavaCall::Call(AndroidClass::AdsManagerTemplate(), "isShowVideoStatic", {}, JavaType::Bool, JavaLog::Ads).AsBool();
}

bool AdsAndroid::IsVideoReadyStatic() {
  return JavaCall::Call(AndroidClass::AdsManagerTemplate(), "isVideoReadyStatic", {}, JavaType::Bool, JavaLog::Ads).AsBool();
}

void AdsAndroid::ShowVideoStatic(int flag) {
  // Passes JavaLog::None because the next line writes the log entry itself. With JavaLog::Ads here
  // the call would be logged twice.
  JavaCall::Call(AndroidClass::AdsManagerTemplate(), "showVideoStatic", {{"flag", JavaValue::Int(flag)}}, JavaType::Void, JavaLog::None);
  // Comes after the call, so the entry appears once Java has returned. A flag of 3 ends the text
  // with flag[3].
  JavaCall::Write(JavaLog::Ads, "调用安卓showVideoStatic:  flag[" + std::to_string(flag) + "]");
}

// This call and the next three go to the ads view helper, not to the manager class used above.
int AdsAndroid::GetAdsStatusStatic(int scene, int id) {
  return JavaCall::Call(AndroidClass::Cocos2dxAdsViewHelper(), "getAdsStatusStatic", {{"scene", JavaValue::Int(scene)}, {"id", JavaValue::Int(id)}}, JavaType::Int, JavaLog::Ads).AsInt();
}

// The lists are passed on as int arrays in the order of the parameters, with no check of their
// lengths. Since all six have the same type, a swapped pair would compile and only show up in how
// the ad looks.
int AdsAndroid::ShowAdsStatic(int scene, int id, const std::vector<int>& rootRect, const std::vector<int>& pictureRect, const std::vector<int>& footerRect, const std::vector<int>& titleColor, const std::vector<int>& actionBackgroundColor, const std::vector<int>& actionColor) {
  return JavaCall::Call(AndroidClass::Cocos2dxAdsViewHelper(), "showAdsStatic", {{"scene", JavaValue::Int(scene)}, {"id", JavaValue::Int(id)}, {"rootRect", JavaValue::IntArray(rootRect)}, {"pictureRect", JavaValue::IntArray(pictureRect)}, {"footerRect", JavaValue::IntArray(footerRect)}, {"titleColor", JavaValue::IntArray(titleColor)}, {"actionBackgroundColor", JavaValue::IntArray(actionBackgroundColor)}, {"actionColor", JavaValue::IntArray(actionColor)}}, JavaType::Int, JavaLog::Ads).AsInt();
}

void AdsAndroid::RemoveAdsWidgetStatic(int index) {
  JavaCall::Call(AndroidClass::Cocos2dxAdsViewHelper(), "removeAdsWidgetStatic", {{"index", JavaValue::Int(index)}}, JavaType::Void, JavaLog::Ads);
}

void AdsAndroid::SetAdsVisibleStatic(int index, bool visible) {
  JavaCall::Call(AndroidClass::Cocos2dxAdsViewHelper(), "setAdsVisibleStatic", {{"index", JavaValue::Int(index)}, {"visible", JavaValue::Bool(visible)}}, JavaType::Void, JavaLog::Ads);
}

void AdsAndroid::SetRemoveAdsStatic() {
  JavaCall::Call(AndroidClass::AdsManagerTemplate(), "setRemoveAdsStatic", {}, JavaType::Void, JavaLog::Ads);
}

int AdsAndroid::GetRemoveAdsState() {
  return JavaCall::Call(AndroidClass::AdsManagerTemplate(), "getRemoveAdsState", {}, JavaType::Int, JavaLog::Ads).AsInt();
}

bool AdsAndroid::IsOpenRemoveAds() {
  return JavaCall::Call(AndroidClass::AdsManagerTemplate(), "isOpenRemoveAds", {}, JavaType::Bool, JavaLog::Ads).AsBool();
}

void AdsAndroid::SetRestoreAdsStatic() {
  JavaCall::Call(AndroidClass::AdsManagerTemplate(), "setRestoreAdsStatic", {}, JavaType::Void, JavaLog::Ads);
}

int AdsAndroid::GetVideoStatus() {
  return JavaCall::Call(AndroidClass::AdsManagerTemplate(), "getVideoStatus", {}, JavaType::Int, JavaLog::Ads).AsInt();
}

// The one float result in this group, so both JavaType::Float and AsFloat are needed.
float AdsAndroid::GetBannerSizeScale(int pos) {
  return JavaCall::Call(AndroidClass::AdsManagerTemplate(), "getBannerSizeScale", {{"pos", JavaValue::Int(pos)}}, JavaType::Float, JavaLog::Ads).AsFloat();
}

// Goes to GameActHelper, while the request that follows goes to FeedAdsGameHelper. The two big-ads
// calls don't share a Java class.
bool AdsAndroid::DelayShowBigAdsStatic() {
  return JavaCall::Call(AndroidClass::GameActHelper(), "delayShowBigAdsStatic", {}, JavaType::Bool, JavaLog::Ads).AsBool();
}

void AdsAndroid::RequestGameOverBigAdsStatic() {
  JavaCall::Call(AndroidClass::FeedAdsGameHelper(), "requestGameOverBigAdsStatic", {}, JavaType::Void, JavaLog::Ads);
}

// From here to IsInterstitialReadyStatic the target is AdsManager, a different accessor from the
// AdsManagerTemplate used for most calls. Take care when copying a line between the groups.
int AdsAndroid::GetDrawVideoButtonStatusStatic() {
  return JavaCall::Call(AndroidClass::AdsManager(), "getDrawVideoButtonStatusStatic", {}, JavaType::Int, JavaLog::Ads).AsInt();
}

void AdsAndroid::ShowDrawVideoStatic() {
  JavaCall::Call(AndroidClass::AdsManager(), "showDrawVideoStatic", {}, JavaType::Void, JavaLog::Ads);
}

// Sends three strings in the order game, interName, mtype, whereas the ready check below takes
// only game and mtype.
bool AdsAndroid::ShowInterstitialResult(const std::string& game, const std::string& interName, const std::string& mtype) {
  return JavaCall::Call(AndroidClass::AdsManager(), "showInterstitialResult", {{"game", JavaValue::String(game)}, {"interName", JavaValue::String(interName)}, {"mtype", JavaValue::String(mtype)}}, JavaType::Bool, JavaLog::Ads).AsBool();
}

bool AdsAndroid::IsInterstitialReadyStatic(const std::string& game, const std::string& mtype) {
  return JavaCall::Call(AndroidClass::AdsManager(), "isInterstitialReadyStatic", {{"game", JavaValue::String(game)}, {"mtype", JavaValue::String(mtype)}}, JavaType::Bool, JavaLog::Ads).AsBool();
}

// The flag goes to Java unchanged, as it does in the ready check below and in ShowVideoStatic. Use
// the same flag in all three so that they refer to the same request.
void AdsAndroid::RequestVideoStatic(int flag) {
  JavaCall::Call(AndroidClass::AdsManagerTemplate(), "requestVideoStatic", {{"flag", JavaValue::Int(flag)}}, JavaType::Void, JavaLog::Ads);
}

bool AdsAndroid::IsCustomVideoReadyStatic(int flag) {
  return JavaCall::Call(AndroidClass::AdsManagerTemplate(), "isCustomVideoReadyStatic", {{"flag", JavaValue::Int(flag)}}, JavaType::Bool, JavaLog::Ads).AsBool();
}

// Has its own Java methods, separate from those behind SetRemoveAdsStatic, so neither call stands
// in for the other.
void AdsAndroid::SetRemoveVideoAdsStatic() {
  JavaCall::Call(AndroidClass::AdsManagerTemplate(), "setRemoveVideoAdsStatic", {}, JavaType::Void, JavaLog::Ads);
}

int AdsAndroid::GetRemoveVideoAdsState() {
  return JavaCall::Call(AndroidClass::AdsManagerTemplate(), "getRemoveVideoAdsState", {}, JavaType::Int, JavaLog::Ads).AsInt();
}

void AdsAndroid::SetRestoreVideoAdsStatic() {
  JavaCall::Call(AndroidClass::AdsManagerTemplate(), "setRestoreVideoAdsStatic", {}, JavaType::Void, JavaLog::Ads);
}

}  // namespace ZanthSDK
