#pragma once
// The base of every screen: its layer, open and close animations, open
// arguments, loading indicator, and the open and close sequences the UI
// module drives. Screens are shared: the module's map, a pending layout load
// and a running close sequence each keep the screen alive.

#include <any>
#include <functional>
#include <memory>
#include <string>

#include "engine/routine/Routine.h"
#include "framework/LogText.h"
#include "ui/core/EUINode.h"
#include "ui/core/UIObject.h"

namespace GameFramework {

class UIModule;

class BaseUI : public UIObject, public std::enable_shared_from_this<BaseUI> {
 public:
  EUINode UINode = EUINode::UIWindow;
  ArgList _args;
  EUIAnim OpenAnim = EUIAnim::None;
  EUIAnim CloseAnim = EUIAnim::None;
  bool EnableLoading = false;
  bool ShowTop = true;
  std::function<void()> CloseAction;
  int windowNum = 0;
  std::string uiResInfo;  // where the layout came from

  void VisibleBefore(bool visible) override {}
  void SetVisible(bool visible) override;
  void Dispose() override;

  virtual void Refresh() {}
  virtual void CloseBefore() {}
  virtual void showLoading();
  virtual engine::Routine CloseAnimCustomize();
  virtual void CloseSelf();
  // Awaitable inside a routine: ends when IsLoadOver first yields true.
  engine::Routine Await();
  virtual void OpenLater() {}
  virtual void closeLoading();
  engine::Routine AwaitIEnumerator() { return Await(); }
  virtual engine::Routine OpenAnimCustomize();
  // Last part of the class's namespace + "/" + the class name.
  std::string UIPath() const;

  // The open argument at index as T; T's default when absent or of another type.
  template <class T>
  T GetArg(int index) const {
    if (index < 0 || index >= static_cast<int>(_args.size())) return T{};
    if (const T* v = std::any_cast<T>(&_args[index])) return *v;
    CLog::Error("参数类型错误:" + std::to_string(index));
    return T{};
  }
  template <class T>
  T GetArg() const {
    for (const auto& a : _args)
      if (const T* v = std::any_cast<T>(&a)) return *v;
    return T{};
  }

  // The dotted full name of the screen's class ("Tolvane.UI.Demo.UIDemoUI").
  const std::string& FullName() const { return fullName_; }
  std::string ClassName() const;
  void SetFullName(std::string name) { fullName_ = std::move(name); }

  // Driven by the UI module.
  void Open(const ArgList& args);
  void OnUILoaded(engine::GameObject* go, const std::string& info);
  void SetWindowSorting();
  static engine::Routine OpenRoutine(std::shared_ptr<BaseUI> self);
  static engine::Routine CloseAsync(std::shared_ptr<BaseUI> self);
  void CloseImmediately();
  bool IsLoadOver();

 protected:
  std::string fullName_;
  static engine::Routine DoneAtOnce() { co_return; }
};

}  // namespace GameFramework
