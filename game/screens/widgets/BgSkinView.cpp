#include "game/screens/widgets/BgSkinView.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/foundation/services/SkinServices.h"
#include "ui/widgets/BgSkinChange.h"

namespace Tolvane {

namespace {
constexpr int kBgSkinKind = 1;  // NewSkinConst::SkinType::bgSkin

// The adapters a screen gathered, held on its root object.
class BgSkinChanges final : public engine::Behaviour {
 public:
  BgSkinView::Adapters list;
};

void ChangeScreenSkins(GameFramework::BaseUI& screen) {
  auto* root = screen.gameObject();
  if (auto* held = root ? root->GetComponent<BgSkinChanges>() : nullptr) BgSkinView::ChangeSkins(held->list);
}
}  // namespace

void BgSkinView::ChangeSkins(const Adapters& adapters) {
  for (const auto& c : adapters)
    if (c) c->ChangeSkin();
}

void BgSkinView::FollowAdapters(const std::string& key, Adapters adapters) {
  ChangeSkins(adapters);
  Unfollow(key);
  // The references empty themselves when the item's objects go.
  SkinServices()->AddRefreshSkinAction(kBgSkinKind, key, [adapters = std::move(adapters)] { ChangeSkins(adapters); });
}

void BgSkinView::Gather(GameFramework::BaseUI& screen) {
  auto* root = screen.gameObject();
  if (!root) return;
  auto* held = root->GetComponent<BgSkinChanges>();
  if (!held) held = root->AddComponent<BgSkinChanges>();
  held->list = GameFramework::BgSkinChange::Gather(*root);
}

void BgSkinView::Restyle(GameFramework::BaseUI& screen) { ChangeScreenSkins(screen); }

void BgSkinView::Refresh(const std::shared_ptr<GameFramework::BaseUI>& screen,
                         std::function<void(GameFramework::BaseUI&)> after) {
  if (!screen) return;
  std::weak_ptr<GameFramework::BaseUI> weak = screen;
  // The picture may come frames later, after the screen has closed.
  SkinServices()->SetCurBgSprite([weak, after = std::move(after)](engine::Texture2D* tex) {
    auto self = weak.lock();
    if (!self || !tex) return;
    auto* bg = self->Get<engine::RawImage>("imgBg");
    if (!bg) return;
    Show(*bg, tex);
    ChangeScreenSkins(*self);
    if (after) after(*self);
  });
}

void BgSkinView::Follow(const std::shared_ptr<GameFramework::BaseUI>& screen, const std::string& key,
                        std::function<void(GameFramework::BaseUI&)> repaint) {
  if (!screen || !repaint) return;
  std::weak_ptr<GameFramework::BaseUI> weak = screen;
  // A registration left by a screen that went without closing is replaced.
  Unfollow(key);
  SkinServices()->AddRefreshSkinAction(kBgSkinKind, key, [weak, repaint = std::move(repaint)] {
    if (auto self = weak.lock(); self && !self->IsDisposed()) repaint(*self);
  });
}

void BgSkinView::Unfollow(const std::string& key) {
  // A pooled item can go after the skins' owner: its registration went with it.
  if (SkinServices().IsInstalled()) SkinServices()->RemoveRefreshSkinAction(kBgSkinKind, key);
}

void BgSkinView::Show(engine::RawImage& bg, engine::Texture2D* tex) {
  bg.SetTexture(tex);
  bg.SetColor(engine::Color{1, 1, 1, 1});
}

}  // namespace Tolvane
