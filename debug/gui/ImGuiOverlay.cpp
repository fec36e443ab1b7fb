#include "debug/gui/ImGuiOverlay.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <set>

#include "debug/core/DebuggerSystem.h"
#include "debug/gui/ImGuiGui.h"
#include "debug/gui/OverlayIcons.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"
#include "framework/services/TestResets.h"

namespace GameFramework {

namespace {
// The atlas's id in the draw list: far from any object's instance id.
constexpr int kAtlasId = INT_MIN + 4099;
constexpr int kBackspaceSlot = 1, kEnterSlot = 2;
constexpr const char* kLatinFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr const char* kCjkFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
// Pixel sizes loaded at scale 1: the plain face (15 points, the first) and the
// sizes the windows' styles ask for (the log viewer's 10, the cheat window's
// 20, 30 and 34 points); other sizes and scales draw the nearest one scaled.
constexpr float kBaseFont = 18.0f;
constexpr float kRegularSizes[] = {12.0f, 24.0f, 36.0f, 41.0f};
constexpr float kBoldSizes[] = {12.0f, 18.0f, 24.0f};
// The sides the icons are painted at: each shows pixel for pixel, at the
// largest that fits its button (a row's 21.5 units, the toolbar's 43 x its
// scale, times the window's scale).
constexpr int kIconSides[] = {12, 14, 16, 18, 20, 24, 28, 32, 40, 48, 64};
}  // namespace

struct ImGuiOverlay::Impl {
  ImGuiContext* context = nullptr;
  ImGuiGui gui;
  unsigned char* atlas = nullptr;
  int atlasW = 0, atlasH = 0;
  std::uint64_t atlasVersion = 0;
  std::set<ImWchar> extraGlyphs;
  std::map<std::pair<std::string, int>, std::vector<std::uint8_t>> paintedIcons;
  std::deque<ImVector<ImWchar>> ranges;  // one list per merged face, kept while the atlas is built
  bool missing = false;
  // Unscaled game seconds of the last rebuild: a headless run's fixed frames
  // pass far faster than the wall clock, and must still get their glyphs.
  float lastRebuild = -1e9f;
  std::string lastText;
  std::vector<ImRect> windows;  // the last pass's windows, in ImGui space (y down)
  float displayH = 0;

  // Where the overlay drew its windows in this pass.
  void NoteWindows() {
    windows.clear();
    displayH = ImGui::GetIO().DisplaySize.y;
    for (ImGuiWindow* w : ImGui::GetCurrentContext()->Windows)
      if (w->Active && !w->Hidden && !(w->Flags & ImGuiWindowFlags_ChildWindow)) windows.push_back(w->Rect());
  }

  void Create() {
    IMGUI_CHECKVERSION();
    context = ImGui::CreateContext();
    ImGui::SetCurrentContext(context);
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    ImGui::StyleColorsDark();
    ImGui::GetStyle().Alpha = 0.92f;
    BuildFonts();
  }

  // One face at one size, with the Chinese glyphs merged in: the common ones
  // for the plain face, and for every face the other characters the overlay
  // has been asked to show (log lines, names).
  ImFont* AddFace(const char* path, float pixels, bool commonChinese) {
    ImGuiIO& io = ImGui::GetIO();
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return nullptr;
    // Small faces keep whole-pixel advances, or their letters space unevenly.
    ImFontConfig config;
    if (pixels < kBaseFont) {
      config.OversampleH = 1;
      config.PixelSnapH = true;
    }
    ImFont* font = io.Fonts->AddFontFromFileTTF(path, pixels, &config);
    if (!font || !std::filesystem::exists(kCjkFont, ec)) return font;
    if (!commonChinese && extraGlyphs.empty()) return font;
    ImFontGlyphRangesBuilder builder;
    if (commonChinese) builder.AddRanges(io.Fonts->GetGlyphRangesChineseSimplifiedCommon());
    for (ImWchar c : extraGlyphs) builder.AddChar(c);
    ImVector<ImWchar>& r = ranges.emplace_back();  // read when the atlas is built
    builder.BuildRanges(&r);
    ImFontConfig merge = config;
    merge.MergeMode = true;
    io.Fonts->AddFontFromFileTTF(kCjkFont, pixels, &merge, r.Data);
    return font;
  }

