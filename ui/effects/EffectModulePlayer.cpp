/*
 * Adapts the game's effect player interface to EffectModule, looking the module up on each call,
 * so that without one showing returns -1 and closing does nothing.
 */
#include "ui/effects/EffectModulePlayer.h"

#include <any>
#include <memory>

#include "framework/GameFrameEntry.h"
#include "game/foundation/effects/EffectPlayer.h"
#include "ui/effects/EffectModule.h"

namespace GameFramework {

namespace {
struct ModulePlayer final : Tolvane::IEffectPlayer {
  int ShowEffect(int effectId, const std::any& position, engine::GameObject* parent, int layerId, int order) override {
    auto* module = GameFrameEntry::HaveModule<EffectModule>();
    if (!module) return -1;
    engine::Vector3 pos;
    // The pointer form of any_cast gives null instead of throwing; a position of another type
    // leaves pos default-constructed.
    if (auto* v = std::any_cast<engine::Vector3>(&position)) pos = *v;
    return module->Show(effectId, pos, parent ? &parent->transform() : nullptr, layerId, order);
  }
  void CloseEffect(int uid) override {
    if (auto* module = GameFrameEntry::HaveModule<EffectModule>()) module->Close(uid);
  }
};
}  // namespace

void InstallEffectPlayer() { Tolvane::EffectPlayer().Install(std::make_unique<ModulePlayer>()); }

}  // namespace GameFramework
