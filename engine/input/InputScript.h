#pragma once
// Input scripts: synthetic input by frame, one event a line (see
// docs/input-script.md). Read for --input, written for --record.

#include <string>
#include <vector>

#include "engine/input/InputEvent.h"

namespace engine {

struct ScriptEvent {
  int frame = 1;
  InputEvent event;
};

class InputScript {
 public:
  // Parses text; bad lines are skipped with a warning naming the line.
  static std::vector<ScriptEvent> Parse(const std::string& text);
  static std::string Format(const std::vector<ScriptEvent>& events);
  static std::string FormatLine(const ScriptEvent& e);

  // Feeds the events to the input queue as their frames come (frame numbers
  // as Time::FrameCount() counts them during the frame).
  explicit InputScript(std::vector<ScriptEvent> events);
  ~InputScript();
  InputScript(const InputScript&) = delete;
  InputScript& operator=(const InputScript&) = delete;
  // Call at the start of each frame's input phase (the player registers this).
  void Feed(int frame);
  bool Finished() const { return next_ >= events_.size(); }
  int LastFrame() const { return events_.empty() ? 0 : events_.back().frame; }

 private:
  std::vector<ScriptEvent> events_;
  size_t next_ = 0;
};

// Records every applied input event in script form.
class InputRecorder {
 public:
  InputRecorder();
  ~InputRecorder();
  InputRecorder(const InputRecorder&) = delete;
  InputRecorder& operator=(const InputRecorder&) = delete;
  const std::vector<ScriptEvent>& Events() const { return events_; }
  std::string Text() const;

 private:
  std::vector<ScriptEvent> events_;
  int listener_ = 0;
};

}  // namespace engine
