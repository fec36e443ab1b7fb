#pragma once
// A seam: one typed interface that a lower library declares for what it needs
// of a subsystem above it, and that the owner installs at start-up.
//
// Nothing answers silently in the owner's place. Until the owner installs it, a
// call logs once ("seam <name> is not installed") and is served by the
// declaring library's stand-in, whose answers are the safe ones; the call is
// also recorded, and in a strict process (every test binary) it throws
// SeamNotInstalled instead, so a test that reaches an unset seam fails.
//
// Declare one seam per owning subsystem, beside the code that calls it:
//
//   // game/board/services/BoardLevelServices.h
//   class IBoardLevelServices { public: virtual ~IBoardLevelServices() = default; ... };
//   GameFramework::Seam<IBoardLevelServices>& BoardLevelServices();
//
//   // game/board/services/BoardLevelServices.cpp
//   namespace { struct Unset final : IBoardLevelServices { ...safe answers... }; }
//   GameFramework::Seam<IBoardLevelServices>& BoardLevelServices() {
//     static GameFramework::Seam<IBoardLevelServices> s("BoardLevelServices", [] { return std::make_unique<Unset>(); });
//     return s;
//   }
//
// and have the owner call BoardLevelServices().Install(...) on the start-up road.
// Touch the accessor once at static initialisation in that .cpp
// (`const bool kListed = (BoardLevelServices(), true);`) so the seam is listed
// from the program's start. docs/seams.md has the whole pattern.

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace GameFramework {

class SeamNotInstalled : public std::logic_error {
 public:
  explicit SeamNotInstalled(const std::string& name) : std::logic_error("seam " + name + " is not installed") {}
};

class SeamBase {
 public:
  explicit SeamBase(std::string name);
  virtual ~SeamBase();
  SeamBase(const SeamBase&) = delete;
  SeamBase& operator=(const SeamBase&) = delete;

  const std::string& Name() const { return name_; }
  virtual bool IsInstalled() const = 0;
  virtual void Uninstall() = 0;

 protected:
  // Called on every use of the stand-in: logs once, records, throws when strict.
  void ReportUnset();

 private:
  std::string name_;
  bool logged_ = false;
  friend class SeamRegistry;
};

// Every seam created in this process, for the start-up check and for tests.
class SeamRegistry {
 public:
  static std::vector<SeamBase*> All();
  // Names of the seams that are still not installed.
  static std::vector<std::string> Unset();
  // Names of the seams that were used while not installed, in first-use order.
  static std::vector<std::string> Missed();
  // Strict: a use of an unset seam throws SeamNotInstalled (on in test binaries).
  static void SetStrict(bool strict);
  static bool Strict();
  // Uninstalls every seam and forgets the misses (a clean start for each test).
  static void ResetAll();

 private:
  friend class SeamBase;
  static void Add(SeamBase* s);
  static void Remove(SeamBase* s);
  static void Miss(SeamBase* s);
};

template <class I>
class Seam final : public SeamBase {
 public:
  using StandIn = std::function<std::unique_ptr<I>()>;
  Seam(std::string name, StandIn standIn) : SeamBase(std::move(name)), makeStandIn_(std::move(standIn)) {}

  void Install(std::unique_ptr<I> impl) { impl_ = std::move(impl); }
  bool IsInstalled() const override { return impl_ != nullptr; }
  void Uninstall() override { impl_.reset(); }

  I& Get() {
    if (impl_) return *impl_;
    ReportUnset();
    if (!standIn_) standIn_ = makeStandIn_();
    return *standIn_;
  }
  I* operator->() { return &Get(); }

 private:
  StandIn makeStandIn_;
  std::unique_ptr<I> impl_;
  std::unique_ptr<I> standIn_;
};

}  // namespace GameFramework
