/*
 * Draws the overlay's controls through Dear ImGui, keeping a layout stack that tells a control
 * whether to stay on the current line; Next() reads its top before a control is placed. Sizes come
 * in unscaled units, are multiplied by scale_ for ImGui and divided by it when handed back.
 * BeginPass restarts the counters from which ids and row numbers are made, while window
 * rectangles, scroll positions and trailing widths carry over, so what one pass measured places
 * things in the next.
 */
#include "debug/gui/ImGuiGui.h"

#include <imgui.h>
#include <imgui_internal.h>
#include <imgui_stdlib.h>

#include <algorithm>
#include <cmath>

#include "debug/gui/RichText.h"

namespace GameFramework {

namespace {
std::function<void(const std::string&)>& Sink() {
  static std::function<void(const std::string&)> sink;
  return sink;
}

// Red sits in the top byte and alpha in the lowest: 0xff000080 becomes {1, 0, 0, about 0.5}.
ImVec4 Colour(unsigned rgba) {
  return {((rgba >> 24) & 0xff) / 255.0f, ((rgba >> 16) & 0xff) / 255.0f, ((rgba >> 8) & 0xff) / 255.0f,
          (rgba & 0xff) / 255.0f};
}

// The text colour of a style as RGBA.
unsigned TextRgba(const GuiStyle& s) {
  return (static_cast<unsigned>(s.r * 255) << 24) | (static_cast<unsigned>(s.g * 255) << 16) |
         (static_cast<unsigned>(s.b * 255) << 8) | static_cast<unsigned>(s.a * 255);
}

ImU32 Packed(unsigned rgba) { return ImGui::ColorConvertFloat4ToU32(Colour(rgba)); }

// A style's look on a button: its background at rest (a little lighter under
// the pointer), the pressed one while held or on, and its text colour.
struct ButtonLook {
  // How many colours the destructor pops: 4 with a style, 0 without. A mismatch would upset
  // ImGui's colour stack for later controls, and a copy would pop them a second time, hence the
  // deleted copying.
  int pushed = 0;
  ButtonLook(const GuiStyle* s, bool on) {
    if (!s) return;
    const unsigned rest = on && s->pressedBackground ? s->pressedBackground : s->background;
    const unsigned held = s->pressedBackground ? s->pressedBackground : s->background;
    ImVec4 bg = Colour(rest);
    ImVec4 hover{std::min(1.0f, bg.x + 0.08f), std::min(1.0f, bg.y + 0.08f), std::min(1.0f, bg.z + 0.08f), bg.w};
    ImGui::PushStyleColor(ImGuiCol_Button, bg);
    ImGui::PushStyleColor(ImGuiCol_ButtonHovered, rest ? hover : bg);
    ImGui::PushStyleColor(ImGuiCol_ButtonActive, Colour(held));
    ImGui::PushStyleColor(ImGuiCol_Text, Colour(TextRgba(*s)));
    pushed = 4;
  }
  ~ButtonLook() { ImGui::PopStyleColor(pushed); }
  ButtonLook(const ButtonLook&) = delete;
  ButtonLook& operator=(const ButtonLook&) = delete;
};

// A line of text at a place of the window, in the current face; a faux bold
// draws it again a pixel to the right.
void AddLine(ImVec2 at, unsigned rgba, const std::string& text, bool fauxBold) {
  // A draw list takes text without making an item, so the caller has to reserve the room with a
  // Dummy or a button.
  ImDrawList* dl = ImGui::GetWindowDrawList();
  dl->AddText(at, Packed(rgba), text.c_str());
  if (fauxBold) dl->AddText({at.x + 1, at.y}, Packed(rgba), text.c_str());
}

// "text##id": ImGui shows the part before "##" and keys the control by all of it.
std::string Visible(const std::string& label) {
  const size_t at = label.find("##");
  return at == std::string::npos ? label : label.substr(0, at);
}
}  // namespace

void ImGuiGui::SetClipboardSink(std::function<void(const std::string&)> sink) { Sink() = std::move(sink); }

const ImGuiGui::Face* ImGuiGui::FaceFor(float pixels, bool bold) const {
  const Face* best = nullptr;
  for (const Face& f : faces_) {
    if (f.bold != bold) continue;
    // Sizes are compared by ratio, not difference: for 22 pixels a face of 40 (1.8 times) beats
    // one of 10 (2.2 times), though 10 is nearer by subtraction. The result stays null when no
    // face has this weight.
    if (!best || std::fabs(std::log(f.pixels / pixels)) < std::fabs(std::log(best->pixels / pixels))) best = &f;
  }
  return best;
}

// A style's size and weight for the text drawn while it lives: the nearest
// loaded face, scaled to the exact size. Bold without a bold face is drawn
// twice a pixel apart (`fauxBold`).
class ImGuiGui::FontScope {
 public:
  // `richBold`: the text's own "<b>", bold in the style's size (or the plain one).
  FontScope(const ImGuiGui& gui, const GuiStyle* s, bool richBold = false) {
    if ((!s && !richBold) || gui.faces_.empty()) return;
    const float points = s && s->fontSize > 0 ? static_cast<float>(s->fontSize) : GuiStyle{}.fontSize;
    const bool bold = richBold || (s && s->bold);
    const float want = points * kPixelsPerPoint;
    // The face is picked for the size on screen, but the window scale below leaves scale_ out
    // because FontGlobalScale already applies it: with want 20, scale 2 and a 40-pixel face the
    // window gets 0.5, and 40 * 0.5 * 2 is the wanted 40 pixels.
    const Face* face = gui.FaceFor(want * gui.scale_, bold);
    if (!face && bold) {
      face = gui.FaceFor(want * gui.scale_, false);
      fauxBold = face != nullptr;
    }
    if (!face) return;
    window_ = ImGui::GetCurrentWindow();
    before_ = window_->FontWindowScale;
    ImGui::PushFont(face->font);
    // On top of a window's own scale (a placed button shrinking its caption).
    ImGui::SetWindowFontScale(before_ * want / face->pixels);
  }
  ~FontScope() {
    if (!window_) return;
    ImGui::SetWindowFontScale(before_);
    ImGui::PopFont();
  }
  FontScope(const FontScope&) = delete;
  FontScope& operator=(const FontScope&) = delete;
  bool fauxBold = false;

