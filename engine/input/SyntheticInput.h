#pragma once
// Input made by code (tests, input scripts). Events made now apply in the
// input phase of the next frame; a Tap presses in that frame and releases in
// the one after, so both the down and the up frame are seen.

#include <vector>

#include "engine/input/InputEvent.h"

namespace engine {

class SyntheticInput {
 public:
  // Mouse (also touch 0 when there are no real touches).
  SyntheticInput& Press(float x, float y, int button = 0);
  SyntheticInput& Move(float x, float y);
  SyntheticInput& Release(float x, float y, int button = 0);
  SyntheticInput& Tap(float x, float y);
  // Real touches by finger id.
  SyntheticInput& TouchDown(int finger, float x, float y);
  SyntheticInput& TouchMove(int finger, float x, float y);
  SyntheticInput& TouchUp(int finger, float x, float y);
  SyntheticInput& KeyDown(KeyCode key);
  SyntheticInput& KeyUp(KeyCode key);
  // Down now, up a frame later.
  SyntheticInput& KeyPress(KeyCode key);
  SyntheticInput& Wheel(float dx, float dy);
  // The event goes in framesLater frames after the next one.
  SyntheticInput& Schedule(const InputEvent& e, int framesLater = 0);

  void Clear();
  bool Pending() const { return !pending_.empty(); }

 private:
  friend class Input;
  struct Scheduled {
    int delay;
    InputEvent event;
  };
  std::vector<Scheduled> pending_;
  // Moves the events due in this frame into out.
  void TakeDue(std::vector<InputEvent>& out);
};

}  // namespace engine
