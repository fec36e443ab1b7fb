/*
 * Draws text with inline images and clickable links. EnsureParsed turns link tags into coloured
 * text and records their vertex ranges; RefreshImages finds the quad tags and assigns a pooled
 * Image to each, and ModifyGlyphMesh measures link boxes, places the images and hides the
 * placeholders. A click is matched against those boxes. The ranges rest on six vertices per
 * visible glyph, so GlyphsIn has to count exactly as the text layout does, or links and images
 * shift.
 */
#include "ui/widgets/ImageText.h"

#include <algorithm>
#include <regex>

#include "engine/assets/AssetLookup.h"
#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/PointerEventData.h"

namespace GameFramework {

// Shared by all ImageText objects; once set, it replaces the dictionary and resource lookup in
// LoadSprite.
std::function<engine::Sprite*(const std::string&)> ImageText::funLoadSprite;

namespace {

// Group 1 is the parameter and group 2 the shown text. The lazy matches end at the nearest closing
// tag, so two links in one text stay separate.
const std::regex& LinkPattern() {
  // A dot that also matches line breaks.
  static const std::regex r("<a href=([\\s\\S]*?)>([\\s\\S]*?)(</a>)");
  return r;
}
// Group 1 is the sprite name and group 2 the size. Width and height must be present for a match,
// but RefreshImages does not read them.
const std::regex& ImagePattern() {
  static const std::regex r("<quad img=(.*?) size=(\\d+) width=(\\d+(\\.\\d+)?) height=(\\d+(\\.\\d+)?)/>",
                            std::regex::icase);
  return r;
}

// Glyphs the layout makes of a piece of rich text: every character but
// whitespace, and one per quad tag; tags make none.
int GlyphsIn(const std::string& rich) {
  int n = 0;
  for (const auto& span : engine::ParseRichText(rich, {}, true)) {
    if (span.quad != 0) {
      ++n;
      continue;
    }
    // UTF-8 continuation bytes have 10 as their top bits and are skipped, so a two-byte letter
    // such as C3 A9 counts once.
    for (unsigned char c : span.text)
      if ((c & 0xC0) != 0x80 && c != ' ' && c != '\t' && c != '\n' && c != '\r') ++n;
  }
  return n;
}

// A sprite name may name a sprite under the resource root only.
bool SafeSpriteName(const std::string& name) {
  if (name.empty() || name[0] == '/' || name[0] == '\\' || name.find(':') != std::string::npos) return false;
  size_t at = 0;
  while (at <= name.size()) {
    size_t end = name.find_first_of("/\\", at);
    if (end == std::string::npos) end = name.size();
    // Just a whole segment of two dots is refused: icons/../x fails, while a..b passes.
    if (name.compare(at, end - at, "..") == 0) return false;
    at = end + 1;
  }
  return true;
}

}  // namespace

// Line breaks are unified before the base class stores the text, so parsing and layout see the
// same characters.
void ImageText::SetText(std::string t) {
  static const std::regex crlf("\r\n");
  Text::SetText(std::regex_replace(t, crlf, "\n"));
}

void ImageText::SetVerticesDirty() {
  if (text().find("\r\n") != std::string::npos) return SetText(text());  // comes back here once
  RefreshImages();
}

// Field order and spacing must match ImagePattern, or RefreshImages will not find the tag.
std::string ImageText::GetImageText(const std::string& name, int size) {
  return "<quad img=" + name + " size=" + std::to_string(size) + " width=0.5 height=0.5/>";
}

// The parameter must not contain a closing angle bracket, since LinkPattern ends it at the first
// one.
std::string ImageText::GetLinkText(const std::string& text, const std::string& param) {
  return "<a href=" + param + ">" + text + "</a>";
}

std::string ImageText::ParseLinks(const std::string& input) const {
  links_.clear();
  std::string out;
  size_t copy = 0;
  for (auto it = std::sregex_iterator(input.begin(), input.end(), LinkPattern()); it != std::sregex_iterator(); ++it) {
    const std::smatch& m = *it;
    out.append(input, copy, static_cast<size_t>(m.position(0)) - copy);
    // The link's first glyph: every glyph of the converted text before it.
    const int first = GlyphsIn(out);
    // linkColor is written as the opening tag and closed below. It is added after the glyph count,
    // and tags make no glyphs, so the range starts at the link's own text.
    out += linkColor;
    out += m.str(2);
    out += "</color>";
    const int count = GlyphsIn(m.str(2));
    LinkInfo info;
    // Two triangles per glyph make six vertices. A link "shop" after "Go " has first 2 and count
    // 4, so it covers vertices 12 to 35; the space has none.
    info.startIndex = first * 6;
    info.endIndex = (first + count) * 6 - 1;
    info.param = m.str(1);
    links_.push_back(std::move(info));
    copy = static_cast<size_t>(m.position(0) + m.length(0));
  }
  out.append(input, copy, std::string::npos);
  return out;
}

// Parsing is skipped while the raw text is unchanged, which also keeps the link boxes already
// measured.
void ImageText::EnsureParsed() const {
  if (parsed_ && parsedFrom_ == text()) return;
  parsedFrom_ = text();
  converted_ = ParseLinks(parsedFrom_);
  parsed_ = true;
}

// Names whose asset is not found are left out, so LoadSprite goes on to the resource lookup for
// them.
void ImageText::SetSpriteDictionary(const std::map<std::string, std::string>& assets) {
  dicSpriteAssets_ = assets;
  m_dicSprite.clear();
  for (const auto& [name, asset] : assets)
    if (auto* sprite = engine::AssetLookup::Find<engine::Sprite>(asset)) m_dicSprite[name] = sprite;
}

// Sources are tried in order: the hook, the dictionary, then resources. The name check applies to
// the last step, where the name from the text is used as a path.
engine::Sprite* ImageText::LoadSprite(const std::string& name) {
  if (funLoadSprite) return funLoadSprite(name);
  if (auto it = m_dicSprite.find(name); it != m_dicSprite.end() && it->second) return it->second.Get();
  if (!SafeSpriteName(name)) {
    engine::Debug::LogWarning("ImageText: refused sprite name outside the resource root: " + name);
    return nullptr;
  }
  return engine::Resources::Load<engine::Sprite>(name);
}

void ImageText::RefreshImages() {
  // Images destroyed elsewhere are dropped first, because the loops below use pool entries without
  // a null test.
  std::erase_if(m_ImagesPool, [](const engine::Ref<engine::Image>& r) { return !r; });
  if (!enabled() || !gameObject().activeInHierarchy()) {
    for (auto& img : m_ImagesPool) img->SetEnabled(false);
    return;
  }
  EnsureParsed();
  images_.clear();
  const std::string& text = converted_;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), ImagePattern()); it != std::sregex_iterator(); ++it) {
    const std::smatch& m = *it;
    QuadImageInfo info;
    // Counted on the converted text, the same string whose links were replaced. A quad after "Hi "
    // starts at 2 * 6 = 12 and ends at 17.
    info.startIndex = GlyphsIn(text.substr(0, static_cast<size_t>(m.position(0)))) * 6;
    info.endIndex = info.startIndex + 5;
    info.imgPath = m.str(1);
    info.size = std::atoi(m.str(2).c_str());
    images_.push_back(info);
    // An empty pool first adopts Image components already under this object, so they are reused
    // before new ones are made.
    if (m_ImagesPool.empty())
      for (auto* img : gameObject().GetComponentsInChildren<engine::Image>()) m_ImagesPool.emplace_back(img);
    // images_ grows by one per pass, so adding a single Image is enough to keep the pool at least
    // as long.
    if (m_ImagesPool.size() < images_.size()) {
      auto* go = engine::GameObject::CreateWith<engine::RectTransform>("ImageText_img", &transform());
      go->SetLayer(gameObject().layer());
      auto* img = go->AddComponent<engine::Image>();
      // The image must not take pointer events meant for the text and its links.
      img->SetRaycastTarget(false);
      go->transform().SetLocalPosition({0, 0, 0});
      go->transform().SetLocalScale({1, 1, 1});
      m_ImagesPool.emplace_back(img);
    }
    engine::Image* img = m_ImagesPool[images_.size() - 1].Get();
    if (!img->sprite() || img->sprite()->Name() != info.imgPath) img->SetSprite(LoadSprite(info.imgPath));
    if (auto* rt = img->rectTransform()) rt->SetSizeDelta({static_cast<float>(info.size), static_cast<float>(info.size)});
    img->SetEnabled(true);
  }
  // Surplus images are switched off but stay pooled for a longer text later.
  for (size_t i = images_.size(); i < m_ImagesPool.size(); ++i) m_ImagesPool[i]->SetEnabled(false);
  // Put the images in place now; the mesh build keeps them there.
  engine::VertexHelper vh;
  BuildGlyphMesh(vh);
  vh.GetUIVertexStream(stream_);
  PlaceImages(stream_);
}

