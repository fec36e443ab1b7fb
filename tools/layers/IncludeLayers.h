#pragma once
// Checks that code includes headers only from its own level of the build or
// from below: no library includes a header of a library that stands after it
// in the top CMakeLists.txt, and no engine floor (engine/<floor>/) includes a
// header of a floor above it in the engine's floor order. The orders are read
// from the build files themselves, so the build and the check cannot drift.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace layers {

struct LayerOrder {
  std::vector<std::string> libraries;     // folders, lowest first ("engine", "game/board", ...)
  std::vector<std::string> engineFloors;  // sub-folders of engine/, lowest first
};

// An upward include kept on purpose until a seam replaces it.
struct AllowedInclude {
  std::string file;     // the including file, from the root
  std::string include;  // the header as written in the #include line
};

// The words of the list that starts at `opener` ("foreach(dir", "set(NAME"),
// up to its closing parenthesis; comments are skipped. Empty with a reason
// when the file or the list is missing.
std::optional<std::vector<std::string>> ReadCMakeList(const std::filesystem::path& file, std::string_view opener,
                                                      std::string* error);

// Lines "including/File.cpp -> included/Header.h"; '#' starts a comment.
std::optional<std::vector<AllowedInclude>> ReadAllowList(const std::filesystem::path& file, std::string* error);

// Every problem as "file:line: what is wrong"; empty when the tree keeps its
// layers. Allowed includes that no longer occur are problems too, so the list
// only shrinks.
std::vector<std::string> CheckTree(const std::filesystem::path& root, const LayerOrder& order,
                                   const std::vector<AllowedInclude>& allowed);

// Reads the orders from root/CMakeLists.txt ("foreach(dir") and
// root/engine/CMakeLists.txt ("set(ENGINE_FLOORS"), the allow-list from
// root/tools/layers/AllowedUpwardIncludes.txt (optional), and checks the tree.
std::vector<std::string> CheckProject(const std::filesystem::path& root);

}  // namespace layers
