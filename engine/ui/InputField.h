#pragma once
// A one-line (or multi-line) text entry: selected by a press, it takes typed
// text (queued by the window backend) and Backspace / Return while selected,
// shows the text in its text component or the placeholder when empty.

#include <string>

#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class InputField : public Selectable, public IPointerClickHandler, public IUpdateSelectedHandler {
 public:
  enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric, Password };
  enum class LineType { SingleLine, MultiLineSubmit, MultiLineNewline };

  const std::string& text() const { return text_; }
  void SetText(std::string t) { Set(std::move(t), true); }
  void SetTextWithoutNotify(std::string t) { Set(std::move(t), false); }
  int characterLimit = 0;  // 0 = none, counted in characters
  ContentType contentType = ContentType::Standard;
  LineType lineType = LineType::SingleLine;
  bool readOnly = false;
  Text* textComponent() const { return textComponent_.Get(); }
  void SetTextComponent(Text* t) { textComponent_ = t; UpdateLabel(); }
  Graphic* placeholder() const { return placeholder_.Get(); }
  void SetPlaceholder(Graphic* g) { placeholder_ = g; UpdateLabel(); }
  bool isFocused() const { return focused_; }
  void ActivateInputField();
  void DeactivateInputField();

  UIEvent<const std::string&> onValueChanged;
  UIEvent<const std::string&> onEndEdit;
  UIEvent<const std::string&> onSubmit;

  // Text typed on the keyboard (UTF-8), taken by the focused field next frame.
  static void QueueText(const std::string& utf8);

  void OnPointerClick(PointerEventData& e) override;
  void OnUpdateSelected(BaseEventData& e) override;
  void OnDeselect(BaseEventData& e) override;
  void OnEnable() override;

 private:
  friend struct UITypeRegistration;
  void Set(std::string t, bool notify);
  // The text with characters this content type refuses removed, cut to the limit.
  std::string Validate(const std::string& t) const;
  void Append(const std::string& utf8);
  void Backspace();
  void UpdateLabel();

  std::string text_;
  Ref<Text> textComponent_;
  Ref<Graphic> placeholder_;
  bool focused_ = false;
};

}  // namespace engine
