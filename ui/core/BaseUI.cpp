/*
 * Runs a screen from load to unload. Open asks the UI module for the layout, OnUILoaded binds and
 * sorts it, and OpenRoutine plays the animation before OpenLater and the "OpenUI" message. Closing
 * goes through CloseAsync, with animation and frame waits, or CloseImmediately, with neither. The
 * steps share isDispose_: a close sets it, and a late load or a still running open animation
 * checks it before going on. The layout path is built from fullName_, so SetFullName has to come
 * before Open.
 */
#include "ui/core/BaseUI.h"

#include "engine/core/Debug.h"
#include "engine/routine/Wait.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Mask.h"
#include "engine/ui/UISystem.h"
#include "framework/GameFrameEntry.h"
#include "framework/MsgDispatcher.h"
#include "framework/UpdateManager.h"
#include "ui/core/UIAssetLoader.h"
#include "ui/core/UIModule.h"

namespace GameFramework {
namespace {
UIModule* Module() { return GameFrameEntry::HaveModule<UIModule>(); }
}  // namespace

void BaseUI::SetVisible(bool visible) {
  UIObject::SetVisible(visible);
  // Receivers must read the first argument as BaseUI*, because std::any matches the exact type and
  // not a derived one.
  MsgDispatcher::SendMessage("GF_VisibleUI", ArgList{static_cast<BaseUI*>(this), visible});
}

void BaseUI::Dispose() {
  UIObject::Dispose();
  _args.clear();
}

void BaseUI::showLoading() {
  if (!EnableLoading) return;
  if (auto* m = Module()) SetVisibleByScale(m->Loading(), true);
}

void BaseUI::closeLoading() {
  if (!EnableLoading) return;
  if (auto* m = Module()) SetVisibleByScale(m->Loading(), false);
}

engine::Routine BaseUI::CloseAnimCustomize() { return DoneAtOnce(); }
engine::Routine BaseUI::OpenAnimCustomize() { return DoneAtOnce(); }

void BaseUI::CloseSelf() {
  if (CloseAction) CloseAction();
  if (auto* m = Module()) m->CloseForName(ClassName());
}

engine::Routine BaseUI::Await() {
  while (!IsLoadOver()) co_await engine::NextFrame();
}

std::string BaseUI::ClassName() const { return std::string(TypeName::Simple(fullName_)); }

std::string BaseUI::UIPath() const {
  std::string cls = ClassName();
  // Drops the class name and its dot, then keeps the last namespace part:
  // "Tolvane.UI.Demo.UIDemoUI" becomes "Demo/UIDemoUI".
  std::string ns = fullName_.size() > cls.size() ? fullName_.substr(0, fullName_.size() - cls.size() - 1) : "";
  size_t dot = ns.rfind('.');
  std::string last = dot == std::string::npos ? ns : ns.substr(dot + 1);
  return last + "/" + cls;
}

void BaseUI::Open(const ArgList& args) {
  _args = args;
  showLoading();
  UIModule* m = Module();
  if (!m) {
    CLog::Error("UIModule未创建,无法打开界面:" + ClassName());
    return;
  }
  // The callback holds this pointer, so the screen outlives a close during loading.
  // shared_from_this needs the screen to be owned by a shared_ptr already.
  std::shared_ptr<BaseUI> self = shared_from_this();
  m->LoadUI(UIPath(), EUINodeName(UINode),
            [self](engine::GameObject* go, const std::string& info) { self->OnUILoaded(go, info); });
}

void BaseUI::OnUILoaded(engine::GameObject* go, const std::string& info) {
  if (isDispose_) {
    // Closed while loading: the late layout is not wanted.
    if (go) engine::Object::DestroyImmediate(go);
    return;
  }
  if (!go) return;
  uiResInfo = info;
  // Binding comes first because SetWindowSorting returns early without an object, and Refresh may
  // then use the loaded nodes.
  initGameObject(go);
  SetWindowSorting();
  closeLoading();
  Refresh();
  UpdateManager::StartRoutine(OpenRoutine(shared_from_this()));
}

void BaseUI::SetWindowSorting() {
  if (UINode != EUINode::UIWindow || !gameObject()) return;
  engine::GameObject* go = gameObject();
  auto* canvas = go->GetComponent<engine::Canvas>();
  if (!canvas) canvas = go->AddComponent<engine::Canvas>();
  canvas->SetOverrideSorting(true);
  UIModule* m = Module();
  windowNum = (m ? m->GetWindowNum() : 0) + 1;
  bool by300 = m && m->UIWindowCanvasSortingOrderBy300;
  // The first three windows get orders 100, 300, 500 with the flag set, and 10, 13, 16 without it.
  canvas->SetSortingOrder(by300 ? (windowNum - 1) * 200 + 100 : (windowNum - 1) * 3 + 10);
  canvas->SetSortingLayerName("UIWindow");
  if (!go->GetComponent<engine::GraphicRaycaster>()) go->AddComponent<engine::GraphicRaycaster>();
}

engine::Routine BaseUI::OpenRoutine(std::shared_ptr<BaseUI> self) {
  if (self->OpenAnim == EUIAnim::Customize)
    co_await self->OpenAnimCustomize();
  else
    co_await UIModule::UIAnim(engine::Ref<engine::GameObject>(self->gameObject()), self->OpenAnim);
  // The screen may have been closed during the animation, and then neither OpenLater nor the
  // message must follow.
  if (self->isDispose_) co_return;
  self->OpenLater();
  MsgDispatcher::SendMessage("OpenUI", ArgList{self.get()});
}

engine::Routine BaseUI::CloseAsync(std::shared_ptr<BaseUI> self) {
  try {
    self->CloseBefore();
    if (self->CloseAnim == EUIAnim::Customize)
      co_await self->CloseAnimCustomize();
    else
      co_await UIModule::UIAnim(engine::Ref<engine::GameObject>(self->gameObject()), self->CloseAnim);
    // Set before the wait, so an open routine resuming in that frame stops at its own check.
    self->isDispose_ = true;
    co_await engine::EndOfFrame();
    self->SetVisible(false);
    if (auto* go = self->gameObject()) engine::Object::Destroy(go);
    self->Dispose();
    co_await engine::EndOfFrame();
    UIAssets::Loader().UnloadLayout("UI/" + self->UIPath() + ".prefab");
    UIAssets::Loader().ReleaseUnused();
    MsgDispatcher::SendMessage("CloseUI", ArgList{self.get()});
  } catch (const std::exception& e) {
    engine::Debug::LogException(e);
  }
}

void BaseUI::CloseImmediately() {
  CloseBefore();
  isDispose_ = true;
  if (auto* go = gameObject()) engine::Object::Destroy(go);
  Dispose();
  // Without this a mode change (which closes everything at once) kept every
  // closed screen's layout, and the atlases it names, for good.
  UIAssets::Loader().UnloadLayout("UI/" + UIPath() + ".prefab");
  UIAssets::Loader().ReleaseUnused();
}

// Sends its message on each call that finds an object, so polling it repeats the message. A
// disposed screen without an object also counts as over, which lets Await end.
bool BaseUI::IsLoadOver() {
  if (gameObject()) {
    MsgDispatcher::SendMessage("GF_LoadUIOver", ArgList{this});
    return true;
  }
  return isDispose_;
}

}  // namespace GameFramework
