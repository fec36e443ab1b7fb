#pragma once
// A game logic control: one object per concern, updated every frame by the
// logic-control registry whatever its ActiveUpdate says (each control tests
// the flag itself).

namespace GameFramework {

class IControl {
 public:
  virtual ~IControl() = default;
  virtual bool ActiveUpdate() const = 0;
  virtual void SetActiveUpdate(bool on) = 0;
  virtual void OnInit() = 0;
  virtual void Updata(float elapseSeconds, float realElapseSeconds) = 0;
  virtual void OnDispose() = 0;
};

}  // namespace GameFramework
