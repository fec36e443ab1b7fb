#pragma once
// Named looks of a group of objects: each state lists objects and whether
// each is shown; setting a state shows and hides them accordingly.

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace GameFramework {

struct StateObject {
  engine::Ref<engine::GameObject> Target;
  bool Active = false;
};

struct State {
  std::vector<StateObject> StateObjects;
  State() = default;
  // A copy keeps the targets; every copied object starts hidden.
  static State CopyOf(const std::vector<StateObject>& objects) {
    State s;
    for (const auto& o : objects) s.StateObjects.push_back({o.Target, false});
    return s;
  }
  static State CopyOf(const State& other) { return CopyOf(other.StateObjects); }
};

struct StateDicItem {
  std::string Name;
  State state;
};

class StateComponent : public engine::Behaviour {
 public:
  // Read while absent: one item with an empty state and no name.
  std::vector<StateDicItem>& States() {
    if (states_.empty()) states_.push_back({});
    return states_;
  }
  void SetState(const std::string& name) {
    if (name.empty()) return;
    for (auto& item : States()) {
      if (item.Name != name) continue;
      current_ = name;
      for (auto& o : item.state.StateObjects)
        if (auto* go = o.Target.Get(); go && go->activeSelf() != o.Active) go->SetActive(o.Active);
      return;
    }
  }
  const std::string& GetState() const { return current_; }

 private:
  std::vector<StateDicItem> states_;
  std::string current_;
};

}  // namespace GameFramework