  void BuildFonts() {
    ImGuiIO& io = ImGui::GetIO();
    io.Fonts->Clear();
    ranges.clear();
    std::vector<ImGuiGui::Face> faces;
    if (ImFont* base = AddFace(kLatinFont, kBaseFont, true)) {
      faces.push_back({base, kBaseFont, false});
      for (float px : kRegularSizes)
        if (ImFont* f = AddFace(kLatinFont, px, false)) faces.push_back({f, px, false});
      for (float px : kBoldSizes)
        if (ImFont* f = AddFace(kBoldFont, px, false)) faces.push_back({f, px, true});
    } else {
      io.Fonts->AddFontDefault();
    }
    std::map<std::string, std::vector<std::pair<int, int>>> iconRects;  // name -> (side, rect)
    for (const std::string& name : OverlayIconNames())
      for (int side : kIconSides) iconRects[name].emplace_back(side, io.Fonts->AddCustomRectRegular(side, side));
    io.Fonts->GetTexDataAsRGBA32(&atlas, &atlasW, &atlasH);
    const auto texture = reinterpret_cast<ImTextureID>(static_cast<intptr_t>(1));
    io.Fonts->SetTexID(texture);
    std::map<std::string, ImGuiGui::Picture> pictures;
    for (const auto& [name, rects] : iconRects) {
      ImGuiGui::Picture& picture = pictures[name];
      picture.texture = texture;
      for (const auto& [side, index] : rects) {
        const ImFontAtlasCustomRect* r = io.Fonts->GetCustomRectByIndex(index);
        if (!r->IsPacked()) continue;
        const std::vector<std::uint8_t>& painted = Painted(name, side);
        for (int row = 0; row < side; ++row)
          std::copy_n(painted.data() + static_cast<size_t>(row) * side * 4, side * 4,
                      atlas + ((static_cast<size_t>(r->Y) + row) * atlasW + r->X) * 4);
        ImVec2 uv0, uv1;
        io.Fonts->CalcCustomRectUV(r, &uv0, &uv1);
        picture.sizes.push_back({side, uv0.x, uv0.y, uv1.x, uv1.y});
      }
    }
    gui.SetFaces(std::move(faces));
    gui.SetPictures(std::move(pictures));
    ++atlasVersion;
  }

  // A picture at a side, painted once: the atlas is rebuilt as new characters come.
  const std::vector<std::uint8_t>& Painted(const std::string& name, int side) {
    std::vector<std::uint8_t>& px = paintedIcons[{name, side}];
    if (px.empty()) {
      px.assign(static_cast<size_t>(side) * side * 4, 0);
      PaintOverlayIcon(name, side, px.data(), side * 4);
    }
    return px;
  }

  // Characters drawn without a glyph are added at the next rebuild, at most
  // once a second (a rebuild takes a moment).
  void NoteMissingGlyphs(const std::string& text) {
    const ImVector<ImFont*>& fonts = ImGui::GetIO().Fonts->Fonts;
    if (fonts.empty()) return;
    const char* p = text.c_str();
    const char* end = p + text.size();
    while (p < end) {
      unsigned int c = 0;
      const int n = ImTextCharFromUtf8(&c, p, end);
      if (n <= 0) break;
      p += n;
      if (c < 0x80 || c > 0xFFFF) continue;
      const auto w = static_cast<ImWchar>(c);
      if (extraGlyphs.count(w)) continue;
      for (ImFont* font : fonts)
        if (!font->FindGlyphNoFallback(w)) {
          extraGlyphs.insert(w);
          missing = true;
          break;
        }
    }
  }

  void RebuildIfMissing() {
    const float now = engine::Time::UnscaledTime();
    if (!missing || now - lastRebuild < 1.0f) return;
    missing = false;
    lastRebuild = now;
    BuildFonts();
  }

  static void AddKeyCharacters(ImGuiIO& io) {
    using engine::KeyCode;
    for (int i = 0; i < 26; ++i)
      if (engine::Input::GetKeyDown(static_cast<KeyCode>(static_cast<int>(KeyCode::A) + i)))
        io.AddInputCharacter(static_cast<unsigned>('a' + i));
    for (int i = 0; i < 10; ++i)
      if (engine::Input::GetKeyDown(static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + i)))
        io.AddInputCharacter(static_cast<unsigned>('0' + i));
    if (engine::Input::GetKeyDown(KeyCode::Space)) io.AddInputCharacter(' ');
  }

  void FeedInput() {
    ImGuiIO& io = ImGui::GetIO();
    const float w = static_cast<float>(std::max(1, engine::Screen::width()));
    const float h = static_cast<float>(std::max(1, engine::Screen::height()));
    io.DisplaySize = {w, h};
    io.DeltaTime = std::max(1e-4f, engine::Time::UnscaledDeltaTime());
    // Engine screen space has y up; ImGui's has y down. The overlay reads the
    // pointer whole: what lies over its windows is kept from the game.
    const engine::PointerState& pointer = engine::Input::Uncaptured();
    bool down = pointer.held[0];
    engine::Vector2 p = pointer.position;
    if (!pointer.touches.empty()) {
      const engine::Touch& t = pointer.touches.front();
      p = t.position;
      down = t.phase != engine::TouchPhase::Ended && t.phase != engine::TouchPhase::Canceled;
    }
    io.MousePos = {p.x, h - p.y};
    io.MouseDown[0] = down;
    const engine::Vector2 wheel = pointer.wheel;
    io.MouseWheelH = wheel.x;
    io.MouseWheel = wheel.y;
    // Typing into the overlay's fields: a keyboard's text as typed (dates need
    // their "-" and "/"); keys alone, as scripts press them, give letters,
    // digits and spaces. Erasing and Enter come from the keys either way.
    using engine::KeyCode;
    if (const std::string& typed = engine::Input::inputString(); !typed.empty()) {
      io.AddInputCharactersUTF8(typed.c_str());
    } else {
      AddKeyCharacters(io);
    }
    io.KeyMap[ImGuiKey_Backspace] = kBackspaceSlot;
    io.KeyMap[ImGuiKey_Enter] = kEnterSlot;
    io.KeysDown[kBackspaceSlot] = engine::Input::GetKey(KeyCode::Backspace);
    io.KeysDown[kEnterSlot] = engine::Input::GetKey(KeyCode::Return);
  }

