#include "ui/widgets/SmallWidgets.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "framework/services/TestResets.h"
#include "ui/widgets/NoUnderAgeLimitLevel.h"
#include "ui/widgets/NoVideoBtn.h"

namespace GameFramework {

bool BgMaskDeal::isUseEffectMask = true;
bool VideoVersionHide::isVideoStickModel = false;
WheelConfigTool* WheelConfigTool::I = nullptr;

void RealTimeAnimation::Awake() {
  anim_ = gameObject().GetComponent<engine::Animation>();
  IsPlaying = false;
}

void RealTimeAnimation::OnEnable() {
  if (anim_ && anim_->playAutomatically) Play();
}

void RealTimeAnimation::Play() {
  played_ = 0;
  last_ = engine::Time::RealtimeSinceStartup();
  IsPlaying = true;
}

void RealTimeAnimation::Update() {
  if (!IsPlaying) return;
  if (!anim_) {
    anim_ = gameObject().GetComponent<engine::Animation>();
    return;
  }
  engine::AnimationClip* clip = anim_->clip();
  engine::AnimationState* state = clip ? (*anim_)[clip->Name()] : nullptr;
  if (!state || state->length() <= 0) {
    IsPlaying = false;
    return;
  }
  const float now = engine::Time::RealtimeSinceStartup();
  played_ += (now - last_) * state->speed;
  last_ = now;
  state->SetNormalizedTime(std::min(played_, state->length()) / state->length());
  anim_->Sample();
  if (played_ >= state->length()) IsPlaying = false;
}

void BgMaskDeal::Awake() {
  if (effMask) effMask->SetEnabled(isUseEffectMask);
  if (normalMask) normalMask->gameObject().SetActive(!isUseEffectMask);
}

void VideoVersionHide::Awake() {
  for (auto& o : objs)
    if (o) o->SetActive(!isVideoStickModel);
}

void WaterWave::Awake() { raw_ = gameObject().GetComponent<engine::RawImage>(); }

void WaterWave::Update() {
  if (!raw_) return;
  const engine::Rect r = raw_->uvRect();
  raw_->SetUvRect(engine::Rect(r.x + engine::Time::DeltaTime() * 0.5f, -0.05f, 1, 1));
}

void WaterWave::OnDisable() {
  // Without a raw image there is nothing to put back.
  if (raw_) raw_->SetUvRect(engine::Rect(0, -0.05f, 1, 1));
}

void WheelConfigTool::Awake() { I = this; }

void WheelConfigTool::OnDestroy() {
  if (I == this) I = nullptr;
}

void RegisterSmallWidgetTypes() {
  auto& r = engine::TypeRegistry::Instance();
  if (r.Find("RealTimeAnimation")) return;
  static const bool resets = (TestResets::Add("SmallWidgets", [] {
    BgMaskDeal::isUseEffectMask = true;
    VideoVersionHide::isVideoStickModel = false;
    WheelConfigTool::I = nullptr;
  }), true);
  (void)resets;
  r.Register<RealTimeAnimation, engine::Behaviour>("RealTimeAnimation");
  // Taken over by the ads owner's video button when it installs.
  if (!r.Find("UIVideoBtn"))
    r.Register<NoVideoBtn, engine::Button>("UIVideoBtn")
        .Field("videoID", &NoVideoBtn::videoID)
        .Field("AutoCallBtnShow", &NoVideoBtn::AutoCallBtnShow);
  // Taken over by the SDK's reminder when it installs.
  if (!r.Find("UnderAgeLimitLevel"))
    r.Register<NoUnderAgeLimitLevel, engine::Behaviour>("UnderAgeLimitLevel")
        .Field("m_button", &NoUnderAgeLimitLevel::m_button)
        .Field("imgs", &NoUnderAgeLimitLevel::imgs);
  r.Register<BgMaskDeal, engine::Behaviour>("BgMaskDeal")
      .Field("effMask", &BgMaskDeal::effMask)
      .Field("normalMask", &BgMaskDeal::normalMask);
  r.Register<VideoVersionHide, engine::Behaviour>("VideoVersionHide").Field("objs", &VideoVersionHide::objs);
  r.Register<WaterWave, engine::Behaviour>("WaterWave");
  r.Register<WheelConfigTool, engine::Behaviour>("WheelConfigTool")
      .Field("isUseConfig", &WheelConfigTool::isUseConfig)
      .Field("wheelTempSped", &WheelConfigTool::wheelTempSped)
      .Field("wheelTempSpedT", &WheelConfigTool::wheelTempSpedT)
      .Property(
          "wheelAddSpeValue",
          [](const WheelConfigTool& w) {
            nlohmann::json a = nlohmann::json::array();
            for (auto& s : w.wheelAddSpeValue) a.push_back({{"t", s.t}, {"rotValue", s.rotValue}});
            return a;
          },
          [](WheelConfigTool& w, const nlohmann::json& j) {
            w.wheelAddSpeValue.clear();
            if (!j.is_array()) return;
            for (auto& e : j)
              if (e.is_object())
                w.wheelAddSpeValue.push_back({e.value("t", 0.0f), e.value("rotValue", 0.0f)});
          });
}

}  // namespace GameFramework
