/*
 * Registers three button classes with the engine's type registry, each with its base class and the
 * fields a layout may set.
 */
#include "game/ads/video/VideoBtnTypes.h"

#include <nlohmann/json.hpp>

#include "engine/core/TypeRegistry.h"
#include "game/ads/video/ModelVideoBtn.h"
#include "game/ads/video/UIVideoBtn.h"
#include "game/ads/video/ZanthVideoBtn.h"

namespace Tolvane {

void RegisterVideoBtnTypes() {
  using J = nlohmann::json;
  auto& r = engine::TypeRegistry::Instance();
  // videoID and AutoCallBtnShow live in the core member, so they go through getter and setter
  // lambdas. The setter only stores the id; Awake looks up the row, so the id must be set before
  // that, and later changes belong to ResetVideoBtnData.
  r.Register<UIVideoBtn, engine::Button>("UIVideoBtn")
      .Property("videoID", [](const UIVideoBtn& b) { return J(b.core.videoID); },
                [](UIVideoBtn& b, const J& j) { b.core.videoID = j.get<int>(); })
      .Property("AutoCallBtnShow", [](const UIVideoBtn& b) { return J(b.core.AutoCallBtnShow); },
                [](UIVideoBtn& b, const J& j) { b.core.AutoCallBtnShow = j.get<bool>(); });
  r.Register<ModelVideoBtn, engine::Behaviour>("ModelVideoBtn")
      .Field("UseThisMousDwon", &ModelVideoBtn::UseThisMousDwon)
      .Property("videoID", [](const ModelVideoBtn& b) { return J(b.core.videoID); },
                [](ModelVideoBtn& b, const J& j) { b.core.videoID = j.get<int>(); })
      .Property("AutoCallBtnShow", [](const ModelVideoBtn& b) { return J(b.core.AutoCallBtnShow); },
                [](ModelVideoBtn& b, const J& j) { b.core.AutoCallBtnShow = j.get<bool>(); });
  r.Register<ZanthVideoBtn, engine::Button>("ZanthVideoBtn");
}

}  // namespace Tolvane
