/*
 * Sets up the UI canvas and root, then opens, finds and closes screens. Init looks up the canvas
 * and requests the root layout; OnUIRootLoaded places it and calls Complete even when the layout
 * is missing. ShowScreen adds each new screen to uiList_ in opening order, and the lookups and
 * closing methods work from that list. LoadUI instantiates a layout under its layer node and hands
 * it over two frames later. Template loads that finish after Shutdown do nothing, because their
 * callbacks check alive_.
 */
#include "ui/core/UIModule.h"

#include <algorithm>

#include "engine/assets/ObjectTemplate.h"
#include "engine/routine/Wait.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Text.h"
#include "framework/CLog.h"
#include "framework/UpdateManager.h"
#include "framework/settings/AppSetting.h"
#include "ui/core/UIAssetLoader.h"
#include "ui/core/UIUtils.h"
#include "ui/lang/IUILang.h"
#include "framework/services/TestResets.h"

namespace GameFramework {

std::vector<std::shared_ptr<BaseUI>> UIModule::OpenUIStack;
namespace {
[[maybe_unused]] const bool kReset = TestResets::Add("UIModule::OpenUIStack", [] { UIModule::OpenUIStack.clear(); });
}  // namespace

namespace {
// With the anchors on the parent's corners, zero offsets make the rectangle fill it. Null is
// accepted because callers pass the result of a dynamic_cast.
void Stretch(engine::RectTransform* rt) {
  if (!rt) return;
  rt->SetAnchors({0, 0}, {1, 1});
  rt->SetOffsetMin({0, 0});
  rt->SetOffsetMax({0, 0});
}
}  // namespace

void UIModule::Init(const ArgList& args) {
  if (IsInitialized()) {
    Complete();
    return;
  }
  CLog::UILog("开始加载UIModule");
  canvas_ = engine::GameObject::FindWithTag("GFUICanvas");
  if (!canvas_) {
    CLog::Error("UIcanvas未找到");
  } else {
    engine::Transform* cam = nullptr;
    for (int i = 0; i < canvas_->transform().childCount(); ++i) {
      engine::Transform* c = canvas_->transform().GetChild(i);
      if (c->gameObject().Name() == "UICamera") {
        cam = c;
        break;
      }
    }
    if (!cam) CLog::Error("UI相机未找到");
    uiCamera_ = cam ? cam->gameObject().GetComponent<engine::Camera>() : nullptr;
    engine::Object::DontDestroyOnLoad(canvas_.Get());
  }
  // Shutdown replaces alive_ and destruction drops it; either way this weak pointer expires and
  // the callback returns before touching the module.
  std::weak_ptr<bool> alive = alive_;
  UIAssets::Loader().LoadTemplate("UI/UIRoot", [this, alive](const engine::ObjectTemplate* root, const std::string&) {
    if (alive.expired()) return;
    OnUIRootLoaded(root);
  });
}

void UIModule::OnUIRootLoaded(const engine::ObjectTemplate* root) {
  engine::Transform* parent = canvas_ ? &canvas_->transform() : nullptr;
  engine::GameObject* go = root ? root->Instantiate(parent) : nullptr;
  if (!go) {
    // Screens then fall back to the canvas itself; the chain goes on.
    CLog::Error("UIRoot加载失败");
  } else {
    go->SetActive(true);
    go->transform().SetLocalScale({1, 1, 1});
    uiRoot_ = dynamic_cast<engine::RectTransform*>(&go->transform());
    Stretch(uiRoot_.Get());
    auto* scaler = canvas_ ? canvas_->GetComponent<engine::CanvasScaler>() : nullptr;
    auto* canvasRect = canvas_ ? dynamic_cast<engine::RectTransform*>(&canvas_->transform()) : nullptr;
    // The canvas takes the scaler's match (set by the canvas fitting) at its next fit: fit it now.
    engine::Canvas::ForceUpdateCanvases();
    if (uiRoot_ && AppSetting::IsPortrait && scaler && scaler->matchWidthOrHeight == 1.0f &&
        AppSetting::isHeightCtrWidthFixedWidth && canvasRect) {
      float width = canvasRect->rect().width;
      if (width > 720) {
        // A canvas 900 units wide gives an inset of 90 on each side, which leaves a root 720 wide
        // in the middle; at 720 or less the root stays stretched.
        float inset = (width - 720) * 0.5f;
        uiRoot_->SetOffsetMin({inset, uiRoot_->offsetMin().y});
        uiRoot_->SetOffsetMax({-inset, uiRoot_->offsetMax().y});
      }
    }
  }
  Complete();
}

void UIModule::Shutdown() {
  for (auto& [name, ui] : uiList_) ui->Dispose();
  uiList_.clear();
  uiNodeCache_.clear();
  SetInitialized(false);
  alive_ = std::make_shared<bool>(true);
  if (canvas_) engine::Object::Destroy(canvas_.Get());
}

engine::GameObject* UIModule::Loading() {
  // Looked up on first use, and again if the object found earlier has been destroyed; the result
  // is null until the root exists.
  if (!loading_ && uiRoot_)
    if (engine::Transform* t = uiRoot_->Find("Loading")) loading_ = &t->gameObject();
  return loading_.Get();
}

std::shared_ptr<BaseUI> UIModule::ShowScreen(const std::string& fullName,
                                             const std::function<std::shared_ptr<BaseUI>()>& make, ArgList args) {
  std::string key(TypeName::Simple(fullName));
  // A screen that is already open is returned as it is, and the new args are not passed to it.
  if (auto open = GetUI(key)) return open;
  std::shared_ptr<BaseUI> ui;
  try {
    ui = make();
    if (!ui) return nullptr;
    ui->SetFullName(fullName);
    // Listed before Open, so code that runs inside Open can already find the screen by name. If
    // Open throws, the entry stays and the screen is still returned; if make throws, nothing was
    // listed and the result is null.
    uiList_.emplace_back(key, ui);
    ui->Open(args);
  } catch (const std::exception& e) {
    CLog::Error(std::string(e.what()));
  }
  return ui;
}

std::shared_ptr<BaseUI> UIModule::Open(const std::string& nameSpace, const std::string& className, ArgList args) {
  std::string full = nameSpace.empty() ? className : nameSpace + "." + className;
  const UIScreenRegistry::Factory* make = UIScreenRegistry::Find(full);
  if (!make) {
    CLog::Error("未找到UI类型:" + full);
    return nullptr;
  }
  return ShowScreen(full, *make, std::move(args));
}

std::shared_ptr<BaseUI> UIModule::GetUI(const std::string& name) const {
  for (auto& [key, ui] : uiList_)
    if (key == name) return ui;
  return nullptr;
}

void UIModule::CloseForName(const std::string& name) {
  auto it = std::find_if(uiList_.begin(), uiList_.end(), [&](const auto& e) { return e.first == name; });
  if (it == uiList_.end()) return;
  // This copy keeps the screen alive once its entry is erased. Erasing before the close routine
  // starts lets the same name be opened again while the old screen is still closing.
  std::shared_ptr<BaseUI> ui = it->second;
  uiList_.erase(it);
  UpdateManager::StartRoutine(BaseUI::CloseAsync(ui));
}

void UIModule::CloseAll() {
  // The loop walks a copy, so a close that changes uiList_ cannot invalidate its iterators, and it
  // runs backwards so that the screen opened last is closed first.
  auto list = uiList_;
  for (auto it = list.rbegin(); it != list.rend(); ++it) UpdateManager::StartRoutine(BaseUI::CloseAsync(it->second));
  uiList_.clear();
  OpenUIStack.clear();
}

void UIModule::CloseAllNow() {
  auto list = uiList_;
  for (auto it = list.rbegin(); it != list.rend(); ++it) it->second->CloseImmediately();
  uiList_.clear();
  OpenUIStack.clear();
}

void UIModule::CloseAllExcept(const std::string& name) {
  // Names are gathered first because CloseForName erases from uiList_, which would invalidate the
  // iterators of a loop over it. OpenUIStack is left as it is.
  std::vector<std::string> names;
  for (auto it = uiList_.rbegin(); it != uiList_.rend(); ++it)
    if (it->first != name) names.push_back(it->first);
  for (auto& n : names) CloseForName(n);
}

void UIModule::RefreshLang() {
  if (!canvas_) return;
  auto all = canvas_->GetComponentsInChildren<engine::Component>(true);
  for (auto it = all.rbegin(); it != all.rend(); ++it)
    if (auto* lang = dynamic_cast<IUILang*>(*it)) lang->Refresh();
}

// Gives the highest windowNum, not a count: windows numbered 1 and 3 give 3. Screens without a
// game object are skipped, and with no window the result is 0.
int UIModule::GetWindowNum() const {
  int n = 0;
  for (auto& [key, ui] : uiList_)
    if (ui->UINode == EUINode::UIWindow && ui->gameObject()) n = std::max(n, ui->windowNum);
  return n;
}

void UIModule::ShowLoadFailure(const std::string& line) {
  engine::Transform* parent = uiRoot_ ? static_cast<engine::Transform*>(uiRoot_.Get())
                                      : canvas_ ? &canvas_->transform() : nullptr;
  if (!parent) return;
  engine::Text* text = notice_ ? notice_->GetComponent<engine::Text>() : nullptr;
  if (!text) {
    auto* go = engine::GameObject::CreateWith<engine::RectTransform>("LoadFailureNotice", parent);
    auto* rt = static_cast<engine::RectTransform*>(&go->transform());
    rt->SetAnchors({0, 1}, {1, 1});
    rt->SetPivot({0.5f, 1});
    // The anchors span the parent's top edge, so -40 is relative to its width: a parent 720 wide
    // gives a notice 680 wide, while 240 is the full height.
    rt->SetSizeDelta({-40, 240});
    rt->SetAnchoredPosition({0, -40});
    text = go->AddComponent<engine::Text>();
    text->SetFontSize(30);
    text->SetColor(engine::Color(1, 0.3f, 0.3f, 1));
    text->SetAlignment(engine::TextAnchor::UpperCenter);
    notice_ = go;
  }
  // Drawn last, over the screens.
  notice_->transform().SetAsLastSibling();
  const std::string& old = text->text();
  if (old.find(line) == std::string::npos) text->SetText(old.empty() ? line : old + "\n" + line);
}

engine::Transform* UIModule::_GetUINode(const std::string& name) {
  if (auto it = uiNodeCache_.find(name); it != uiNodeCache_.end() && it->second) return it->second.Get();
  engine::Transform* node = nullptr;
  if (uiRoot_) {
    for (int i = 0; i < uiRoot_->childCount(); ++i) {
      engine::Transform* c = uiRoot_->GetChild(i);
      if (c->gameObject().Name() == name) {
        node = c;
        break;
      }
    }
  }
  if (!node) {
    CLog::Error("未找到UI节点:" + name);
    node = canvas_ ? &canvas_->transform() : nullptr;
  }
  // The canvas fallback is cached too, so an unknown name logs its error once for as long as the
  // canvas lives. An entry whose node was destroyed is searched for again.
  uiNodeCache_[name] = node;
  return node;
}

// Runs done only when a layout was created and still exists two frames later. After a failed load
// it is not called, so a caller cannot take it as the sign that loading has ended.
void UIModule::LoadUI(const std::string& uiPath, const std::string& uiNode, LoadComplete done) {
  std::weak_ptr<bool> alive = alive_;
  UIAssets::Loader().LoadTemplate(
      "UI/" + uiPath, [this, alive, uiPath, uiNode, done = std::move(done)](const engine::ObjectTemplate* tpl,
                                                                             const std::string& info) {
        if (alive.expired()) return;
        if (!tpl) {
          // The screen stays loading; closing it still works.
          CLog::Error("界面加载失败:UI/" + uiPath);
          ShowLoadFailure("界面加载失败:UI/" + uiPath);
          return;
        }
        CLog::AssetBundlesLog("LoadPrefab" + uiPath + "完成[" + info + "]");
        engine::Transform* parent = _GetUINode(uiNode);
        engine::GameObject* go = nullptr;
        {
          engine::ConstructionScope scope;  // nothing wakes before it is deactivated
          go = tpl->Instantiate(parent);
          if (go) go->SetActive(false);
        }
        if (!go) return;
        Stretch(dynamic_cast<engine::RectTransform*>(&go->transform()));
        UpdateManager::StartRoutine(DelayTwoFrames(done, engine::Ref<engine::GameObject>(go), info));
      });
}

// The parameters are taken by value because the coroutine outlives the call that started it;
// references could dangle after the wait.
engine::Routine UIModule::DelayTwoFrames(LoadComplete done, engine::Ref<engine::GameObject> go, std::string info) {
  co_await engine::WaitFrames(2);
  if (go && done) done(go.Get(), info);
}

engine::Routine UIModule::UIAnim(engine::Ref<engine::GameObject> target, EUIAnim anim) {
  float time = anim == EUIAnim::FadeOut ? 0.35f : anim == EUIAnim::ScaleOut ? 0.2f : UIScaleInTime;
  co_await UIUtils::ObjectAnim(std::move(target), anim, time);
}

}  // namespace GameFramework
