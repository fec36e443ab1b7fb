#pragma once
// The real game in this process, for a test that looks at it frame by frame
// and taps it itself (the playthrough driver has its own player): pictures
// are real pixels offscreen where SDL is built in, headless otherwise.
// The game's singletons live for the whole process: run it in a child (RunInChild).

#include <functional>
#include <string>

namespace e2e {

// Starts the game on a data folder and steps it until look(frame) returns
// false, or the game ends by itself ("stop the game ended" is then appended
// to notesFile); a few frames more write a screenshot asked for last. 0.
int RunGameInProcess(const std::string& dataDir, const std::string& notesFile,
                     const std::function<bool(int frame)>& look, int flow = 0);

}  // namespace e2e
