#pragma once
// The in-game rating dialog: one instance per run whose style (classic,
// question or stars) is fixed by the first opening's parameter text. Every
// opening is counted and dated in the stored settings; the third one ends
// the prompt for good.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "sdk/services/user/IDriveEvaluateProcedure.h"

namespace engine {
class GameObject;
class Image;
class Button;
}  // namespace engine

namespace ZanthSDK {

EvaluateVersion EvaluateVersionOf(const std::string& param);
// The lowest star count of a star style that counts as a good rating.
int StarThreshold(EvaluateVersion v);

class EvaluateUI {
 public:
  static constexpr const char* DefaultLayout = "SDK/EvaluateUI";
  static inline std::unique_ptr<EvaluateUI> instance;

  // Opens the dialog on the given layout (or the default one).
  static void Open(const std::string& param, engine::GameObject* layout, std::function<void()> onClose);

  explicit EvaluateUI(EvaluateVersion v) : version(v) {}
  void Hide();
  // A star button's object name as the count (0 when it is no number).
  void StarChoice(const std::string& buttonName);

  engine::Ref<engine::GameObject> root;
  EvaluateVersion version;
  std::function<void()> onClose;
  engine::Ref<engine::GameObject> noChoiceGroup, choiceGroup;
  std::vector<engine::Ref<engine::Image>> choiceImages;
  std::vector<engine::Ref<engine::GameObject>> starButtons;
  engine::Ref<engine::GameObject> nextButton, falseButton, trueButton;

 private:
  void Build(engine::GameObject* layout);
  void BuildOn(engine::GameObject* go);
  static void Finish();
};

}  // namespace ZanthSDK
