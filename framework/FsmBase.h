#pragma once
// What every state machine answers, whatever its owner type.

#include <string>
#include <typeinfo>

namespace GameFramework {

class FsmManager;

class FsmBase {
 public:
  explicit FsmBase(std::string name) : name_(std::move(name)) {}
  virtual ~FsmBase() = default;
  FsmBase(const FsmBase&) = delete;
  FsmBase& operator=(const FsmBase&) = delete;

  const std::string& Name() const { return name_; }
  // The machine's key: the owner type's full name, then "." and the name when there is one.
  const std::string& FullName() const { return fullName_; }
  virtual const std::type_info& OwnerType() const = 0;
  virtual int FsmStateCount() const = 0;
  virtual bool IsRunning() const = 0;
  virtual bool IsDestroyed() const = 0;
  // Full class name of the current state; empty when none is current.
  virtual std::string CurrentStateName() const = 0;
  virtual float CurrentStateTime() const = 0;

 protected:
  friend class FsmManager;
  virtual void Update(float elapseSeconds, float realElapseSeconds) = 0;
  virtual void Shutdown() = 0;

 private:
  std::string name_;
  std::string fullName_;
};

}  // namespace GameFramework
