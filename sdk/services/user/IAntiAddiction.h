#pragma once
// The minors' notice as the user services drive it: placed, then shown once.

#include <string>

namespace engine {
class Transform;
class RectTransform;
}  // namespace engine

namespace ZanthSDK {

class IAntiAddiction {
 public:
  virtual ~IAntiAddiction() = default;
  virtual void InitAntiAddiction(engine::Transform* parent, engine::RectTransform* rect, bool isTop, float OffsetY) = 0;
  virtual void ShowAntiAddiction(const std::string& ContentCorlor, const std::string& txtContent) = 0;
  virtual void CloseAntiAddiction() = 0;
};

}  // namespace ZanthSDK
