/*
 * Feeds synthetic, queued and scripted input to the engine and checks what a game reads back,
 * frame by frame. Events wait in a queue until an engine step takes them in, so the frame tests
 * queue first, step, then assert. Input state is reached through static calls and is reset around
 * the tests. A capturing layer can hide pointer input from the game while still seeing it itself.
 * Scripts and recordings share one text form, which must survive parsing, writing and replaying.
 */
#include <gtest/gtest.h>

#include "engine/host/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"

namespace {

using engine::Input;
using engine::KeyCode;
using engine::TouchPhase;

class InputTest : public ::testing::Test {
 protected:
  // The static input state outlives the fixture object, and TearDown runs even when a failed
  // ASSERT leaves a test body early.
  void SetUp() override { engine::ResetForTests(); }
  void TearDown() override { engine::ResetForTests(); }
  // Down, up and wheel readings hold for one such step, so an extra or missing call shifts the
  // expectations after it.
  void Frame() { engine::Engine::Step(1.0 / 60.0); }
};

TEST_F(InputTest, TapIsADownFrameThenAnUpFrameAndTheMouseIsTouchZero) {
  // Tap queues the press and the release together. They are spread over two steps, so a game that
  // polls once a frame sees both edges.
  Input::Synthetic().Tap(100, 200);
  Frame();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Mouse0));
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_EQ(Input::GetTouch(0).position, (engine::Vector2{100, 200}));
  Frame();
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  // The ended touch stays listed for one frame so that its Ended phase can be read.
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  Frame();
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_FALSE(Input::GetMouseButtonUp(0));
  EXPECT_EQ(Input::mousePosition(), (engine::Vector3{100, 200, 0}));
}

TEST_F(InputTest, DragMovesTouchZeroWithDelta) {
  Input::Synthetic().Press(10, 10);
  Frame();
  Input::Synthetic().Move(15, 30);
  Frame();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  // The delta is taken against the last frame: (15, 30) less (10, 10) is (5, 20).
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, (engine::Vector2{5, 20}));
  Frame();
  // A held touch without a new event turns Stationary, and rawPosition keeps the point of the
  // press.
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
  EXPECT_EQ(Input::GetTouch(0).rawPosition, (engine::Vector2{10, 10}));
}

TEST_F(InputTest, DownAndUpQueuedInOneFrameAreSeenInTwo) {
  engine::InputEvent down{engine::InputEvent::Type::KeyDown, {}, 0, KeyCode::Escape};
  engine::InputEvent up{engine::InputEvent::Type::KeyUp, {}, 0, KeyCode::Escape};
  Input::QueueEvent(down);
  Input::QueueEvent(up);
  // These come behind the waiting key release, yet the mouse press is seen in the first frame. A
  // release held over to the next frame must not hold back events of other buttons.
  Input::QueueEvent({engine::InputEvent::Type::MouseDown, {1, 1}, 0, KeyCode::None});
  Input::QueueEvent({engine::InputEvent::Type::MouseUp, {1, 1}, 0, KeyCode::None});
  Frame();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
  EXPECT_TRUE(Input::GetKeyDown("escape"));
  EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  Frame();
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
  EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::GetKey("no such key"));
}

TEST_F(InputTest, RealTouchesHideTheMouseTouchAndWheelLastsOneFrame) {
  Input::Synthetic().Press(5, 5).TouchDown(3, 50, 60).TouchDown(4, 70, 80).Wheel(0, -2);
  Frame();
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
  EXPECT_EQ(Input::GetTouch(1).position, (engine::Vector2{70, 80}));
  EXPECT_EQ(Input::mouseScrollDelta(), (engine::Vector2{0, -2}));
  Input::Synthetic().TouchUp(3, 50, 60).TouchUp(4, 70, 80);
  Frame();
  // Ended fingers still count as touches here, so the mouse touch returns only a frame later.
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_EQ(Input::mouseScrollDelta(), (engine::Vector2{0, 0}));
  Frame();
  ASSERT_EQ(Input::touchCount(), 1);  // the still-held mouse again
  EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
  EXPECT_EQ(Input::GetTouch(-1).fingerId, 0);  // out of range: an empty touch
}

