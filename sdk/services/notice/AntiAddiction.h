#pragma once
// The minors' health notice: one line that scrolls across the top message
// layer like a ticker, shown at most once per run and never again once closed.
// Its layout "SDK/AntiAddiction" is loaded through the UI module when the
// notice is first placed.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "sdk/services/user/IAntiAddiction.h"

namespace engine {
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

namespace ZanthSDK {

class AntiAddiction : public engine::Behaviour, public IAntiAddiction {
 public:
  static constexpr const char* LayoutPath = "SDK/AntiAddiction";
  static constexpr const char* ShortText =
      "抵制不良游戏,拒绝盗版游戏.注意自我保护,谨防受骗上当.适度游戏益脑,沉迷游戏伤身.合理安排时间,享受健康生活。";
  static constexpr const char* AgeLine = "本游戏适合8周岁(含)以上的用户使用，为了您的健康，请合理控制游戏时间。";
  static inline bool isShown = false;
  static inline bool isClosed = false;

  // The notice the user services make under the SDK object.
  static void InstallAsNotice();
  // The text for the platform's age-rating level.
  static std::string NoticeTextFor(int underAgeLevel);

  void Start() override;
  void InitAntiAddiction(engine::Transform* parent, engine::RectTransform* rect, bool isTop, float OffsetY) override;
  void ShowAntiAddiction(const std::string& ContentCorlor, const std::string& txtContent) override;
  void CloseAntiAddiction() override;

  // The notice's layout root (a child of this object once loaded).
  engine::GameObject* View() const { return view_.Get(); }
  engine::RectTransform* AntiAddictionTxt() const { return txt_.Get(); }
  std::string noticeText;
  bool canShow = false;

  // Takes the loaded layout (its outlet names "AntiAddictionTxt").
  void Attach(engine::GameObject* view);

 private:
  void Place();
  void Display();
  engine::Routine Ticker();

  engine::Ref<engine::GameObject> view_;
  bool attached_ = false;  // the layout came; a view gone after that was destroyed
  engine::Ref<engine::RectTransform> txt_;
  engine::Ref<engine::RectTransform> uiRect;
  engine::Ref<engine::Transform> parent_;
  engine::Tween scrollTween;
  bool loading_ = false, placed_ = false, showPending_ = false, isTop_ = false;
  float offsetY_ = 0;
  std::string colour_;
};

class AppBuildVersion {
 public:
  static constexpr const char* m_AppBuildTestApkVer = "2403281607";
  static void ShowAppBuildVersion();
};

}  // namespace ZanthSDK
