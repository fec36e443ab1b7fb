#include "engine/render/SdlRenderBackend.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <unordered_map>

#include "engine/core/Debug.h"
#include "engine/render/FontLibrary.h"

namespace engine {

namespace {

Uint8 ToByte(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

struct CachedTexture {
  SDL_Texture* plain = nullptr;
  SDL_Texture* grey = nullptr;
  std::uint64_t version = 0;
  const std::uint8_t* pixels = nullptr;
  int lastFrame = 0;
};

struct TextKey {
  std::string text, font;
  int size;
  bool bold;
  bool operator<(const TextKey& o) const {
    return std::tie(text, font, size, bold) < std::tie(o.text, o.font, o.size, o.bold);
  }
};

struct CachedText {
  SDL_Texture* texture = nullptr;
  int w = 0, h = 0, ascent = 0;
  int lastFrame = 0;
};

// How much light to add on top: a brightness factor "_Bright" of 1.5 adds half.
float LightAmount(const DrawMaterial& m) {
  for (auto& [name, v] : m.floats)
    if (name == "_Bright") return std::clamp(v - 1.0f, 0.0f, 1.0f);
  return 0.5f;
}

}  // namespace

struct SdlRenderBackend::Impl {
  bool offscreen = false;
  bool sdlStarted = false;
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  int width = 0, height = 0;
  DrawList last;
  std::unordered_map<int, CachedTexture> textures;
  std::map<std::tuple<std::string, int, bool>, TTF_Font*> fonts;
  std::map<TextKey, CachedText> texts;
  int frame = 0;

  SDL_Texture* Upload(const DrawTexture& t, bool grey);
  TTF_Font* Font(const std::string& key, int size, bool bold);
  void Draw(const DrawList& list);
  void PaintQuad(const DrawList& list, const engine::DrawQuad& q);
  void PaintText(const DrawList& list, const DrawText& t);
  void SetClip(const DrawClip& c);
  // Runs draw once per band of the clip: once for a plain clip, once for each
  // of the four bands around the hole of an inverted one.
  template <class F>
  void Clipped(const DrawClip& c, F&& draw) {
    if (!c.enabled || !c.inverted) {
      SetClip(c);
      draw();
      return;
    }
    const float big = 1e6f;
    const DrawClip bands[4] = {{true, -big, -big, c.xMin, big}, {true, c.xMax, -big, big, big},
                               {true, c.xMin, c.yMax, c.xMax, big}, {true, c.xMin, -big, c.xMax, c.yMin}};
    for (const auto& b : bands) {
      if (b.xMax <= b.xMin || b.yMax <= b.yMin) continue;
      SetClip(b);
      draw();
    }
  }
  void ReleaseAll();
};

SDL_Texture* SdlRenderBackend::Impl::Upload(const DrawTexture& t, bool grey) {
  if (!t.rgba || t.width <= 0 || t.height <= 0) return nullptr;
  auto& c = textures[t.id];
  c.lastFrame = frame;
  if (c.version != t.version || c.pixels != t.rgba) {
    if (c.plain) SDL_DestroyTexture(c.plain);
    if (c.grey) SDL_DestroyTexture(c.grey);
    c = {};
    c.version = t.version;
    c.pixels = t.rgba;
    c.lastFrame = frame;
  }
  SDL_Texture*& slot = grey ? c.grey : c.plain;
  if (slot) return slot;
  std::vector<std::uint8_t> buf(t.rgba, t.rgba + static_cast<size_t>(t.width) * t.height * 4);
  if (grey) {
    for (size_t i = 0; i + 3 < buf.size(); i += 4) {
      auto l = static_cast<std::uint8_t>(0.299f * buf[i] + 0.587f * buf[i + 1] + 0.114f * buf[i + 2] + 0.5f);
      buf[i] = buf[i + 1] = buf[i + 2] = l;
    }
  }
  slot = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, t.width, t.height);
  if (!slot) return nullptr;
  SDL_UpdateTexture(slot, nullptr, buf.data(), t.width * 4);
  SDL_SetTextureBlendMode(slot, SDL_BLENDMODE_BLEND);
  return slot;
}

TTF_Font* SdlRenderBackend::Impl::Font(const std::string& key, int size, bool bold) {
  auto k = std::make_tuple(key, size, bold);
  auto it = fonts.find(k);
  if (it != fonts.end()) return it->second;
  TTF_Font* font = nullptr;
  if (const FontFace* face = FontLibrary::Instance().Find(key)) {
    SDL_RWops* rw = SDL_RWFromConstMem(face->Bytes().data(), static_cast<int>(face->Bytes().size()));
    font = TTF_OpenFontIndexRW(rw, 1, size, face->Index());
    if (font && bold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
  }
  fonts[k] = font;
  return font;
}

void SdlRenderBackend::Impl::SetClip(const DrawClip& c) {
  if (!c.enabled) {
    SDL_RenderSetClipRect(renderer, nullptr);
    return;
  }
  SDL_Rect r;
  r.x = static_cast<int>(std::floor(c.xMin));
  r.y = static_cast<int>(std::floor(height - c.yMax));
  r.w = std::max(0, static_cast<int>(std::ceil(c.xMax)) - r.x);
  r.h = std::max(0, static_cast<int>(std::ceil(height - c.yMin)) - r.y);
  if (r.w == 0 || r.h == 0) r = {-10, -10, 1, 1};  // empty clip draws nothing
  SDL_RenderSetClipRect(renderer, &r);
}

void SdlRenderBackend::Impl::PaintQuad(const DrawList& list, const engine::DrawQuad& q) {
  const DrawMaterial* mat = q.material >= 0 && q.material < static_cast<int>(list.Materials().size())
                                ? &list.Materials()[q.material]
                                : nullptr;
  DrawTint tint = mat ? mat->tint : DrawTint::None;
  SDL_Texture* tex = nullptr;
  if (q.texture >= 0 && q.texture < static_cast<int>(list.Textures().size()))
    tex = Upload(list.Textures()[q.texture], tint == DrawTint::Grey);
  DrawColor col = q.color;
  if (tint == DrawTint::Grey && !tex) {
    float l = 0.299f * col.r + 0.587f * col.g + 0.114f * col.b;
    col.r = col.g = col.b = l;
  }
  SDL_Vertex v[4];
  for (int i = 0; i < 4; ++i) {
    v[i].position = {q.v[i].x, height - q.v[i].y};
    v[i].tex_coord = {q.v[i].u, 1.0f - q.v[i].v};
    v[i].color = {ToByte(col.r), ToByte(col.g), ToByte(col.b), ToByte(col.a)};
  }
  static const int idx[6] = {0, 1, 2, 0, 2, 3};
  Clipped(q.clip, [&] { SDL_RenderGeometry(renderer, tex, v, 4, idx, 6); });
  if (tint == DrawTint::Light || tint == DrawTint::Flash) {
    float amount = LightAmount(*mat);
    if (tint == DrawTint::Light) {
      for (auto& vx : v) vx.color = {ToByte(col.r * amount), ToByte(col.g * amount), ToByte(col.b * amount), vx.color.a};
    } else {
      // White added, strongest at the upper-left corner and gone at the lower-right.
      const float sheen[4] = {0.45f, 0.9f, 0.45f, 0.0f};
      for (int i = 0; i < 4; ++i) {
        Uint8 w = ToByte(sheen[i] * col.a);
        v[i].color = {w, w, w, 255};
      }
    }
    if (tex) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_ADD);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_ADD);
    Clipped(q.clip, [&] { SDL_RenderGeometry(renderer, tex, v, 4, idx, 6); });
    if (tex) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  }
}

