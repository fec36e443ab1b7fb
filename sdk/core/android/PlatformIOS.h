#pragma once
// The iOS counterparts of the five Android call classes. The game ships no
// iOS build: they hold nothing and no routing reaches them, so a call that
// would need one fails to build instead of doing nothing quietly.

namespace ZanthSDK {

class AdsIOS {};
class AppInfoIOS {};
class AppUserIOS {};
class ReportIOS {};
class SDKToolIOS {};

}  // namespace ZanthSDK
