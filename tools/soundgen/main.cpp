// Writes the game's synthesized sounds to a folder, to listen to them:
//   tolvane_soundgen --recipes content/Tolvane/Sound/Sounds.json --out <dir>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "tools/soundgen/SoundSynth.h"

// Reads flag and value in pairs, so a last flag with no value is ignored. Exit code 2 means a
// missing argument, 1 an unusable list or at least one failed recipe, 0 otherwise.
int main(int argc, char** argv) {
  std::string recipes, out;
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string a = argv[i];
    if (a == "--recipes") recipes = argv[i + 1];
    else if (a == "--out") out = argv[i + 1];
  }
  if (recipes.empty() || out.empty()) {
    std::cerr << "usage: tolvane_soundgen --recipes <Sounds.json> --out <dir>\n";
    return 2;
  }
  std::ifstream in(recipes);
  // With exceptions turned off, bad JSON or a file that can't be opened comes back as a discarded
  // value and ends in the message below.
  auto j = nlohmann::json::parse(in, nullptr, false);
  if (j.is_discarded() || !j.contains("sounds")) {
    std::cerr << "soundgen: " << recipes << ": not a recipe list\n";
    return 1;
  }
  int failed = 0;
  for (auto& [path, recipe] : j["sounds"].items()) {
    std::vector<std::uint8_t> bytes;
    std::string why;
    if (!soundgen::MakeSoundFile(path, recipe, bytes, why)) {
      std::cerr << "soundgen: " << path << ": " << why << "\n";
      // A bad recipe is counted and skipped, so the rest are still written.
      ++failed;
      continue;
    }
    auto target = std::filesystem::path(out) / path;
    std::filesystem::create_directories(target.parent_path());
    std::ofstream(target, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    std::cout << target.string() << "\n";
  }
  return failed ? 1 : 0;
}