void SdlRenderBackend::Impl::PaintText(const DrawList& list, const DrawText& t) {
  if (t.text.empty()) return;
  // Rasterise at the size on screen, so scaled canvases stay sharp.
  float screenSize = t.size * t.scale;
  int size = std::max(1, static_cast<int>(std::lround(screenSize)));
  TextKey key{t.text, t.font, size, t.bold};
  auto it = texts.find(key);
  if (it == texts.end()) {
    CachedText c;
    if (TTF_Font* font = Font(t.font, size, t.bold)) {
      SDL_Surface* s = TTF_RenderUTF8_Blended(font, t.text.c_str(), SDL_Color{255, 255, 255, 255});
      if (s) {
        c.texture = SDL_CreateTextureFromSurface(renderer, s);
        c.w = s->w;
        c.h = s->h;
        c.ascent = TTF_FontAscent(font);
        SDL_FreeSurface(s);
      }
    }
    it = texts.emplace(key, c).first;
  }
  it->second.lastFrame = frame;
  CachedText& c = it->second;
  if (!c.texture) return;
  DrawColor col = t.color;
  if (t.material >= 0 && t.material < static_cast<int>(list.Materials().size()) &&
      list.Materials()[t.material].tint == DrawTint::Grey) {
    float l = 0.299f * col.r + 0.587f * col.g + 0.114f * col.b;
    col.r = col.g = col.b = l;
  }
  SDL_SetTextureColorMod(c.texture, ToByte(col.r), ToByte(col.g), ToByte(col.b));
  SDL_SetTextureAlphaMod(c.texture, ToByte(col.a));
  SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_BLEND);
  float s = screenSize / static_cast<float>(size);
  SDL_FRect dst{t.x, height - t.y - c.ascent * s, c.w * s, c.h * s};
  SDL_FPoint center{0, c.ascent * s};
  Clipped(t.clip, [&] { SDL_RenderCopyExF(renderer, c.texture, nullptr, &dst, -t.angle, &center, SDL_FLIP_NONE); });
}

