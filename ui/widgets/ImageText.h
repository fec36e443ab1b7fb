#pragma once
// A text that shows sprites inside its lines and turns link tags into
// coloured, clickable runs. An image is a quad tag naming a sprite and a size:
// the layout keeps a square for it and a pooled child image sits over it. A
// link is "<a href=param>text</a>": a click inside its text hands `param` to
// HelfClick as text (it is never opened or run).

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector3.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace GameFramework {

class ImageText : public engine::Text, public engine::IPointerClickHandler {
 public:
  struct LinkInfo {
    int startIndex = 0, endIndex = 0;  // triangle-stream vertices of its first and last glyph
    std::string param;
    std::vector<engine::Rect> boxes;  // one per laid-out line, local space
  };
  struct QuadImageInfo {
    int startIndex = 0, endIndex = 0;
    std::string imgPath;
    int size = 0;
    engine::Vector3 pos;
  };

  // First source of every inline sprite when set.
  static std::function<engine::Sprite*(const std::string&)> funLoadSprite;
  float OffsetY = 0;
  std::map<std::string, engine::Ref<engine::Sprite>> m_dicSprite;  // second source
  // A layout's dictionary: name → sprite asset name ("atlas/sprite"), looked up when set.
  void SetSpriteDictionary(const std::map<std::string, std::string>& assets);
  const std::map<std::string, std::string>& SpriteDictionaryAssets() const { return dicSpriteAssets_; }
  std::string linkColor = "<color=yellow>";
  std::function<void(const std::string&)> HelfClick;
  std::vector<engine::Ref<engine::Image>> m_ImagesPool;

  // Carriage-return and line-feed pairs become line feeds; images refresh.
  void SetText(std::string t);
  static std::string GetImageText(const std::string& name, int size);
  static std::string GetLinkText(const std::string& text, const std::string& param);

  // The text with links turned into colour runs; fills the link list.
  std::string ParseLinks(const std::string& input) const;
  void RefreshImages();

  const std::vector<LinkInfo>& Links() const { return links_; }
  const std::vector<QuadImageInfo>& Images() const { return images_; }
  const std::string& ConvertedText() const {
    EnsureParsed();
    return converted_;
  }

  bool WantsMesh() const override { return true; }
  // A new text (also one set through the base, as a language component does) refreshes the images.
  void SetVerticesDirty() override;
  void OnPointerClick(engine::PointerEventData& e) override;
  // The link under a local point (its param), or empty.
  const LinkInfo* LinkAt(engine::Vector2 local) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  const std::string& LayoutSource() const override {
    EnsureParsed();
    return converted_;
  }
  void ModifyGlyphMesh(engine::VertexHelper& vh) override;

 private:
  engine::Sprite* LoadSprite(const std::string& name);
  void PlaceImages(const std::vector<engine::UIVertex>& stream);
  void EnsureParsed() const;
  std::map<std::string, std::string> dicSpriteAssets_;
  mutable std::string converted_, parsedFrom_;
  mutable bool parsed_ = false;
  mutable std::vector<LinkInfo> links_;
  std::vector<QuadImageInfo> images_;
  std::vector<engine::UIVertex> stream_;
};

}  // namespace GameFramework
