#pragma once
// Red-dot badges: a badge follows one or more red-dot types; each type has
// one trigger deciding whether its dot is due; NotifyAll redraws only the
// badges whose state changed. Trigger classes are made known through
// RedDotTriggerRegistry (in place of scanning the game's classes).

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/GameFrameModule.h"

namespace GameFramework {

struct RedDotTrigger {
  std::string GameName;
  int RedDotType = 0;
};

class RedDotArgsBase {
 public:
  virtual ~RedDotArgsBase() = default;
};

class RedDotTriggerBase {
 public:
  virtual ~RedDotTriggerBase() = default;
  virtual bool ShowRedDot(const RedDotArgsBase* args) { return false; }
};

class RedDotTriggerRegistry {
 public:
  struct Entry {
    std::string fullName;
    RedDotTrigger record;
    std::function<std::unique_ptr<RedDotTriggerBase>()> make;
  };
  template <class T>
  static void Register(std::string fullName, RedDotTrigger record) {
    Add({std::move(fullName), std::move(record), [] { return std::unique_ptr<RedDotTriggerBase>(new T()); }});
  }
  static void Add(Entry e);
  static const std::vector<Entry>& All();
  static void Reset();
};

class RedDotItemBase;

class RedDotModule : public GameFrameModule {
 public:
  int Priority() const override { return 25; }
  void Init(const ArgList& args) override;
  void Start() override;
  void Update(float, float) override {}
  void Shutdown() override {}

  void NotifyAll(int redDotType, const RedDotArgsBase* args = nullptr);
  void AddRedDotItem(const std::vector<int>& types, RedDotItemBase* item);
  void RemoveRedDotItem(RedDotItemBase* item);
  bool CheckShowRedDot(const std::vector<int>& types, const RedDotArgsBase* args) const;
  bool HasTrigger(int type) const { return triggers_.count(type) != 0; }

 private:
  std::map<int, std::unique_ptr<RedDotTriggerBase>> triggers_;
  std::map<int, std::vector<engine::Ref<RedDotItemBase>>> listeners_;
};

// The badge: fills redDotTypes, registers when created, checks on its first
// frame and unregisters when destroyed.
class RedDotItemBase : public engine::Behaviour {
 public:
  std::vector<int> redDotTypes;
  bool isShowRedDot() const { return isShowRedDot_; }
  void SetShowRedDot(bool on) { isShowRedDot_ = on; }

  void Awake() override;
  void Start() override { CheckRedDot(); }
  void OnDestroy() override;
  virtual void SaveRedDotTyoes() = 0;
  virtual void RefreshRedDot(bool show) = 0;
  void CheckRedDot();

 private:
  bool isShowRedDot_ = false;
};

}  // namespace GameFramework
