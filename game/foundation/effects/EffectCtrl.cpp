/*
 * Passes effect requests on to the module behind EffectPlayer() and tracks single effects by the
 * uid it returns. EffectCtrl is built on first use and shared; NormalEffect calls it to start an
 * effect, keeps the uid, and hands that uid back to close it.
 */
#include "game/foundation/effects/EffectCtrl.h"

#include <memory>

#include "framework/random/RandomHelper.h"
#include "framework/services/TestResets.h"
#include "game/foundation/effects/EffectPlayer.h"

namespace Tolvane {

namespace {
std::unique_ptr<EffectCtrl>& Slot() {
  static std::unique_ptr<EffectCtrl> s;
  [[maybe_unused]] static const bool reset = GameFramework::TestResets::Add("EffectCtrl", [] { Slot().reset(); });
  return s;
}
}  // namespace

EffectCtrl& EffectCtrl::Instance() {
  if (!Slot()) Slot() = std::make_unique<EffectCtrl>();
  return *Slot();
}

int EffectCtrl::ShowEffect(int effectId, engine::Vector3 position, engine::GameObject* parent, int optA, int optB) {
  return EffectPlayer()->ShowEffect(effectId, std::any(position), parent, optA, optB);
}

int EffectCtrl::ShowEffect(int effectId, engine::Vector3 position, engine::Vector3 rotation, engine::GameObject* parent) {
  // The module is shown the second vector, with both options off.
  (void)position;
  return EffectPlayer()->ShowEffect(effectId, rotation, parent, -1, -1);
}

void EffectCtrl::CloseEffect(int uid) { EffectPlayer()->CloseEffect(uid); }

int EffectCtrl::GetRandomComEffectId() const {
  // Covers a list that was emptied from outside, where the upper bound below would be -1.
  if (comEffectIds.empty()) return 1015;
  int i = GameFramework::RandomHelper::Random(0, static_cast<int>(comEffectIds.size()) - 1);
  return comEffectIds[static_cast<size_t>(i)];
}

void NormalEffect::PlayEffect(engine::GameObject* parent) {
  // A uid other than -1 means this handle has already started an effect, so a second play is
  // ignored until CloseEffect; a type of -1 means no kind was chosen.
  if (uid_ != -1 || effectTypeId_ == -1) return;
  uid_ = EffectCtrl::Instance().ShowEffect(effectTypeId_, engine::Vector3(), engine::Vector3(), parent);
}

void NormalEffect::PlayEffect(engine::GameObject* parent, int optA, int optB) {
  if (uid_ != -1 || effectTypeId_ == -1) return;
  uid_ = EffectCtrl::Instance().ShowEffect(effectTypeId_, engine::Vector3(), parent, optA, optB);
}

void NormalEffect::PlayEffect(int kind, engine::GameObject* parent) {
  // The new kind is stored even while an effect is held, and then applies to the first play after
  // CloseEffect.
  effectTypeId_ = kind;
  PlayEffect(parent);
}

void NormalEffect::CloseEffect() {
  if (uid_ == -1) return;
  EffectCtrl::Instance().CloseEffect(uid_);
  uid_ = -1;
}

}  // namespace Tolvane
