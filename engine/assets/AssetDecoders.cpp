/*
 * Maps asset type names to functions that build an object from a DecodeContext, and tests existing
 * objects against those names. The built-in decoders sit in one process-wide table, filled on
 * first use, which Register changes and Find reads. Types that refer to other assets reach them
 * through the context's callbacks, so the decoders here need not know which container they read
 * from.
 */
#include "engine/assets/AssetDecoders.h"

#include <map>

#include "engine/assets/AssetBundleManifest.h"
#include "engine/assets/AudioClip.h"
#include "engine/assets/Font.h"
#include "engine/assets/Material.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/assets/TextAsset.h"
#include "engine/assets/Texture2D.h"

namespace engine {

namespace {

// A function-local static is built on the first call, so Register works even during static
// initialisation elsewhere. The transparent std::less<> lets Find search by string_view without
// making a string.
std::map<std::string, AssetDecoders::Decoder, std::less<>>& Table() {
  static std::map<std::string, AssetDecoders::Decoder, std::less<>> table = [] {
    std::map<std::string, AssetDecoders::Decoder, std::less<>> t;
    t["TextAsset"] = [](const DecodeContext& c) -> std::unique_ptr<Object> {
      // The context only views the bytes, so the object gets its own copy; Font and AudioClip
      // below do the same.
      return std::make_unique<TextAsset>(c.name, std::vector<std::uint8_t>(c.bytes.begin(), c.bytes.end()));
    };
    t["Texture2D"] = [](const DecodeContext& c) -> std::unique_ptr<Object> { return Texture2D::Decode(c.name, c.bytes); };
    t["SpriteAtlas"] = [](const DecodeContext& c) -> std::unique_ptr<Object> {
      return SpriteAtlas::FromSheet(c.name, c.bytes, c.findBytes);
    };
    t["Material"] = [](const DecodeContext& c) -> std::unique_ptr<Object> {
      auto find = c.findAsset;
      return Material::FromJson(c.name, c.bytes, [find](const std::string& n) -> Texture2D* {
        // The cast is unchecked: findAsset has to return a Texture2D or null when asked for
        // "Texture2D". Without a callback, each texture resolves to null.
        return find ? static_cast<Texture2D*>(find(n, "Texture2D")) : nullptr;
      });
    };
    t["Font"] = [](const DecodeContext& c) -> std::unique_ptr<Object> {
      return Font::FromBytes(c.name, std::vector<std::uint8_t>(c.bytes.begin(), c.bytes.end()));
    };
    t["AudioClip"] = [](const DecodeContext& c) -> std::unique_ptr<Object> {
      return AudioClip::FromBytes(c.name, std::vector<std::uint8_t>(c.bytes.begin(), c.bytes.end()));
    };
    t["AssetBundleManifest"] = [](const DecodeContext& c) -> std::unique_ptr<Object> {
      return AssetBundleManifest::FromJson(c.name, c.bytes);
    };
    t["GameObject"] = [](const DecodeContext& c) -> std::unique_ptr<Object> {
      std::string_view text(reinterpret_cast<const char*>(c.bytes.data()), c.bytes.size());
      auto tpl = ObjectTemplate::FromJson(c.name, text, c.path);
      // The lookup goes to the template after parsing, so its references can be found in its own
      // container first.
      if (tpl) tpl->SetLocalLookup(c.findAsset);
      return tpl;
    };
    return t;
  }();
  return table;
}

}  // namespace

// The pointer refers into the map, whose nodes do not move, so it survives later registrations.
// Registering the same type again replaces the function behind it.
const AssetDecoders::Decoder* AssetDecoders::Find(std::string_view type) {
  auto& t = Table();
  auto it = t.find(type);
  return it == t.end() ? nullptr : &it->second;
}

void AssetDecoders::Register(std::string type, Decoder decoder) { Table()[std::move(type)] = std::move(decoder); }

// This list is separate from the decoder table: a type added through Register alone is answered
// with false here.
bool AssetDecoders::IsOfType(const Object* object, std::string_view type) {
  if (!object) return false;
  if (type.empty() || type == "Object") return true;
  if (type == TextAsset::kAssetType) return dynamic_cast<const TextAsset*>(object);
  if (type == Texture2D::kAssetType) return dynamic_cast<const Texture2D*>(object);
  // Sprite has no built-in decoder but must be recognised, as sprites are taken out of atlases by
  // name.
  if (type == Sprite::kAssetType) return dynamic_cast<const Sprite*>(object);
  if (type == SpriteAtlas::kAssetType) return dynamic_cast<const SpriteAtlas*>(object);
  if (type == Material::kAssetType) return dynamic_cast<const Material*>(object);
  if (type == Font::kAssetType) return dynamic_cast<const Font*>(object);
  if (type == AudioClip::kAssetType) return dynamic_cast<const AudioClip*>(object);
  if (type == ObjectTemplate::kAssetType) return dynamic_cast<const ObjectTemplate*>(object);
  if (type == AssetBundleManifest::kAssetType) return dynamic_cast<const AssetBundleManifest*>(object);
  return false;
}

}  // namespace engine
