#pragma once
// The age-rating reminder button: shows the platform's age-rating picture
// (lowest, 12+, 16+) and opens the platform's age-rating page when tapped;
// hidden when the platform reports no rating or shows its own page.

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Sprite;
}  // namespace engine

namespace ZanthSDK {

class UnderAgeLimitLevel : public engine::Behaviour {
 public:
  void Start() override;
  void OnClickBtn();
  // Lets layouts carry the reminder: "m_button" and "imgs" (sprite names).
  static void RegisterType();

  engine::Ref<engine::Button> m_button;
  std::vector<engine::Sprite*> imgs;  // lowest, 12, 16
  // A layout names its pictures; they are looked up when the reminder starts.
  std::vector<std::string> imgNames;
};

}  // namespace ZanthSDK