// Centres an image on the bounds of its placeholder's vertices: x from 10 to 34 and y from -30 to
// -6 give (22, -18), plus OffsetY. An index past the stream is skipped.
void ImageText::PlaceImages(const std::vector<engine::UIVertex>& stream) {
  const int n = static_cast<int>(stream.size());
  for (size_t i = 0; i < images_.size(); ++i) {
    QuadImageInfo& q = images_[i];
    if (q.startIndex < 0 || q.startIndex >= n) continue;
    float minX = stream[q.startIndex].position.x, maxX = minX;
    float minY = stream[q.startIndex].position.y, maxY = minY;
    for (int k = q.startIndex + 1; k <= q.endIndex && k < n; ++k) {
      minX = std::min(minX, stream[k].position.x), maxX = std::max(maxX, stream[k].position.x);
      minY = std::min(minY, stream[k].position.y), maxY = std::max(maxY, stream[k].position.y);
    }
    q.pos = {(minX + maxX) / 2, (minY + maxY) / 2 + OffsetY, 0};
    if (i < m_ImagesPool.size() && m_ImagesPool[i]) m_ImagesPool[i]->transform().SetLocalPosition(q.pos);
  }
}

void ImageText::ModifyGlyphMesh(engine::VertexHelper& vh) {
  vh.GetUIVertexStream(stream_);
  const int n = static_cast<int>(stream_.size());
  for (auto& link : links_) {
    // Boxes belong to one mesh build. A link that starts past the end of the stream is left with
    // none and cannot be hit.
    link.boxes.clear();
    if (link.startIndex < 0 || link.startIndex >= n) continue;
    auto start = [&](const engine::UIVertex& v) { return engine::Rect(v.position.x, v.position.y, 0, 0); };
    engine::Rect box = start(stream_[link.startIndex]);
    for (int k = link.startIndex + 1; k <= link.endIndex && k < n; ++k) {
      const auto& p = stream_[k].position;
      if (p.x < box.xMin()) {  // wrapped to the next line
        link.boxes.push_back(box);
        box = start(stream_[k]);
        continue;
      }
      box = engine::Rect::MinMaxRect(std::min(box.xMin(), p.x), std::min(box.yMin(), p.y), std::max(box.xMax(), p.x),
                                     std::max(box.yMax(), p.y));
    }
    link.boxes.push_back(box);
  }
  // Must run before the placeholders collapse below, because it measures their full size.
  PlaceImages(stream_);
  if (images_.empty()) return;
  // Each placeholder collapses to a point: the image draws there instead.
  for (const auto& q : images_) {
    if (q.startIndex < 0 || q.startIndex >= n) continue;
    // Moving the vertices to one point leaves triangles without area, while the vertex count, and
    // so the index of later glyphs, stays the same.
    for (int k = q.startIndex + 1; k <= q.endIndex && k < n; ++k) stream_[k].position = stream_[q.startIndex].position;
  }
  vh.Clear();
  vh.AddUIVertexTriangleStream(stream_);
}

