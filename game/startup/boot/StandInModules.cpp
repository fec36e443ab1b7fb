/*
 * Registers placeholder modules that report completion as soon as they are initialised, so the
 * boot queue can pass them.
 */
#include "game/startup/boot/StandInModules.h"

#include "framework/GameFrameEntry.h"
#include "framework/GameFrameModule.h"

namespace GameFramework::Standin {

namespace {
template <int P>
class Least : public GameFrameModule {
 public:
  int Priority() const override { return P; }
  void Init(const ArgList&) override { Complete(); }
  void Start() override {}
  void Update(float, float) override {}
  void Shutdown() override { SetInitialized(false); }
};
}  // namespace

// The simple name matches the real module's, which the separate namespace allows; the template
// argument is the priority.
class UIModule : public Least<40> {};
class LangModule : public Least<30> {};

void RegisterStandInModules() {
  GameFrameEntry::RegisterModuleType<UIModule>();
  GameFrameEntry::RegisterModuleType<LangModule>();
}

}  // namespace GameFramework::Standin
