#pragma once
// What the host checks before the game starts. Each check answers empty when
// all is well, else one line naming the file or folder and the cause.

#include <string>

namespace tolvane_app {

// An input script: a readable file (a folder is refused).
std::string CheckInputFile(const std::string& path);
// A file written when the run ends (screenshot, recording): its folder exists
// and takes new files now, so a long run is not lost at its end.
std::string CheckOutputFile(const std::string& path, const std::string& what);
// The data folder: made when missing; a file in its place is refused.
std::string PrepareDataFolder(const std::string& path);
std::string CheckContentFolder(const std::string& path);
// The desktop Java layer's settings: present and a JSON object.
std::string CheckDesktopJava(const std::string& path);
// --java-answers: a readable file holding a JSON object with an "answers" object.
std::string CheckJavaAnswers(const std::string& path);

}  // namespace tolvane_app
