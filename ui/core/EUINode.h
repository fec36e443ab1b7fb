#pragma once
// Screen layers (also the names of the layer nodes under the UI root) and the
// standard open and close animations.

namespace GameFramework {

enum class EUINode { UIMain = 0, UIWindow = 1, UIPopup = 2, UITip = 3, UIAlert = 4, UIStory = 5, UIMessage = 6 };

enum class EUIAnim { None = 0, FadeIn = 1, FadeOut = 2, ScaleIn = 3, ScaleOut = 4, Customize = 5 };

inline const char* EUINodeName(EUINode node) {
  switch (node) {
    case EUINode::UIMain: return "UIMain";
    case EUINode::UIWindow: return "UIWindow";
    case EUINode::UIPopup: return "UIPopup";
    case EUINode::UITip: return "UITip";
    case EUINode::UIAlert: return "UIAlert";
    case EUINode::UIStory: return "UIStory";
    case EUINode::UIMessage: return "UIMessage";
  }
  return "UIWindow";
}

}  // namespace GameFramework
