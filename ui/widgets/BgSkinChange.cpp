/*
 * Gives an element's image and text the look that belongs to the current background skin. A screen
 * can collect these components with Gather and call ChangeSkin on each. A sprite listed for the
 * exact skin is tried first, and the soft or dark set is the fallback. Register describes the
 * fields to the type registry, converting the per-skin list to and from JSON by hand.
 */
#include "ui/widgets/BgSkinChange.h"

#include <nlohmann/json.hpp>

#include "engine/assets/AssetLookup.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/services/SkinServices.h"

namespace GameFramework {

void BgSkinChange::Awake() {
  // Either component may be absent; its reference then stays null and the styling skips it.
  image_ = gameObject().GetComponent<engine::Image>();
  text_ = gameObject().GetComponent<engine::Text>();
}

void BgSkinChange::ChangeSkin() { ChangeSkin(Tolvane::SkinServices()->CurBgSkinId(), Tolvane::SkinServices()->BgColorAdjustType()); }

void BgSkinChange::ChangeSkin(int bgSkinId, int adjustType) {
  if (isChangeSp) {
    // Looked up again because Awake may not have run yet, as can happen with the inactive objects
    // that Gather includes.
    if (!image_) image_ = gameObject().GetComponent<engine::Image>();
    for (const BgAdjustSpData& d : bgAdjustSpDatas) {
      // The first entry with this id wins, so a later duplicate has no effect.
      if (d.skinID != bgSkinId) continue;
      // The skin's own sprite wins over the soft and dark styling, the colour included.
      if (image_) image_->SetSprite(engine::AssetLookup::Find<engine::Sprite>(d.sprite));
      return;
    }
  }
  // Needed only from here on, since a skin's own sprite returns before any text is touched. An
  // adjust type other than soft or dark changes nothing below.
  if (isChangeCol && !text_) text_ = gameObject().GetComponent<engine::Text>();
  // Runs for whatever was found, whatever the two switches say.
  if (adjustType == kSoft) {
    if (image_) image_->SetSprite(spInSoft.Get());
    if (text_) text_->SetColor(colInSoft);
  } else if (adjustType == kDark) {
    if (image_) image_->SetSprite(spInDark.Get());
    if (text_) text_->SetColor(colInDark);
  }
}

std::vector<engine::Ref<BgSkinChange>> BgSkinChange::Gather(engine::GameObject& root) {
  std::vector<engine::Ref<BgSkinChange>> out;
  for (BgSkinChange* c : root.GetComponentsInChildren<BgSkinChange>(true)) out.emplace_back(c);
  return out;
}

void BgSkinChange::Register(engine::TypeRegistry& r) {
  using J = nlohmann::json;
  // The quoted names are what the registry knows the fields by, so renaming a C++ member does not
  // rename its key.
  r.Register<BgSkinChange, engine::Behaviour>("BgSkinChange")
      .Field("isChangeSp", &BgSkinChange::isChangeSp)
      .Field("isChangeCol", &BgSkinChange::isChangeCol)
      .Field("spInDark", &BgSkinChange::spInDark)
      .Field("spInSoft", &BgSkinChange::spInSoft)
      .Field("spInDragonBg", &BgSkinChange::spInDragonBg)
      .Field("colInDark", &BgSkinChange::colInDark)
      .Field("colInSoft", &BgSkinChange::colInSoft)
      .Property(
          "bgAdjustSpDatas",
          [](const BgSkinChange& c) {
            J out = J::array();
            // Each entry is written as an object, such as {"skinID": 3, "sprite": "bg"}, the same
            // shape the reader below accepts.
            for (const auto& d : c.bgAdjustSpDatas) out.push_back({{"skinID", d.skinID}, {"sprite", d.sprite}});
            return out;
          },
          [](BgSkinChange& c, const J& j) {
            // Reading replaces the list rather than adding to it, and a value that is not an array
            // leaves it empty.
            c.bgAdjustSpDatas.clear();
            if (!j.is_array()) return;
            // The id must be a JSON integer: 3 is kept, while 3.0 and "3" drop their entry without
            // stopping the rest.
            for (const J& e : j) {
              // A malformed entry is dropped: the soft and dark styling stands in.
              if (!e.is_object() || !e.contains("skinID") || !e["skinID"].is_number_integer() ||
                  !e.contains("sprite") || !e["sprite"].is_string()) {
                engine::Debug::LogWarning("BgSkinChange: bgAdjustSpDatas entry dropped: " + e.dump());
                continue;
              }
              c.bgAdjustSpDatas.push_back({e["skinID"].get<int>(), e["sprite"].get<std::string>()});
            }
          });
}

}  // namespace GameFramework
