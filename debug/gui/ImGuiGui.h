#pragma once
// The overlay's GUI in a window: every call goes to Dear ImGui. Built only
// where Debian's libimgui-dev is found.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "debug/gui/DebugGui.h"

struct ImFont;

namespace GameFramework {

class ImGuiGui final : public IDebugGui {
 public:
  // Called once per pass, between ImGui::NewFrame and ImGui::Render.
  void BeginPass();
  // The plain texts drawn this pass (tests and tools read them).
  const std::string& DrawnText() const { return drawn_; }
  // Where copied text goes (the system clipboard); ImGui's own otherwise.
  static void SetClipboardSink(std::function<void(const std::string&)> sink);
  // The faces loaded into the atlas: a style's size and weight draw with the
  // nearest one, scaled to the exact size.
  struct Face {
    ImFont* font = nullptr;
    float pixels = 0;
    bool bold = false;
  };
  void SetFaces(std::vector<Face> faces) { faces_ = std::move(faces); }
  // Pictures in the atlas by name, each painted at a few sizes (texture
  // coordinates y down): one is drawn pixel for pixel, the largest that fits.
  struct Picture {
    struct Painted {
      int side = 0;
      float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    };
    void* texture = nullptr;
    std::vector<Painted> sizes;  // smallest first
    const Painted* Fit(float side) const;
  };
  void SetPictures(std::map<std::string, Picture> pictures) { pictures_ = std::move(pictures); }
  // The size in pixels, before the window's scale, of a style's font point.
  static constexpr float kPixelsPerPoint = 1.2f;

  GuiRect Window(int id, const GuiRect& rect, const std::string& title, const std::function<void()>& content) override;
  void DragWindow(const GuiRect&) override {}
  void Label(const std::string& text, const GuiOptions& o) override;
  bool Button(const std::string& text, const GuiOptions& o) override;
  bool ButtonAt(const GuiRect& r, const std::string& text) override;
  bool RepeatButton(const std::string& text, const GuiOptions& o) override;
  bool Toggle(bool on, const std::string& text, const GuiOptions& o) override;
  int Toolbar(int selected, const std::vector<std::string>& labels, const GuiOptions& o) override;
  float HorizontalSlider(float value, float min, float max, const GuiOptions& o) override;
  std::string TextField(const std::string& text, const GuiOptions& o) override;
  engine::Vector2 BeginScrollView(const engine::Vector2& position, const GuiOptions& o) override;
  void EndScrollView() override;
  GuiRect LastScrollViewRect() const override { return lastScrollRect_; }
  void BeginHorizontal(const GuiOptions& o) override;
  void EndHorizontal() override;
  void BeginVertical(const std::string& style, const GuiOptions& o) override;
  void EndVertical() override;
  void Space(float pixels) override;
  // In a row: the controls after it sit at the row's right end (by the width
  // they took in the last pass).
  void FlexibleSpace() override;
  void SetScale(float scale) override;
  float Scale() const override { return scale_; }
  void SetClipboard(const std::string& text) override;

 private:
  class FontScope;
  const Face* FaceFor(float pixels, bool bold) const;
  bool PictureButton(const std::string& text, const GuiOptions& o, bool on, const Picture& picture);
  // Draws the picture at its size that fits a square of `room` at `at`
  // (screen pixels), centred there on whole pixels.
  static void DrawPicture(const Picture& picture, float x, float y, float room);
  const Picture* PictureOf(const GuiOptions& o) const;
  void Next();  // keeps a horizontal group on one line
  void Tooltip(const GuiOptions& o);  // the last control's, while hovered
  std::string Id(const std::string& visible);
  struct Layout {
    bool horizontal = false;
    bool first = true;
    int row = -1;         // a row's number in the pass
    float right = 0;      // where the row may end (window units of ImGui)
    float flexAt = -1;    // where its flexible space (or stretching field) ended, -1 for none
  };
  std::map<int, float> lastTrailing_;  // by row: the width after its flexible space or field
  int rows_ = 0;
  GuiRect lastScrollRect_;
  std::vector<Layout> layout_;
  std::vector<engine::Vector2> scrollAsked_;
  std::map<int, GuiRect> lastRect_;
  std::map<std::string, engine::Vector2> lastScroll_;
  int counter_ = 0;
  float scale_ = 1;
  std::string drawn_;
  std::vector<Face> faces_;
  std::map<std::string, Picture> pictures_;
};

}  // namespace GameFramework
