/*
 * Edits a line or block of UTF-8 text from queued keyboard input. QueueText collects typed text in
 * one buffer shared by all fields, and the focused field takes it in OnUpdateSelected. Every edit
 * goes through Set, which validates the whole new text, stores it, refreshes the label and then
 * tells listeners. Focus starts in ActivateInputField and ends in DeactivateInputField, which
 * reports the end of editing.
 */
#include "engine/ui/InputField.h"

#include <cctype>

#include "engine/core/FrameLoop.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"

namespace engine {

namespace {
// The first use creates the buffer and registers its clearing. The flag is set before registering
// because the handlers call this function themselves.
std::string& Typed() {
  static std::string typed;
  static bool registered = false;
  if (!registered) {
    registered = true;
    FrameLoop::Instance().AddResetHandler([] { Typed().clear(); });
    // Typed text not taken by a field by the end of a frame is dropped.
    FrameLoop::Instance().AddSystem(FramePhase::EndOfFrame, [] { Typed().clear(); }, 1000);
  }
  return typed;
}

// Counts characters by skipping UTF-8 continuation bytes, so a two-byte letter counts once.
size_t CharCount(const std::string& s) {
  size_t n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}
}  // namespace

void InputField::QueueText(const std::string& utf8) {
  Typed() += utf8;
  Input::QueueText(utf8);  // the frame's input string, whoever takes the text
}

// Rebuilds the text one character at a time, so pasted, typed and assigned text all meet the same
// rules. Refused characters are skipped and don't use up the limit: "a1b2" as an integer with
// limit 1 gives "1".
std::string InputField::Validate(const std::string& t) const {
  std::string out;
  size_t chars = 0;
  for (size_t i = 0; i < t.size();) {
    unsigned char c = static_cast<unsigned char>(t[i]);
    // The lead byte's high bits give the sequence length: 0xC3 shifted right by 5 is 6, so two
    // bytes. A stray byte counts as one.
    size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
    if (i + len > t.size()) break;  // a cut-off sequence is dropped
    std::string ch = t.substr(i, len);
    i += len;
    bool ok = true;
    // Carriage returns are always dropped, and newlines stay only in MultiLineNewline.
    if (ch == "\n" || ch == "\r") ok = lineType == LineType::MultiLineNewline && ch == "\n";
    switch (contentType) {
      // A minus is accepted only while the output is empty: "-5" stays, "1-2" becomes "12".
      case ContentType::IntegerNumber: ok = ok && len == 1 && (std::isdigit(c) || (c == '-' && out.empty())); break;
      case ContentType::DecimalNumber:
        ok = ok && len == 1 &&
             (std::isdigit(c) || (c == '-' && out.empty()) || (c == '.' && out.find('.') == std::string::npos));
        break;
      case ContentType::Alphanumeric: ok = ok && len == 1 && std::isalnum(c); break;
      default: break;
    }
    if (!ok) continue;
    if (characterLimit > 0 && chars >= static_cast<size_t>(characterLimit)) break;
    out += ch;
    ++chars;
  }
  return out;
}

void InputField::Set(std::string t, bool notify) {
  std::string v = Validate(t);
  // Text that validates to the current value refreshes the label but raises no event.
  if (v == text_) {
    UpdateLabel();
    return;
  }
  text_ = std::move(v);
  UpdateLabel();
  // Comes last, since a listener may destroy the field.
  if (notify) onValueChanged.Invoke(text_);
}

void InputField::UpdateLabel() {
  if (auto* t = textComponent_.Get()) {
    // Typed markup has to show as plain characters.
    t->SetSupportRichText(false);
    t->SetText(contentType == ContentType::Password ? std::string(CharCount(text_), '*') : text_);
  }
  if (auto* p = placeholder_.Get()) p->SetEnabled(text_.empty());
}

void InputField::Append(const std::string& utf8) {
  if (readOnly) return;
  Set(text_ + utf8, true);
}

void InputField::Backspace() {
  if (readOnly || text_.empty()) return;
  // Steps back over continuation bytes to the lead byte, so a multi-byte character is removed
  // whole.
  size_t i = text_.size() - 1;
  while (i > 0 && (static_cast<unsigned char>(text_[i]) & 0xC0) == 0x80) --i;
  Set(text_.substr(0, i), true);
}

void InputField::ActivateInputField() {
  if (!IsInteractable()) return;
  focused_ = true;
  Select();
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  // Cleared before the event, so a listener that deactivates the field again, or the later
  // deselect, doesn't report the end twice.
  focused_ = false;
  onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData& e) {
  if (e.button != PointerEventData::InputButton::Left) return;
  ActivateInputField();
}

void InputField::OnUpdateSelected(BaseEventData& e) {
  if (!focused_) return;
  // Taken and cleared before any listener runs, so no other field receives the same text.
  std::string typed = Typed();
  Typed().clear();
  // Value listeners may destroy the field; stop once it is gone.
  Ref<InputField> self(this);
  if (!typed.empty()) Append(typed);
  if (!self) return;
  if (Input::GetKeyDown(KeyCode::Backspace)) Backspace();
  if (!self) return;
  if (Input::GetKeyDown(KeyCode::Return)) {
    if (lineType == LineType::MultiLineNewline) {
      Append("\n");
    } else {
      onSubmit.Invoke(text_);
      if (!self) return;
      DeactivateInputField();
    }
  }
  // Uses only the event, so it needs no check that the field still exists after the last
  // listeners.
  e.Use();
}

void InputField::OnDeselect(BaseEventData& e) {
  DeactivateInputField();
  Selectable::OnDeselect(e);
}

void InputField::OnEnable() {
  Selectable::OnEnable();
  UpdateLabel();
}

}  // namespace engine
