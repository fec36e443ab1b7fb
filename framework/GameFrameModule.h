#pragma once
// Base of every framework module. A module's Init ends, at once or later, by
// calling Complete(): the initialised flag goes up and the stored completion
// callback runs. A module that never completes stops the start-up chain there.

#include <functional>
#include <string>

#include "framework/LogText.h"

namespace GameFramework {

class GameFrameModule {
 public:
  virtual ~GameFrameModule() = default;

  virtual int Priority() const { return 0; }
  virtual void Init(const ArgList& args) = 0;
  virtual void Start() = 0;
  virtual void Update(float elapseSeconds, float realElapseSeconds) = 0;
  virtual void LateUpdate() {}
  virtual void Shutdown() = 0;

  bool IsInitialized() const { return initialized_; }
  // The dotted full name of the module's registered type.
  const std::string& TypeKey() const { return typeKey_; }
  // Whether the module is in the registry's list.
  bool IsRegistered() const { return registered_; }

 protected:
  // Ends initialisation: sets the flag, then calls the completion callback.
  void Complete() {
    initialized_ = true;
    if (onInitialised_) {
      auto cb = onInitialised_;  // the callback may replace itself
      cb();
    }
  }
  void SetInitialized(bool on) { initialized_ = on; }

 private:
  friend class GameFrameEntry;
  bool initialized_ = false;
  std::function<void()> onInitialised_;
  std::string typeKey_;
  bool registered_ = false;
};

}  // namespace GameFramework
