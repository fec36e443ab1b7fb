#pragma once
// The routing rule of every SDK operation that reaches the platform, decided
// afresh at each call: SDK use off → the zero value, no call; mini-game native
// mode with an alternative SDK set → that SDK; otherwise the Android class.

#include "framework/settings/AppSetting.h"
#include "sdk/core/ISDK.h"

namespace ZanthSDK {

class SdkRoute {
 public:
  static bool Ignored() { return GameFramework::AppSetting::IsIgnoreSDK; }
  // The alternative SDK when the rule picks it (SDK use on), else nullptr.
  static ISDK* Alternative();
};

template <class Alt, class Android>
auto Routed(Alt&& alt, Android&& android) -> decltype(android()) {
  using R = decltype(android());
  if (SdkRoute::Ignored()) return R{};
  if (ISDK* sdk = SdkRoute::Alternative()) return alt(*sdk);
  return android();
}

// Operations only an alternative SDK answers: the zero value elsewhere.
template <class R, class Alt>
R RoutedAltOnly(Alt&& alt) {
  if (SdkRoute::Ignored()) return R{};
  if (ISDK* sdk = SdkRoute::Alternative()) return alt(*sdk);
  return R{};
}

}  // namespace ZanthSDK
