#pragma once
// The packed atlases the level layouts name their sprites by ("PublickBtn/..."),
// loaded from the build's bundles for as long as the handle lives, so a screen
// picture shows its buttons and panels as the running game does.

#include <memory>
#include <string>

namespace screentest {

class LevelArt {
 public:
  virtual ~LevelArt() = default;
  std::string missing;  // the first bundle that could not be read, empty when all were
};

std::unique_ptr<LevelArt> LoadLevelArt();

}  // namespace screentest
