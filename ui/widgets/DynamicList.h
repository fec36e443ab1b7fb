#pragma once
// A list for long data: it keeps only as many item objects as fit in its
// viewport plus two spare lines, lays them on a virtual grid of one rectangle
// per element and rebinds them as the list scrolls. It sits on the content of
// a scroll view whose parent is the viewport. Misuse (no data list, more
// visible rows than slots, bad indices for two-index centring) throws.

#include <any>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Rect.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/ui/ScrollRect.h"
#include "ui/core/BaseItem.h"
#include "ui/widgets/DynamicData.h"

namespace GameFramework {

class IDynamicRender {
 public:
  virtual ~IDynamicRender() = default;
  // data holds the element's std::shared_ptr.
  virtual void OnRenderer(const std::any& data) = 0;
};
class IDynamicRenderSelect {
 public:
  virtual ~IDynamicRenderSelect() = default;
  virtual void OnSelect() = 0;
  virtual void OnDeSelect() = 0;
};
class IDynamicHidden {
 public:
  virtual ~IDynamicHidden() = default;
  virtual void OnHidden() = 0;
};

class DynamicListError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct DynamicItemRect {
  int Index = 0;
  engine::Rect rect;
  float x() const { return rect.x; }
  float y() const { return rect.y; }
  float width() const { return rect.width; }
  float height() const { return rect.height; }
  bool Overlaps(const engine::Rect& r) const { return rect.Overlaps(r); }
  bool Overlaps(const DynamicItemRect& r) const { return rect.Overlaps(r.rect); }
  std::string ToString() const;
};

class DynamicRenderItem {
 public:
  engine::Ref<engine::GameObject> gameObject;
  BaseItem* baseItem() const { return baseItem_; }
  void SetBaseItem(BaseItem* item);
  IDynamicRender* render() const { return render_; }
  IDynamicRenderSelect* selectable() const { return select_; }
  IDynamicHidden* hidden() const { return hidden_; }
  const DynamicItemRect* itemRect() const { return itemRect_; }
  const DynamicElement& mData() const { return data_; }

  void SetData(const DynamicElement& data);
  const std::any& GetData() const { return data_.value; }
  // The element as T; null when none; a wrong type throws std::bad_any_cast.
  template <class T>
  std::shared_ptr<T> GetData() const {
    if (!data_) return nullptr;
    return std::any_cast<std::shared_ptr<T>>(data_.value);
  }
  void OnHidden();
  void OnBeginSelect();
  void OnBeginDeSelect();
  void OnSelect();
  void OnDeSelect();
  void SetItemRect(const DynamicItemRect* rect);

 private:
  BaseItem* baseItem_ = nullptr;
  IDynamicRender* render_ = nullptr;
  IDynamicRenderSelect* select_ = nullptr;
  IDynamicHidden* hidden_ = nullptr;
  const DynamicItemRect* itemRect_ = nullptr;
  DynamicElement data_;
};

class DynamicList : public engine::Behaviour {
 public:
  enum class Direction { Vertical = 0, Horizontal = 1 };

  engine::Ref<engine::ScrollRect> mScrollRect;
  bool keepScroll = false;
  bool Recycle = true;
  Direction m_direction = Direction::Vertical;
  engine::Ref<engine::GameObject> prefabItem;
  engine::Vector2 itemSize;
  engine::Vector2 SpacingSize;
  int RowOrColumnCount = 1;

  template <class T>
  void InitRendererList() {
    if (PrepareInit()) return;
    makeItem_ = [] { return std::unique_ptr<BaseItem>(new T()); };
    for (int k = 0; k < renderCount_; ++k) baseItems_.push_back(makeItem_());
    FinishInit();
  }

  void SetDataProvider(std::shared_ptr<IDynamicDataList> data);
  const std::shared_ptr<IDynamicDataList>& GetDataProvider() const { return data_; }
  void ForceRefreshDataProvider();
  void RefreshDataProviderSoft();
  void UpdateItemData(int index);

  void SetSpaceList(std::vector<float> spaces) { spaceList_ = std::move(spaces); }
  int GetSpaceListLength() const { return static_cast<int>(spaceList_.size()); }

  DynamicRenderItem* GetItem(int index);

  void CenteredWithIndex(int index, float duration);
  void CenteredWithData(const void* key, float duration);
  void CenteredWithTwoIndex(int first, int second, float duration);
  void CenteredWithData(const void* first, const void* second, float duration);
  void Centered2Top(float duration) { CenteredWithIndex(0, duration); }
  void Centered2Bottom(float duration);

  void SetSelect(SelectDataBase* data, bool center, float duration);
  void KillSelect();
  void Dispose();

  // --- geometry (public for the tests and the view) ---
  // Extra space before line L: SpaceList[0] + ... + SpaceList[min(L, length - 1)].
  float SpaceBefore(int line) const;
  // Anchored position and visibility rectangle of data index i.
  engine::Vector2 ItemPosition(int index) const;
  engine::Rect ItemRect(int index) const;

  int renderCount() const { return renderCount_; }
  int spawnedCount() const;
  const std::vector<DynamicRenderItem>& renderItems() const { return renderItems_; }
  const engine::Rect& viewRect() const { return viewRect_; }
  bool isInited() const { return isInited_; }
  void SetDirty() { isDirty_ = true; }
  // Runs the refresh now when the list is dirty (the frame does this in Update).
  void RefreshIfDirty();

  // Set-up that reads the editor fields runs on first use or on the first
  // frame, so lists built by code set their fields first.
  void Start() override { EnsureCreated(); }
  void Update() override { RefreshIfDirty(); }
  void OnDestroy() override;

 private:
  bool PrepareInit();
  void FinishInit();
  void EnsureCreated();
  void BuildRects(int count);
  void Resize(int count);
  void UnbindAll(bool hide);
  void Refresh();
  int Count() const { return data_ ? data_->Count() : 0; }
  float ViewAxis() const;
  float LineSize() const;
  float ContentAxis() const;
  void MoveTo(float target, float duration);
  void ClearSelection(const void* except);

  bool created_ = false;
  engine::Ref<engine::RectTransform> content_;
  engine::Vector2 viewSize_;
  int renderCount_ = 0;
  std::vector<DynamicItemRect> itemRects_;
  std::vector<DynamicRenderItem> renderItems_;
  std::vector<std::unique_ptr<BaseItem>> baseItems_;
  std::function<std::unique_ptr<BaseItem>()> makeItem_;
  std::vector<engine::Ref<engine::GameObject>> spawnedItems_;
  std::shared_ptr<IDynamicDataList> data_;
  std::vector<float> spaceList_;
  engine::Rect viewRect_;
  std::vector<const DynamicItemRect*> visibleRects_;
  bool isInited_ = false;
  bool isDirty_ = false;
  engine::RoutineHandle moveRoutine_;
  int scrollListener_ = 0;
};

}  // namespace GameFramework
