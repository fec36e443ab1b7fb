/*
 * Supplies registry tests with module types that differ only in type and priority, so the order of
 * the registry's calls can be read back as strings such as HighA.Start. The journal is one list
 * for the whole process, so a test clears it before the part it wants to compare.
 */
#pragma once
// Small modules for the registry and start-up tests: each records its calls
// into a shared journal; Init completes at once unless told to hold.

#include <string>
#include <vector>

#include "framework/GameFrameEntry.h"
#include "framework/GameFrameModule.h"

namespace fwtest {
inline std::vector<std::string>& Journal() {
  static std::vector<std::string> j;
  return j;
}
}  // namespace fwtest

namespace GameFramework::Test {

template <int P>
class Recorder : public GameFrameModule {
 public:
  int Priority() const override { return P; }
  void Init(const ArgList& args) override {
    lastArgs = args;
    fwtest::Journal().push_back(Name() + ".Init");
    if (!hold) Complete();
  }
  void Start() override { fwtest::Journal().push_back(Name() + ".Start"); }
  void Update(float e, float r) override {
    fwtest::Journal().push_back(Name() + ".Update");
    lastElapse = e;
  }
  void Shutdown() override { fwtest::Journal().push_back(Name() + ".Shutdown"); }
  void Finish() { Complete(); }
  std::string Name() const { return std::string(TypeName::Simple(TypeKey())); }

  // One flag per priority value, not per module: HighA and HighB share Recorder<50> and so share
  // this flag. While it is set, completion waits for a call to Finish.
  static inline bool hold = false;
  ArgList lastArgs;
  // Stays at -1 until the first Update, so a test can tell that no tick arrived.
  float lastElapse = -1;
};

class HighA : public Recorder<50> {};
class HighB : public Recorder<50> {};
class Higher : public Recorder<60> {};
class Low : public Recorder<5> {};
class Unregistered : public Recorder<1> {};

// Unregistered is left out, so looking it up fails with the not-found message.
inline void RegisterRecorders() {
  GameFrameEntry::RegisterModuleType<HighA>();
  GameFrameEntry::RegisterModuleType<HighB>();
  GameFrameEntry::RegisterModuleType<Higher>();
  GameFrameEntry::RegisterModuleType<Low>();
}

}  // namespace GameFramework::Test

namespace Tolvane {
class ForeignModule : public GameFramework::Test::Recorder<3> {};
}  // namespace Tolvane