// A layer over the game takes a press that began over it, with its drag and
// release, and the wheel turned over it; everything else reaches the game.
TEST_F(InputTest, APressOverTheCapturingLayerIsItsUntilReleasedAndTheGameSeesNone) {
  // The callback gets the pointer position and returns true where the layer lies: here x = 50 is
  // over it and x = 200 is beside it.
  Input::SetPointerCapture([](engine::Vector2 p) { return p.x < 100; });
  // Covers each route by which a press could leak, including the mouse button read as a key.
  auto gameSeesNothing = [] {
    return !Input::GetMouseButton(0) && !Input::GetMouseButtonDown(0) && !Input::GetMouseButtonUp(0) &&
           !Input::GetKey(KeyCode::Mouse0) && !Input::anyKey() && Input::touchCount() == 0 &&
           Input::mouseScrollDelta() == engine::Vector2{0, 0};
  };
  Input::Synthetic().Press(50, 50);
  Frame();
  EXPECT_TRUE(Input::pointerCaptured());
  EXPECT_TRUE(gameSeesNothing());
  EXPECT_TRUE(Input::Uncaptured().down[0]) << "the layer still sees its press";
  ASSERT_EQ(Input::Uncaptured().touches.size(), 1u);
  // Dragged out of the layer, the press stays the layer's until its release.
  Input::Synthetic().Move(300, 60).Wheel(0, 3);
  Frame();
  // The wheel was turned at x = 300, outside the layer, but during a captured press it goes where
  // the press goes.
  EXPECT_TRUE(gameSeesNothing());
  EXPECT_EQ(Input::Uncaptured().position, (engine::Vector2{300, 60}));
  EXPECT_EQ(Input::Uncaptured().wheel, (engine::Vector2{0, 3}));
  Input::Synthetic().Release(300, 60);
  Frame();
  EXPECT_TRUE(gameSeesNothing());
  EXPECT_TRUE(Input::Uncaptured().up[0]);
  // Capture lasts through the frame that shows the release, so the game gets no up without a down.
  Frame();
  EXPECT_FALSE(Input::pointerCaptured());
  // Beside the layer: the game's press; the wheel over the layer is the layer's.
  Input::Synthetic().Press(200, 50);
  Frame();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_EQ(Input::touchCount(), 1);
  Input::Synthetic().Release(200, 50);
  Frame();
  // With no button held, the wheel goes by the position alone: x = 20 is the layer's, x = 220 the
  // game's.
  Input::Synthetic().Move(20, 20).Wheel(0, 1);
  Frame();
  EXPECT_EQ(Input::mouseScrollDelta(), (engine::Vector2{0, 0}));
  Input::Synthetic().Move(220, 20).Wheel(0, 1);
  Frame();
  EXPECT_EQ(Input::mouseScrollDelta(), (engine::Vector2{0, 1}));
  // A finger that lands on the layer is its too.
  Input::Synthetic().TouchDown(2, 10, 10);
  Frame();
  EXPECT_EQ(Input::touchCount(), 0);
  // Removing the callback takes effect without another step.
  Input::SetPointerCapture(nullptr);
  EXPECT_EQ(Input::touchCount(), 1) << "no layer: nothing is taken";
}

TEST_F(InputTest, ScriptParsesShorthandsAndSkipsBadLines) {
  // A line is a frame, a verb and its arguments. A tap or key spans two frames: "1 tap 10 20"
  // presses in 1 and releases in 2. From "x tap" to "7 press 1 2 9" a line fails on its frame,
  // verb, argument count, key name or last argument. At frame 100000000 a plain release is kept,
  // but tap and key, whose second half would fall a frame later, are dropped whole.
  const char* text =
      "# demo\n"
      "1 tap 10 20\n"
      "\n"
      "3 key escape   # back\n"
      "4 press 1.5 2 1\n"
      "4 wheel 0 1\n"
      "5 touchdown 2 3 4\n"
      "6 keydown page_up\n"
      "x tap 1 2\n"
      "0 tap 1 2\n"
      "7 fly 1 2\n"
      "7 tap 1\n"
      "7 keydown nokey\n"
      "7 press 1 2 9\n"
      "8 quit\n"
      "100000000 tap 1 2\n"
      "100000000 key escape\n"
      "100000000 release 1 2\n";
  auto events = engine::InputScript::Parse(text);
  std::string got;
  for (auto& e : events) got += engine::InputScript::FormatLine(e) + ";";
  // The key read as "page_up" is written as "page up", so the parser has to accept a key name with
  // a blank as well.
  EXPECT_EQ(got,
            "1 press 10 20;2 release 10 20;3 keydown escape;4 keyup escape;4 press 1.5 2 1;4 wheel 0 1;"
            "5 touchdown 2 3 4;6 keydown page up;8 quit;100000000 release 1 2;");
  // The written form reads back to the same events.
  auto again = engine::InputScript::Parse(engine::InputScript::Format(events));
  // The loop below indexes both lists by one size, so a mismatch has to stop the test here.
  ASSERT_EQ(again.size(), events.size());
  for (size_t i = 0; i < events.size(); ++i)
    EXPECT_EQ(engine::InputScript::FormatLine(again[i]), engine::InputScript::FormatLine(events[i]));
}

TEST_F(InputTest, ReplayingARecordingGivesTheSameEvents) {
  engine::InputRecorder recorder;
  Input::Synthetic().Tap(3, 4).KeyPress(KeyCode::Space);
  Frame();
  Frame();
  Frame();
  std::string first = recorder.Text();
  EXPECT_NE(first.find("1 press 3 4"), std::string::npos);
  EXPECT_NE(first.find("2 keyup space"), std::string::npos);

  // Frame numbers in the text count from 1 after a reset, so the replay needs a fresh count to
  // line up with the recording.
  engine::ResetForTests();
  engine::InputRecorder replayRecorder;
  engine::InputScript script(engine::InputScript::Parse(first));
  for (int f = 1; f <= 3; ++f) {
    // Feed comes before the step of the same number, which is the one that takes the events in.
    script.Feed(f);
    Frame();
  }
  EXPECT_EQ(replayRecorder.Text(), first);
  EXPECT_TRUE(script.Finished());
}

}  // namespace
