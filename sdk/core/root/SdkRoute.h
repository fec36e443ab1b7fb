#pragma once
// The routing rule of every SDK operation that reaches the platform, decided
// afresh at each call: SDK use off → the zero value, no call; mini-game native
// mode with an alternative SDK set → that SDK; otherwise the Android class.

#include <type_traits>

#include "framework/settings/AppSetting.h"
#include "sdk/core/ISDK.h"

namespace ZanthSDK {

class SdkRoute {
 public:
  static bool Ignored() { return GameFramework::AppSetting::IsIgnoreSDK; }
  // The alternative SDK when the rule picks it (SDK use on), else nullptr.
  static ISDK* Alternative();
};

// The zero value of a routed operation; nothing for one that answers nothing.
template <class R>
R ZeroAnswer() {
  if constexpr (!std::is_void_v<R>) return R{};
}

template <class Alt, class Android>
auto Routed(Alt&& alt, Android&& android) -> decltype(android()) {
  using R = decltype(android());
  if (SdkRoute::Ignored()) return ZeroAnswer<R>();
  if (ISDK* sdk = SdkRoute::Alternative()) return alt(*sdk);
  return android();
}

// Operations only an alternative SDK answers: the zero value elsewhere.
template <class R, class Alt>
R RoutedAltOnly(Alt&& alt) {
  if (SdkRoute::Ignored()) return ZeroAnswer<R>();
  if (ISDK* sdk = SdkRoute::Alternative()) return alt(*sdk);
  return ZeroAnswer<R>();
}

}  // namespace ZanthSDK
