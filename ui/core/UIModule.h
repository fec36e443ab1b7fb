#pragma once
// The framework module that owns the UI: the canvas tagged "GFUICanvas", the
// UI root with one node per screen layer, and the open screens by class name.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/routine/Routine.h"
#include "framework/GameFrameModule.h"
#include "framework/base/TypeName.h"
#include "ui/core/BaseItem.h"
#include "ui/core/BaseUI.h"
#include "ui/core/UIScreenRegistry.h"

namespace engine {
class ObjectTemplate;
}

namespace GameFramework {

class UIModule : public GameFrameModule {
 public:
  static constexpr float UIScaleInTime = 0.5f;
  // Screens some games push themselves; emptied by CloseAll and CloseAllNow.
  static std::vector<std::shared_ptr<BaseUI>> OpenUIStack;

  int Priority() const override { return 40; }
  void Init(const ArgList& args) override;
  void Start() override {}
  void Update(float, float) override {}
  void Shutdown() override;

  template <class T>
  std::shared_ptr<T> Show(ArgList args = {}) {
    auto ui = ShowScreen(TypeName::Of<T>(), [] { return std::shared_ptr<BaseUI>(std::make_shared<T>()); },
                         std::move(args));
    return std::dynamic_pointer_cast<T>(ui);
  }
  std::shared_ptr<BaseUI> Open(const std::string& nameSpace, const std::string& className, ArgList args = {});

  std::shared_ptr<BaseUI> GetUI(const std::string& name) const;
  template <class T>
  std::shared_ptr<T> GetUI() const {
    return std::dynamic_pointer_cast<T>(GetUI(std::string(TypeName::Simple(TypeName::Of<T>()))));
  }
  template <class T>
  void Close() {
    CloseForName(std::string(TypeName::Simple(TypeName::Of<T>())));
  }
  void CloseForName(const std::string& name);
  void CloseAll();
  void CloseAllNow();
  template <class T>
  void CloseAllExclude() {
    CloseAllExcept(std::string(TypeName::Simple(TypeName::Of<T>())));
  }
  template <class T>
  void Refresh() {
    if (auto ui = GetUI<T>()) ui->Refresh();
  }
  template <class T>
  void SetActive(bool visible) {
    if (auto ui = GetUI<T>()) ui->SetVisible(visible);
  }
  void RefreshLang();
  int GetWindowNum() const;
  engine::Transform* _GetUINode(const std::string& name);

  using LoadComplete = std::function<void(engine::GameObject*, const std::string& info)>;
  void LoadUI(const std::string& uiPath, const std::string& uiNode, LoadComplete done);
  static engine::Routine UIAnim(engine::Ref<engine::GameObject> target, EUIAnim anim);

  engine::GameObject* canvas() const { return canvas_.Get(); }
  engine::RectTransform* UIRoot() const { return uiRoot_.Get(); }
  // The camera of the canvas's child "UICamera" (null when that child carries none).
  engine::Camera* UICamera() const { return uiCamera_.Get(); }
  engine::GameObject* Loading();
  size_t OpenCount() const { return uiList_.size(); }
  // A screen whose layout did not load says so on screen, over everything
  // ("LoadFailureNotice", one line per screen), as well as in the log.
  void ShowLoadFailure(const std::string& line);
  engine::GameObject* LoadFailureNotice() const { return notice_.Get(); }

  bool UIWindowCanvasSortingOrderBy300 = false;

 private:
  std::shared_ptr<BaseUI> ShowScreen(const std::string& fullName, const std::function<std::shared_ptr<BaseUI>()>& make,
                                     ArgList args);
  void OnUIRootLoaded(const engine::ObjectTemplate* root);
  void CloseAllExcept(const std::string& name);
  static engine::Routine DelayTwoFrames(LoadComplete done, engine::Ref<engine::GameObject> go, std::string info);

  engine::Ref<engine::GameObject> canvas_;
  engine::Ref<engine::RectTransform> uiRoot_;
  engine::Ref<engine::Camera> uiCamera_;
  engine::Ref<engine::GameObject> loading_;
  engine::Ref<engine::GameObject> notice_;
  std::vector<std::pair<std::string, std::shared_ptr<BaseUI>>> uiList_;
  std::map<std::string, engine::Ref<engine::Transform>> uiNodeCache_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  // late loads check it
};

}  // namespace GameFramework