void SdlRenderBackend::Impl::Draw(const DrawList& list) {
  ++frame;
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  SDL_RenderSetClipRect(renderer, nullptr);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  for (const auto& cmd : list.Commands()) {
    if (cmd.kind == DrawList::Kind::Quad)
      PaintQuad(list, list.Quads()[cmd.index]);
    else
      PaintText(list, list.Texts()[cmd.index]);
  }
  SDL_RenderSetClipRect(renderer, nullptr);
  // Textures of pictures no longer drawn (destroyed, replaced) are let go.
  if (textures.size() > 64) {
    for (auto i = textures.begin(); i != textures.end();) {
      if (i->second.lastFrame < frame - 120) {
        if (i->second.plain) SDL_DestroyTexture(i->second.plain);
        if (i->second.grey) SDL_DestroyTexture(i->second.grey);
        i = textures.erase(i);
      } else {
        ++i;
      }
    }
  }
  // Text textures not used for a while are dropped so changing numbers do not pile up.
  if (texts.size() > 512) {
    for (auto i = texts.begin(); i != texts.end();) {
      if (i->second.lastFrame < frame - 2) {
        if (i->second.texture) SDL_DestroyTexture(i->second.texture);
        i = texts.erase(i);
      } else {
        ++i;
      }
    }
  }
}

void SdlRenderBackend::Impl::ReleaseAll() {
  for (auto& [id, c] : textures) {
    if (c.plain) SDL_DestroyTexture(c.plain);
    if (c.grey) SDL_DestroyTexture(c.grey);
  }
  textures.clear();
  for (auto& [k, c] : texts)
    if (c.texture) SDL_DestroyTexture(c.texture);
  texts.clear();
  for (auto& [k, f] : fonts)
    if (f) TTF_CloseFont(f);
  fonts.clear();
}

SdlRenderBackend::SdlRenderBackend(bool offscreen) : impl_(std::make_unique<Impl>()) { impl_->offscreen = offscreen; }

SdlRenderBackend::~SdlRenderBackend() { Shutdown(); }

RenderBackendKind SdlRenderBackend::Kind() const {
  return impl_->offscreen ? RenderBackendKind::Offscreen : RenderBackendKind::Window;
}

bool SdlRenderBackend::Init(const RenderSettings& settings) {
  Shutdown();
  if (impl_->offscreen) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    // The software renderer draws into the window's own pixels; no GL driver
    // is needed (or loaded) for that.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    Debug::LogWarning(std::string("SDL video could not start: ") + SDL_GetError());
    return false;
  }
  impl_->sdlStarted = true;
  if (!TTF_WasInit() && TTF_Init() != 0) Debug::LogWarning(std::string("SDL_ttf could not start: ") + TTF_GetError());
  Uint32 flags = impl_->offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
  if (settings.resizable && !impl_->offscreen) flags |= SDL_WINDOW_RESIZABLE;
  impl_->window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   std::max(1, settings.width), std::max(1, settings.height), flags);
  if (!impl_->window) {
    Debug::LogWarning(std::string("SDL window could not open: ") + SDL_GetError());
    Shutdown();
    return false;
  }
  if (!impl_->offscreen)
    impl_->renderer = SDL_CreateRenderer(impl_->window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!impl_->renderer) impl_->renderer = SDL_CreateRenderer(impl_->window, -1, SDL_RENDERER_SOFTWARE);
  if (!impl_->renderer) {
    Debug::LogWarning(std::string("SDL renderer could not start: ") + SDL_GetError());
    Shutdown();
    return false;
  }
  OnWindowResized();
  return true;
}

void SdlRenderBackend::Shutdown() {
  if (!impl_) return;
  impl_->ReleaseAll();
  if (impl_->renderer) SDL_DestroyRenderer(impl_->renderer);
  if (impl_->window) SDL_DestroyWindow(impl_->window);
  impl_->renderer = nullptr;
  impl_->window = nullptr;
  if (impl_->sdlStarted) {
    if (TTF_WasInit()) TTF_Quit();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    // With no other part of SDL in use (audio), shut it down fully so its
    // hints and driver state are released too.
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
    impl_->sdlStarted = false;
  }
}

int SdlRenderBackend::Width() const { return impl_->width; }
int SdlRenderBackend::Height() const { return impl_->height; }

void SdlRenderBackend::Resize(int width, int height) {
  if (!impl_->window) return;
  SDL_SetWindowSize(impl_->window, std::max(1, width), std::max(1, height));
  OnWindowResized();
}

void SdlRenderBackend::OnWindowResized() {
  if (!impl_->renderer) return;
  SDL_GetRendererOutputSize(impl_->renderer, &impl_->width, &impl_->height);
}

void SdlRenderBackend::Present(const DrawList& list) {
  impl_->last = list;
  if (!impl_->renderer) return;
  impl_->Draw(list);
  SDL_RenderPresent(impl_->renderer);
}

bool SdlRenderBackend::SaveScreenshot(const std::string& path) {
  if (!impl_->renderer) {
    Debug::LogWarning("Screenshot not written (no renderer): " + path);
    return false;
  }
  impl_->Draw(impl_->last);
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, impl_->width, impl_->height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!shot) return false;
  bool ok = SDL_RenderReadPixels(impl_->renderer, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) == 0 &&
            IMG_SavePNG(shot, path.c_str()) == 0;
  SDL_FreeSurface(shot);
  if (!ok) Debug::LogWarning("Screenshot not written: " + path);
  return ok;
}

const DrawList& SdlRenderBackend::LastFrame() const { return impl_->last; }

void* SdlRenderBackend::NativeWindow() const { return impl_->window; }

}  // namespace engine
