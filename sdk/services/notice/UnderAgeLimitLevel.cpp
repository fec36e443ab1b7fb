/*
 * Sets up the age-rating button once at start: it resolves the pictures, reads the platform's
 * level, then either hides the button or gives it the matching picture and a tap handler.
 */
#include "sdk/services/notice/UnderAgeLimitLevel.h"

#include "engine/assets/AssetLookup.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/CLog.h"
#include "sdk/core/tools/SDKToolManager.h"
#include "sdk/services/user/AppUserManager.h"
#include "ui/input/UIExtension.h"

namespace ZanthSDK {

using GameFramework::CLog;

void UnderAgeLimitLevel::RegisterType() {
  engine::TypeRegistry::Instance()
      .Register<UnderAgeLimitLevel, engine::Behaviour>("UnderAgeLimitLevel")
      .Field("m_button", &UnderAgeLimitLevel::m_button)
      .Field("imgs", &UnderAgeLimitLevel::imgNames);
}

void UnderAgeLimitLevel::Start() {
  // Sprites assigned directly win over names. A name that is not found is skipped, which shortens
  // the list and shifts later pictures.
  if (imgs.empty())
    for (const auto& name : imgNames)
      if (auto* sprite = engine::AssetLookup::Find<engine::Sprite>(name)) imgs.push_back(sprite);
  auto* button = m_button.Get();
  if (!button) {
    CLog::Warning("SDK:适龄提醒按钮未找到");
    return;
  }
  // All three pictures are required, since the choice below indexes up to 2 unchecked.
  if (imgs.size() < 3) {
    CLog::Warning("SDK:适龄提醒所需的按钮图不全");
    return;
  }
  int level = AppUserManager::Instance ? AppUserManager::Instance->GetUnderAgeLimitLevelStatic() : 0;
  // Page version 2 forces level 0, which hides the button.
  if (SDKToolManager::Instance && SDKToolManager::Instance->GetAppInfoPageVersion() == 2) level = 0;
  if (level == 0) {
    CLog::SDKLog("SDK:适龄提醒返回值是0，隐藏适龄提醒按钮");
    button->gameObject().SetActive(false);
    return;
  }
  // Level 16 takes index 2, 12 takes index 1, and any other nonzero level takes index 0.
  engine::Sprite* picture = level == 16 ? imgs[2] : level == 12 ? imgs[1] : imgs[0];
  if (auto* image = button->gameObject().GetComponent<engine::Image>()) image->SetSprite(picture);
  // The handler holds a reference, so a tap after this object is destroyed does nothing.
  engine::Ref<UnderAgeLimitLevel> self(this);
  GameFramework::UIExtension::AddClick(button, std::function<void()>([self] {
    if (auto* s = self.Get()) s->OnClickBtn();
  }));
}

void UnderAgeLimitLevel::OnClickBtn() {
  if (AppUserManager::Instance) AppUserManager::Instance->ShowEligibleAgeAlertStatic();
}

}  // namespace ZanthSDK
