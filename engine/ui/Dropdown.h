#pragma once
// A drop-down list: a caption shows the chosen option; a tap opens a list
// copied from an inactive template (one copy of its item toggle per option,
// the chosen one on) over everything else, with a full-screen blocker under
// it. Choosing an item sets the value and closes the list; a tap on the
// blocker closes it unchanged. onValueChanged gets the new index.

#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class GameObject;
class Image;
class RectTransform;
class Text;

class Dropdown : public Selectable, public IPointerClickHandler {
 public:
  struct OptionData {
    std::string text;
    Ref<Sprite> image;
  };
  std::vector<OptionData> options;

  int value() const { return value_; }
  // Held within the options (0 without any); listeners run when it changes.
  void SetValue(int v) { Set(v, true); }
  void SetValueWithoutNotify(int v) { Set(v, false); }
  UIEvent<int> onValueChanged;

  void AddOptions(const std::vector<std::string>& texts);
  void ClearOptions();
  // Writes the chosen option into the caption.
  void RefreshShownValue();

  void Show();
  void Hide();
  bool IsExpanded() const { return static_cast<bool>(list_); }
  // The open list's items, in option order (none while closed).
  const std::vector<Ref<GameObject>>& items() const { return items_; }

  Ref<Text> captionText;
  Ref<Image> captionImage;
  // Inactive; holds one item with a Toggle, whose itemText / itemImage show an option.
  Ref<RectTransform> template_;
  Ref<Text> itemText;
  Ref<Image> itemImage;

  void OnPointerClick(PointerEventData& e) override;
  void OnDisable() override;
  void OnDestroy() override { Hide(); }

  static constexpr int kListSortingOrder = 30000;

 private:
  friend struct UITypeRegistration;
  void Set(int v, bool notify);
  int Clamp(int v) const;
  void OnItemChosen(int index);
  int value_ = 0;
  Ref<GameObject> list_, blocker_;
  std::vector<Ref<GameObject>> items_;
};

}  // namespace engine
