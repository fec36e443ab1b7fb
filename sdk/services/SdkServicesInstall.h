#pragma once
// Puts the SDK's service components (reports, ads, user services) on the
// SDK object and answers the SDK root's and the stored settings' questions
// with them. The level hub's reports reach the report manager through the
// ad control (the ad pacing's install), the one front the game reports by.

namespace ZanthSDK {

class SdkServicesInstall {
 public:
  static void Install();
};

}  // namespace ZanthSDK
