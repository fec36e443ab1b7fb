/*
 * Keeps one process-wide list of live seams, the names that were used while unset, and the strict
 * switch. A SeamBase joins the list in its constructor and leaves it in its destructor, so the raw
 * pointers held here do not outlive their seams. A call on an unset seam ends in ReportUnset,
 * which records the miss, logs it the first time and throws when strict.
 */
#include "framework/services/Seam.h"

#include <algorithm>
#include <iostream>

#include "engine/core/Debug.h"
#include "framework/services/TestResets.h"

namespace GameFramework {

namespace {
struct State {
  std::vector<SeamBase*> seams;
  std::vector<std::string> missed;
  bool strict = false;
};
// Built on first use, so a seam constructed during static initialisation finds it ready. That
// first use lies inside the seam's own constructor, so this state is also destroyed after a static
// seam, whose destructor still needs it.
State& S() {
  static State s = [] {
    TestResets::Add("SeamRegistry", [] { SeamRegistry::ResetAll(); });
    return State{};
  }();
  return s;
}
}  // namespace

SeamBase::SeamBase(std::string name) : name_(std::move(name)) { SeamRegistry::Add(this); }
SeamBase::~SeamBase() { SeamRegistry::Remove(this); }

void SeamBase::ReportUnset() {
  // Recorded ahead of the throw below, so Missed() names the seam in a strict process too.
  SeamRegistry::Miss(this);
  if (!logged_) {
    logged_ = true;
    engine::Debug::LogError("seam " + name_ + " is not installed; its stand-in answers");
  }
  if (SeamRegistry::Strict()) {
    // A test's console is off and the throw may end inside a routine or a
    // screen's start-up that only logs it: stderr names the seam whatever
    // catches it.
    std::cerr << "seam " << name_ << " is not installed (strict)\n";
    throw SeamNotInstalled(name_);
  }
}

std::vector<SeamBase*> SeamRegistry::All() { return S().seams; }

std::vector<std::string> SeamRegistry::Unset() {
  std::vector<std::string> out;
  for (auto* s : S().seams)
    if (!s->IsInstalled()) out.push_back(s->Name());
  return out;
}

std::vector<std::string> SeamRegistry::Missed() { return S().missed; }
void SeamRegistry::SetStrict(bool strict) { S().strict = strict; }
bool SeamRegistry::Strict() { return S().strict; }

// The seams stay listed and the strict switch keeps its value; clearing logged_ lets the next
// unset use log again.
void SeamRegistry::ResetAll() {
  for (auto* s : S().seams) {
    s->Uninstall();
    s->logged_ = false;
  }
  S().missed.clear();
}

void SeamRegistry::Add(SeamBase* s) { S().seams.push_back(s); }
void SeamRegistry::Remove(SeamBase* s) {
  auto& v = S().seams;
  v.erase(std::remove(v.begin(), v.end(), s), v.end());
}
void SeamRegistry::Miss(SeamBase* s) {
  auto& m = S().missed;
  if (std::find(m.begin(), m.end(), s->Name()) == m.end()) m.push_back(s->Name());
}

}  // namespace GameFramework