// Box edges count as hits, and the earlier link wins where boxes overlap. The result points into
// links_, so a new parse invalidates it.
const ImageText::LinkInfo* ImageText::LinkAt(engine::Vector2 local) const {
  for (const auto& link : links_)
    for (const auto& box : link.boxes)
      if (local.x >= box.xMin() && local.x <= box.xMax() && local.y >= box.yMin() && local.y <= box.yMax())
        return &link;
  return nullptr;
}

void ImageText::OnPointerClick(engine::PointerEventData& e) {
  engine::Vector2 local;
  auto* rt = rectTransform();
  if (!rt || !engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*rt, e.position, local)) return;
  // Link boxes come from the last mesh build; build them now if none ran yet.
  if (!links_.empty() && links_.front().boxes.empty()) {
    engine::VertexHelper vh;
    BuildGlyphMesh(vh);
    ModifyGlyphMesh(vh);
  }
  if (const LinkInfo* link = LinkAt(local); link && HelfClick) HelfClick(link->param);
}

// The images are separate components, so they are brought back here after the base class is
// enabled.
void ImageText::OnEnable() {
  Text::OnEnable();
  RefreshImages();
}

void ImageText::OnDisable() {
  Text::OnDisable();
  RefreshImages();
}

}  // namespace GameFramework
