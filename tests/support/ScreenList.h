#pragma once
// The screens of tests/screens/Screens.txt, as the reference test, the
// screen-sheet script and the screens benchmark run them.

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace testsupport {

struct ListedScreen {
  std::string name, frames, options, locale;
};

// "@SRC@" in the options stands for the source tree (input scripts); a screen
// without a locale speaks C.UTF-8.
inline std::vector<ListedScreen> ReadScreenList(const std::string& sourceDir) {
  std::vector<ListedScreen> out;
  std::ifstream in(sourceDir + "/tests/screens/Screens.txt");
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::stringstream ss(line);
    ListedScreen s;
    std::getline(ss, s.name, '|');
    std::getline(ss, s.frames, '|');
    std::getline(ss, s.options, '|');
    std::getline(ss, s.locale);
    if (s.locale.empty()) s.locale = "C.UTF-8";
    for (size_t at; (at = s.options.find("@SRC@")) != std::string::npos;) s.options.replace(at, 5, sourceDir);
    out.push_back(s);
  }
  return out;
}

}  // namespace testsupport