 private:
  // Null while nothing was pushed; the destructor then leaves the font alone. Otherwise the scope
  // has to end in the window it began in, as the scale belongs to that window.
  ImGuiWindow* window_ = nullptr;
  float before_ = 1;
};

const ImGuiGui::Picture::Painted* ImGuiGui::Picture::Fit(float side) const {
  // The last size that fits wins, so sizes must run from small to large: of 16, 24 and 32 a side
  // of 23.6 gets 24 through the half pixel of slack. When none fits, the first is used although it
  // exceeds the room.
  const Painted* best = sizes.empty() ? nullptr : &sizes.front();
  for (const Painted& p : sizes)
    if (static_cast<float>(p.side) <= side + 0.5f) best = &p;
  return best;
}

void ImGuiGui::DrawPicture(const Picture& picture, float x, float y, float room) {
  const Picture::Painted* p = picture.Fit(room);
  if (!p) return;
  const float side = static_cast<float>(p->side);
  // The picture keeps its painted size and is centred on whole pixels, which keeps it sharp: 24 in
  // a room of 30 starts 3 in.
  const float left = std::round(x + (room - side) / 2), top = std::round(y + (room - side) / 2);
  ImGui::GetWindowDrawList()->AddImage(picture.texture, {left, top}, {left + side, top + side}, {p->u0, p->v0},
                                       {p->u1, p->v1});
}

const ImGuiGui::Picture* ImGuiGui::PictureOf(const GuiOptions& o) const {
  if (o.image.empty()) return nullptr;
  auto it = pictures_.find(o.image);
  return it == pictures_.end() ? nullptr : &it->second;
}

// Expects Next() to have been called. The ImGui button carries an id but no caption; picture and
// text are painted over it, from the cursor position read before the button moves it. At a height
// of 50 the pad is 7 and the picture 36. Unless o.width sets it, the width is picture, text and
// three pads, or the height when there is no caption.
bool ImGuiGui::PictureButton(const std::string& text, const GuiOptions& o, bool on, const Picture& picture) {
  const PlainText p = StripRichText(text);
  const std::string caption = Visible(p.text);
  drawn_ += caption + "\n";
  FontScope font(*this, o.style, p.bold);
  const float h = o.height > 0 ? o.height * scale_ : ImGui::GetFrameHeight();
  const float pad = std::round(h * 0.14f);
  const float side = h - 2 * pad;
  const ImVec2 textSize = caption.empty() ? ImVec2{0, 0} : ImGui::CalcTextSize(caption.c_str());
  const float w = o.width > 0 ? o.width * scale_ : caption.empty() ? h : side + textSize.x + 3 * pad;
  const ImVec2 at = ImGui::GetCursorScreenPos();
  bool pressed;
  {
    ButtonLook look(o.style, on);
    pressed = ImGui::Button(("##picture" + Id(text)).c_str(), {w, h});
  }
  const float x = caption.empty() ? std::round((w - side) / 2) : pad;
  DrawPicture(picture, at.x + x, at.y + pad, side);
  if (!caption.empty())
    AddLine({at.x + x + side + pad, at.y + std::round((h - textSize.y) / 2)},
            p.rgba.value_or(o.style ? TextRgba(*o.style) : 0xffffffffu), caption, font.fauxBold);
  return pressed;
}

// Has to run before the first control of a pass: equal counts give a control the same id, and a
// row the same lastTrailing_ entry, as in the pass before.
void ImGuiGui::BeginPass() {
  layout_.clear();
  scrollAsked_.clear();
  counter_ = 0;
  rows_ = 0;
  drawn_.clear();
}

void ImGuiGui::SetScale(float scale) {
  scale_ = scale;
  ImGui::GetIO().FontGlobalScale = scale;
}

void ImGuiGui::SetClipboard(const std::string& text) {
  if (Sink())
    Sink()(text);
  else
    ImGui::SetClipboardText(text.c_str());
}

std::string ImGuiGui::Id(const std::string& label) {
  const PlainText p = StripRichText(label);
  std::string id = p.text;
  // Two buttons "OK" become "OK##c0" and "OK##c1", as equal ids would make ImGui take them for
  // one. The number shifts when counted controls before it come or go; a label with its own "##"
  // skips the counter and keeps its id.
  if (label.find("##") == std::string::npos) id += "##c" + std::to_string(counter_++);
  return id;
}

// Belongs at the start of a control, before the cursor is read. ImGui starts a new line after an
// item, so the second and later controls of a row ask to stay; doing so for the first would pull
// the row up beside whatever came before.
void ImGuiGui::Next() {
  if (layout_.empty() || !layout_.back().horizontal) return;
  if (!layout_.back().first) ImGui::SameLine();
  layout_.back().first = false;
}

GuiRect ImGuiGui::Window(int id, const GuiRect& rect, const std::string& title, const std::function<void()>& content) {
  // The caller's rectangle wins when it changed since the last pass; else the
  // window keeps where the pointer dragged it.
  auto last = lastRect_.find(id);
  if (last == lastRect_.end() || !(last->second == rect)) {
    ImGui::SetNextWindowPos({rect.x * scale_, rect.y * scale_}, ImGuiCond_Always);
    ImGui::SetNextWindowSize({rect.width * scale_, rect.height * scale_}, ImGuiCond_Always);
  }
  const PlainText t = StripRichText(title);
  drawn_ += t.text + "\n";
  // ImGui makes the window's id from "###" onward, so the title may change without its becoming a
  // new window.
  ImGui::Begin((t.text + "###overlay" + std::to_string(id)).c_str(), nullptr,
               ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoResize);
  layout_.push_back({});
  if (content) content();
  layout_.clear();
  const ImVec2 pos = ImGui::GetWindowPos(), size = ImGui::GetWindowSize();
  ImGui::End();
  GuiRect out{pos.x / scale_, pos.y / scale_, size.x / scale_, size.y / scale_};
  // The window cannot be resized by hand, so an unchanged rectangle gets its own size back rather
  // than one rounded by the scaling.
  if (last != lastRect_.end() && last->second == rect) out.width = rect.width, out.height = rect.height;
  lastRect_[id] = out;
  return out;
}

void ImGuiGui::Label(const std::string& text, const GuiOptions& o) {
  Next();
  const PlainText p = StripRichText(text);
  drawn_ += p.text + "\n";
  unsigned rgba = p.rgba.value_or(0xffffffffu);
  if (o.style && !p.rgba) rgba = TextRgba(*o.style);
  FontScope font(*this, o.style, p.bold);
  if (const Picture* picture = PictureOf(o)) {
    // Its picture, a square as high as the label, then the text beside it
    // in the middle of that height; the room of both is kept as one.
    const float side = o.height > 0 ? o.height * scale_ : ImGui::GetTextLineHeight();
    const ImVec2 at = ImGui::GetCursorScreenPos();
    const float inset = std::round(side * 0.14f);
    DrawPicture(*picture, at.x + inset, at.y + inset, side - 2 * inset);
    const ImVec2 size = ImGui::CalcTextSize(p.text.c_str());
    AddLine({at.x + side, at.y + std::round((side - size.y) / 2)}, rgba, p.text, font.fauxBold);
    ImGui::Dummy({side + size.x, side});
    return;
  }
  if (o.style && o.style->alignY > 0 && o.height > 0 && o.width <= 0 && !o.style->wordWrap && !o.style->background) {
    // A line placed in its fixed height, which it keeps as its room.
    const float h = o.height * scale_;
    const ImVec2 at = ImGui::GetCursorScreenPos();
    const ImVec2 size = ImGui::CalcTextSize(p.text.c_str());
    AddLine({at.x, at.y + std::round((h - size.y) * std::min(o.style->alignY, 1.0f))}, rgba, p.text, font.fauxBold);
    ImGui::Dummy({size.x, h});
    return;
  }
  const ImVec2 start = ImGui::GetCursorPos();
  const float padding = o.style ? o.style->padding * scale_ : 0;
  if (o.style && o.style->background) {
    const ImVec2 at = ImGui::GetCursorScreenPos();
    const ImVec2 text = ImGui::CalcTextSize(p.text.c_str());
    const ImVec2 size{o.width > 0 ? o.width * scale_ : text.x, o.height > 0 ? o.height * scale_ : text.y};
    ImGui::GetWindowDrawList()->AddRectFilled(at, {at.x + size.x + padding, at.y + size.y}, Packed(o.style->background));
  }
  if (padding > 0) ImGui::SetCursorPosX(ImGui::GetCursorPosX() + padding);
  ImGui::PushStyleColor(ImGuiCol_Text, Colour(rgba));
  // A fixed width is the column's: a longer text is cut at its edge.
  const bool clipped = o.width > 0;
  if (clipped) {
    const ImVec2 at = ImGui::GetCursorScreenPos();
    // The clip is far taller than a label, so it cuts at the sides; intersected with the current
    // clip, it cannot show text outside a scroll view.
    ImGui::PushClipRect(at, {at.x + o.width * scale_, at.y + 1e6f}, true);
  }
  if (o.style && o.style->wordWrap) {
    ImGui::TextWrapped("%s", p.text.c_str());
  } else {
    if (font.fauxBold) {
      const ImVec2 at = ImGui::GetCursorScreenPos();
      AddLine({at.x + 1, at.y}, rgba, p.text, false);
    }
    ImGui::TextUnformatted(p.text.c_str());
  }
  if (clipped) ImGui::PopClipRect();
  ImGui::PopStyleColor();
  // A fixed width keeps exactly the room it asks for, so columns line up.
  if (clipped) {
    ImGui::SameLine(start.x + o.width * scale_, 0);
    ImGui::Dummy({0, 0});
  }
}

void ImGuiGui::FlexibleSpace() {
  if (layout_.empty() || !layout_.back().horizontal) return;
  Next();
  Layout& row = layout_.back();
  const auto last = lastTrailing_.find(row.row);
  const float trailing = last == lastTrailing_.end() ? 0 : last->second;
  // With the row's right edge at 400 and 120 taken after this point in the last pass, the cursor
  // goes to 280; the max stops it from moving back over controls already drawn. The first pass
  // knows no trailing width and goes to the edge.
  const float x = std::max(ImGui::GetCursorPosX(), row.right - trailing);
  ImGui::SetCursorPosX(x);
  ImGui::Dummy({0, 0});
  row.flexAt = x;
}

void ImGuiGui::Tooltip(const GuiOptions& o) {
  if (!o.tooltip.empty() && ImGui::IsItemHovered()) ImGui::SetTooltip("%s", o.tooltip.c_str());
}

bool ImGuiGui::Button(const std::string& text, const GuiOptions& o) {
  Next();
  if (const Picture* picture = PictureOf(o)) {
    const bool pressed = PictureButton(text, o, false, *picture);
    Tooltip(o);
    return pressed;
  }
  const PlainText p = StripRichText(text);
  FontScope font(*this, o.style, p.bold);
  drawn_ += Visible(p.text) + "\n";
  bool pressed;
  {
    ButtonLook look(o.style, false);
    if (p.rgba) ImGui::PushStyleColor(ImGuiCol_Text, Colour(*p.rgba));
    pressed = ImGui::Button(Id(text).c_str(), {o.width * scale_, o.height * scale_});
    if (p.rgba) ImGui::PopStyleColor();
  }
  Tooltip(o);
  return pressed;
}

bool ImGuiGui::ButtonAt(const GuiRect& r, const std::string& text) {
  ImGui::SetCursorPos({r.x * scale_, r.y * scale_});
  GuiOptions o;
  o.width = r.width;
  o.height = r.height;
  Layout saved{};
  const bool nested = !layout_.empty();
  // The row is put aside because Next() inside Button would otherwise call SameLine and undo the
  // position set above.
  if (nested) std::swap(saved, layout_.back());
  // A button of fixed size shrinks its caption rather than cut it.
  const float room = std::min(r.width * scale_, ImGui::GetContentRegionAvail().x) - 2 * ImGui::GetStyle().FramePadding.x;
  const PlainText p = StripRichText(text);
  float need;
  {
    FontScope font(*this, nullptr, p.bold);  // measured in the face it is drawn in
    need = ImGui::CalcTextSize(p.text.c_str()).x;
  }
  const bool shrink = room > 0 && need > room;
  // A caption of 100 in a room of 80 is drawn at 0.8. A FontScope inside Button multiplies onto
  // this scale instead of replacing it.
  if (shrink) ImGui::SetWindowFontScale(room / need);
  const bool pressed = Button(text, o);
  if (shrink) ImGui::SetWindowFontScale(1);
  if (nested) std::swap(saved, layout_.back());
  return pressed;
}

bool ImGuiGui::RepeatButton(const std::string& text, const GuiOptions& o) {
  Button(text, o);
  // Active means held down, whereas Button's result is true just for the pass of the click. The
  // question is about the last item, so no item may come between.
  return ImGui::IsItemActive();
}

bool ImGuiGui::Toggle(bool on, const std::string& text, const GuiOptions& o) {
  Next();
  if (const Picture* picture = PictureOf(o)) {
    const bool pressed = PictureButton(text, o, on, *picture);
    Tooltip(o);
    return pressed ? !on : on;
  }
  const PlainText p = StripRichText(text);
  FontScope font(*this, o.style, p.bold);
  drawn_ += Visible(p.text) + "\n";
  if (p.rgba) ImGui::PushStyleColor(ImGuiCol_Text, Colour(*p.rgba));
  bool pressed;
  // Without size or style the toggle is a selectable row, with a style it shows the pressed
  // background while on, and with a size alone it borrows ImGui's pressed colour. The new state is
  // merely returned; the caller has to keep it and pass it in again.
  if (o.width <= 0 && o.height <= 0 && !o.style) {
    pressed = ImGui::Selectable(Id(text).c_str(), on);
  } else if (o.style) {
    ButtonLook look(o.style, on);
    pressed = ImGui::Button(Id(text).c_str(), {o.width * scale_, o.height * scale_});
  } else {
    if (on) ImGui::PushStyleColor(ImGuiCol_Button, ImGui::GetStyleColorVec4(ImGuiCol_ButtonActive));
    pressed = ImGui::Button(Id(text).c_str(), {o.width * scale_, o.height * scale_});
    if (on) ImGui::PopStyleColor();
  }
  if (p.rgba) ImGui::PopStyleColor();
  Tooltip(o);
  return pressed ? !on : on;
}

int ImGuiGui::Toolbar(int selected, const std::vector<std::string>& labels, const GuiOptions& o) {
  Next();
  int chosen = selected;
  const float maxWidth = o.width > 0 ? o.width : ImGui::GetContentRegionAvail().x;
  float used = 0;
  for (size_t i = 0; i < labels.size(); ++i) {
    const PlainText p = StripRichText(labels[i]);
    drawn_ += p.text + (i + 1 < labels.size() ? " | " : "\n");
    FontScope font(*this, nullptr, p.bold);
    const float w = ImGui::CalcTextSize(p.text.c_str()).x + 2 * ImGui::GetStyle().FramePadding.x;
    if (i > 0) {
      // Tabs wrap: with 300 of room, tabs 92 wide and a spacing of 8, three fill the line (100,
      // 200, 300) and the fourth, at 400, starts a new one.
      if (used + w + ImGui::GetStyle().ItemSpacing.x <= maxWidth)
        ImGui::SameLine();
      else
        used = 0;
    }
    used += w + ImGui::GetStyle().ItemSpacing.x;
    const bool isSel = static_cast<int>(i) == selected;
    if (isSel) ImGui::PushStyleColor(ImGuiCol_Button, ImGui::GetStyleColorVec4(ImGuiCol_ButtonActive));
    if (ImGui::Button((p.text + "##tab" + std::to_string(counter_) + "_" + std::to_string(i)).c_str(),
                      {0, o.height * scale_ * 0.6f}))
      chosen = static_cast<int>(i);
    if (isSel) ImGui::PopStyleColor();
  }
  ++counter_;
  return chosen;
}

float ImGuiGui::HorizontalSlider(float value, float min, float max, const GuiOptions& o) {
  Next();
  float v = value;
  ImGui::SetNextItemWidth(o.width > 0 ? o.width * scale_ : 200 * scale_);
  ImGui::SliderFloat(("##slider" + std::to_string(counter_++)).c_str(), &v, min, max);
  return v;
}

std::string ImGuiGui::TextField(const std::string& text, const GuiOptions& o) {
  Next();
  std::string t = text;
  Layout* row = !layout_.empty() && layout_.back().horizontal ? &layout_.back() : nullptr;
  if (o.width > 0) {
    ImGui::SetNextItemWidth(o.width * scale_);
  } else if (row) {
    // A field without a width fills what its row leaves: the controls after it
    // keep the width they took in the last pass, so a long button stays inside.
    const auto last = lastTrailing_.find(row->row);
    const float trailing = last == lastTrailing_.end() ? 0 : last->second;
    // With the right edge at 500, the cursor at 60 and 120 for what follows, the field gets 320;
    // two font sizes are the least it shrinks to.
    ImGui::SetNextItemWidth(std::max(ImGui::GetFontSize() * 2, row->right - ImGui::GetCursorPosX() - trailing));
  }
  ImGui::InputText(("##field" + std::to_string(counter_++)).c_str(), &t);
  // The field's right edge takes the part of a flexible space, so EndHorizontal measures what
  // comes after it. A row keeps one such mark, the last one set.
  if (row && o.width <= 0) row->flexAt = ImGui::GetItemRectMax().x - ImGui::GetWindowPos().x + ImGui::GetScrollX();
  return t;
}

engine::Vector2 ImGuiGui::BeginScrollView(const engine::Vector2& position, const GuiOptions& o) {
  Next();
  const std::string id = "##scroll" + std::to_string(counter_++);
  const bool filled = o.style && o.style->background;
  if (filled) ImGui::PushStyleColor(ImGuiCol_ChildBg, Colour(o.style->background));
  ImGui::BeginChild(id.c_str(), {o.width * scale_, o.height * scale_}, false, ImGuiWindowFlags_HorizontalScrollbar);
  if (filled) ImGui::PopStyleColor();
  // A position the caller changed (a drag, a follow) is applied; otherwise the
  // view keeps its own (the wheel, the scroll bar).
  engine::Vector2 now{ImGui::GetScrollX(), ImGui::GetScrollY()};
  auto last = lastScroll_.find(id);
  if (last != lastScroll_.end() && !(last->second.x == position.x && last->second.y == position.y)) {
    if (position.y != last->second.y) ImGui::SetScrollY(std::min(position.y, 1e9f));
    if (position.x != last->second.x) ImGui::SetScrollX(position.x);
    // ImGui applies a set scroll in a later frame, so the asked position is reported now; the old
    // one would look like a jump back.
    now = position;
  }
  // "The end" is asked for every pass (a console that follows new lines).
  if (position.y >= 1e9f) {
    // Aims past the current end, as lines added in this pass still lengthen the view, and ImGui
    // cuts it to the real end. Returning the asked y keeps a caller who passes it back at the end
    // until it gives a smaller one.
    ImGui::SetScrollY(ImGui::GetScrollMaxY() + 1e6f);
    now.y = position.y;
  }
  lastScroll_[id] = now;
  layout_.push_back({});
  scrollAsked_.push_back(position);
  return now;
}

void ImGuiGui::EndScrollView() {
  if (!layout_.empty()) layout_.pop_back();
  if (!scrollAsked_.empty()) scrollAsked_.pop_back();
  ImGui::EndChild();
  // Read after EndChild, when the last item is the whole view rather than something inside it.
  const ImVec2 min = ImGui::GetItemRectMin(), max = ImGui::GetItemRectMax();
  lastScrollRect_ = {min.x / scale_, min.y / scale_, (max.x - min.x) / scale_, (max.y - min.y) / scale_};
}

void ImGuiGui::BeginHorizontal(const GuiOptions& o) {
  Next();
  if (o.style && o.style->background) {
    // The row's band across the room left, drawn before what the row holds.
    const ImVec2 at = ImGui::GetCursorScreenPos();
    const float w = o.width > 0 ? o.width * scale_ : ImGui::GetContentRegionAvail().x;
    const float h = o.height > 0 ? o.height * scale_ : ImGui::GetFrameHeight();
    ImGui::GetWindowDrawList()->AddRectFilled(at, {at.x + w, at.y + h}, Packed(o.style->background));
  }
  // A group makes the row one item for the layout around it. Next() above acts on that outer
  // layout, so it has to come before the push.
  ImGui::BeginGroup();
  Layout row{true, true};
  row.row = rows_++;
  row.right = ImGui::GetCursorPosX() + ImGui::GetContentRegionAvail().x;
  layout_.push_back(row);
}

void ImGuiGui::EndHorizontal() {
  if (!layout_.empty()) {
    const Layout& row = layout_.back();
    if (row.flexAt >= 0) {
      // The end of the row's last control, in the same units as the cursor.
      const float end = ImGui::GetItemRectMax().x - ImGui::GetWindowPos().x + ImGui::GetScrollX();
      // Measured before EndGroup, after which the last item would be the whole row. A mark at 280
      // and an end at 400 store 120, which the next pass takes off the right edge.
      lastTrailing_[row.row] = std::max(0.0f, end - row.flexAt);
    }
    layout_.pop_back();
  }
  ImGui::EndGroup();
}

void ImGuiGui::BeginVertical(const std::string&, const GuiOptions&) {
  Next();
  ImGui::BeginGroup();
  layout_.push_back({false, true});
}

void ImGuiGui::EndVertical() {
  if (!layout_.empty()) layout_.pop_back();
  ImGui::EndGroup();
}

void ImGuiGui::Space(float pixels) {
  Next();
  const bool horizontal = !layout_.empty() && layout_.back().horizontal;
  // Runs along the layout: at scale 2, Space(10) is 20 pixels across in a row and 20 down
  // elsewhere.
  ImGui::Dummy(horizontal ? ImVec2{pixels * scale_, 0} : ImVec2{0, pixels * scale_});
}

}  // namespace GameFramework
