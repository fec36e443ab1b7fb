#pragma once
// Framework UI helpers: the standard open/close animations and the matching
// of a list of item views to a list of data.

#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/routine/Routine.h"
#include "ui/core/EUINode.h"

namespace GameFramework {

class UIUtils {
 public:
  static engine::Routine ObjectAnim(engine::Ref<engine::GameObject> target, EUIAnim anim, float time);

  // Items past the data are hidden; data past the items are handed to create.
  template <class T, class D>
  static void RefreshList(std::vector<T*>& items, const std::vector<D>& datas, const std::function<void(T*, const D&)>& refresh,
                          const std::function<void(const D&)>& create) {
    for (size_t i = 0; i < items.size(); ++i) {
      T* item = items[i];
      if (i < datas.size()) {
        if (refresh) refresh(item, datas[i]);
        if (item && item->gameObject()) item->gameObject()->SetActive(true);
      } else if (item && item->gameObject()) {
        item->gameObject()->SetActive(false);
      }
    }
    for (size_t i = items.size(); i < datas.size(); ++i)
      if (create) create(datas[i]);
  }
};

}  // namespace GameFramework
