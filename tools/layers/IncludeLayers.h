#pragma once
// Checks that code includes headers only from its own level of the build or
// from below:
// - no library includes a header of a library that stands after it in the top
//   CMakeLists.txt;
// - a library that declares its links (tolvane_library(... DEPS ...)) includes
//   only libraries those links reach, so one that links nothing includes
//   nothing outside itself;
// - inside a library that declares floors (tolvane_floors(...)), no floor
//   includes a header of a floor above it, and every sub-folder is on a floor.
// The orders and links are read from the build files themselves, so the build
// and the check cannot drift.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace layers {

// A library folder as its CMakeLists.txt declares it.
struct Library {
  std::string folder;  // from the root ("engine", "game/board/core", ...)
  // Lowest first; each floor holds one or more rooms: sub-folders, or "." for
  // the files directly in the folder. Empty: the library has no floors.
  std::vector<std::vector<std::string>> floors;
  // The folders of the libraries it links directly; empty when the folder
  // declares no tolvane_library (its links are not checked then).
  std::optional<std::vector<std::string>> links;
};

struct LayerOrder {
  std::vector<Library> libraries;  // in build order, lowest first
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

// Reads the build order from root/CMakeLists.txt ("foreach(dir"), each
// library's floors and links from its own CMakeLists.txt, the allow-list from
// root/tools/layers/AllowedUpwardIncludes.txt (optional), and checks the tree.
std::vector<std::string> CheckProject(const std::filesystem::path& root);

}  // namespace layers