  void Convert(engine::DrawList& list) {
    ImDrawData* data = ImGui::GetDrawData();
    if (!data || data->CmdListsCount == 0) return;
    engine::DrawTexture tex;
    tex.id = kAtlasId;
    tex.width = atlasW;
    tex.height = atlasH;
    tex.rgba = atlas;
    tex.version = atlasVersion;
    const int texIndex = list.AddTexture(tex);
    const float h = data->DisplaySize.y;
    bool first = true;
    for (int n = 0; n < data->CmdListsCount; ++n) {
      const ImDrawList* cl = data->CmdLists[n];
      for (const ImDrawCmd& cmd : cl->CmdBuffer) {
        if (cmd.UserCallback || cmd.ElemCount == 0) continue;
        engine::DrawMesh mesh;
        mesh.texture = texIndex;
        mesh.clip.enabled = true;
        mesh.clip.xMin = cmd.ClipRect.x;
        mesh.clip.xMax = cmd.ClipRect.z;
        mesh.clip.yMin = h - cmd.ClipRect.w;
        mesh.clip.yMax = h - cmd.ClipRect.y;
        mesh.vertices.reserve(cmd.ElemCount);
        mesh.indices.reserve(cmd.ElemCount);
        for (unsigned i = 0; i < cmd.ElemCount; ++i) {
          const ImDrawVert& v = cl->VtxBuffer[static_cast<int>(cl->IdxBuffer[static_cast<int>(cmd.IdxOffset + i)] +
                                                               cmd.VtxOffset)];
          engine::DrawMeshVertex d;
          d.x = v.pos.x;
          d.y = h - v.pos.y;
          d.u = v.uv.x;
          d.v = 1.0f - v.uv.y;
          d.color = {(v.col & 0xff) / 255.0f, ((v.col >> 8) & 0xff) / 255.0f, ((v.col >> 16) & 0xff) / 255.0f,
                     ((v.col >> 24) & 0xff) / 255.0f};
          mesh.vertices.push_back(d);
          mesh.indices.push_back(static_cast<int>(i));
        }
        if (first) mesh.text = lastText;  // what the overlay shows, for tests and tools
        first = false;
        list.AddMesh(std::move(mesh));
      }
    }
  }
};

ImGuiOverlay& ImGuiOverlay::Instance() {
  static ImGuiOverlay o;
  return o;
}

namespace {
[[maybe_unused]] const bool kResets = TestResets::Add("ImGuiOverlay", [] { ImGuiOverlay::Instance().Reset(); });
}  // namespace

ImGuiOverlay::~ImGuiOverlay() { Reset(); }

void ImGuiOverlay::Reset() {
  if (impl_ && impl_->context) ImGui::DestroyContext(impl_->context);
  impl_.reset();
}

bool ImGuiOverlay::Covers(engine::Vector2 position) const {
  if (!impl_) return false;
  const ImVec2 p{position.x, impl_->displayH - position.y};
  for (const ImRect& r : impl_->windows)
    if (r.Contains(p)) return true;
  return false;
}

const std::string& ImGuiOverlay::LastText() const {
  static const std::string none;
  return impl_ ? impl_->lastText : none;
}

void ImGuiOverlay::Frame(engine::DrawList& list) {
  DebuggerSystem* overlay = DebuggerSystem::I();
  const bool shown = overlay && overlay->ActiveWindow() && overlay->isActiveAndEnabled();
  if (!shown) {
    if (impl_) impl_->windows.clear();
    return;
  }
  if (!impl_) {
    impl_ = std::make_unique<Impl>();
    impl_->Create();
  }
  ImGui::SetCurrentContext(impl_->context);
  // Before the frame: the last list, already presented, no longer reads the old atlas.
  impl_->RebuildIfMissing();
  impl_->FeedInput();
  ImGui::NewFrame();
  impl_->gui.BeginPass();
  SetGui(&impl_->gui);
  overlay->OnGUI();
  SetGui(nullptr);
  ImGui::Render();
  impl_->NoteWindows();
  impl_->lastText = impl_->gui.DrawnText();
  impl_->NoteMissingGlyphs(impl_->lastText);
  impl_->Convert(list);
}

}  // namespace GameFramework
