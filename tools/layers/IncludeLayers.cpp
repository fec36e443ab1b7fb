/*
 * Finds #include lines that go against a CMake project's layers: to a library listed later, to one
 * that is not linked, or to a higher floor of the same library. CheckProject starts from the
 * project root and reads the library order, then the floors and links of each library, then the
 * list of allowed exceptions. It hands these to CheckTree, which scans the sources and returns one
 * text for each problem; an empty result means none was found. The readers return an empty
 * optional on failure, with the reason in error, and CheckProject then returns that reason alone.
 */
#include "tools/layers/IncludeLayers.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <utility>

namespace layers {

namespace fs = std::filesystem;

namespace {

// An empty file gives an empty string and one that cannot be opened gives nullopt, so callers can
// tell the two apart.
std::optional<std::string> ReadText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Cuts each line at its first '#', so a parenthesis or a name in a comment cannot be taken for
// part of a call. The line breaks stay, which keeps ReadAllowList's line numbers true to the file.
std::string StripComments(const std::string& text) {
  std::string out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    out += line;
    out += '\n';
  }
  return out;
}

// The extension is compared with its dot and in exact case: "A.h" counts, "A.H" does not.
bool IsSource(const fs::path& p) {
  static const std::set<std::string> kExt = {".h", ".hpp", ".cpp", ".cc", ".inl"};
  return kExt.count(p.extension().string()) > 0;
}

// The index of the listed folder that holds path (the longest match), or -1.
int OwnerOf(const std::string& path, const std::vector<std::string>& folders) {
  int best = -1;
  for (std::size_t i = 0; i < folders.size(); ++i) {
    const std::string& f = folders[i];
    // The slash test keeps "engine/ui" from owning "engine/uikit/A.h"; the size test comes first
    // so that the index is in range.
    const bool inside = path.size() > f.size() && path.compare(0, f.size(), f) == 0 && path[f.size()] == '/';
    // With both "tools" and "tools/layers" listed, "tools/layers/A.h" belongs to the second.
    if (inside && (best < 0 || f.size() > folders[best].size())) best = static_cast<int>(i);
  }
  return best;
}

// The room of a file inside its library: the first sub-folder below the
// library's folder, or "." for a file directly in it.
std::string RoomOf(const std::string& path, const std::string& library) {
  // Needs a path that OwnerOf has matched to this library. In "engine", "engine/core/Time.h" is in
  // room "core" and "engine/Main.h" in ".".
  const std::string rest = path.substr(library.size() + 1);
  auto slash = rest.find('/');
  return slash == std::string::npos ? std::string(".") : rest.substr(0, slash);
}

// The floor that holds the room, or -1.
int FloorOf(const Library& lib, const std::string& room) {
  // Floors are listed from the bottom up, so a greater index is a higher floor.
  for (std::size_t i = 0; i < lib.floors.size(); ++i) {
    if (std::find(lib.floors[i].begin(), lib.floors[i].end(), room) != lib.floors[i].end()) return static_cast<int>(i);
  }
  return -1;
}

// The words of every call that starts at `opener`, up to its closing
// parenthesis, in the order they appear.
std::vector<std::vector<std::string>> AllCalls(const std::string& body, std::string_view opener) {
  std::vector<std::vector<std::string>> out;
  for (auto at = body.find(opener); at != std::string::npos; at = body.find(opener, at + opener.size())) {
    // Only a call, not the tail of a longer name ("my_tolvane_library(").
    auto word = [&](std::size_t i) {
      // The cast matters: isalnum is undefined for a negative char, which a non-ASCII byte can be.
      return i < body.size() && (std::isalnum(static_cast<unsigned char>(body[i])) || body[i] == '_');
    };
    // The second half is for openers that end in a name: "set(SRC" must not match "set(SRCS ...".
    // After an opener ending in '(' a word may follow directly.
    if ((at > 0 && word(at - 1)) || (opener.back() != '(' && word(at + opener.size()))) continue;
    auto end = body.find(')', at);
    if (end == std::string::npos) break;
    std::istringstream words(body.substr(at + opener.size(), end - at - opener.size()));
    std::vector<std::string> call;
    for (std::string w; words >> w;) call.push_back(w);
    out.push_back(std::move(call));
  }
  return out;
}

int IndexOf(const std::vector<std::string>& list, const std::string& name) {
  auto it = std::find(list.begin(), list.end(), name);
  return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

// Resolves ".." by text alone, so "a/../b/X.h" becomes "b/X.h", and writes '/' on every platform,
// as OwnerOf and RoomOf need. The root must be normalised already.
std::string Rel(const fs::path& p, const fs::path& root) { return p.lexically_normal().lexically_relative(root).generic_string(); }

}  // namespace

// Returns the words of the first list that begins with opener, up to its closing parenthesis. The
// error pointer may be null.
std::optional<std::vector<std::string>> ReadCMakeList(const fs::path& file, std::string_view opener,
                                                      std::string* error) {
  auto fail = [&](const std::string& why) -> std::optional<std::vector<std::string>> {
    if (error) *error = file.generic_string() + ": " + why;
    return std::nullopt;
  };
  auto text = ReadText(file);
  if (!text) return fail("cannot be read");
  const std::string body = StripComments(*text);
  auto at = body.find(opener);
  if (at == std::string::npos) return fail("no list starting with " + std::string(opener));
  auto end = body.find(')', at);
  if (end == std::string::npos) return fail("the list starting with " + std::string(opener) + " is not closed");
  std::istringstream words(body.substr(at + opener.size(), end - at - opener.size()));
  std::vector<std::string> out;
  for (std::string w; words >> w;) out.push_back(w);
  // An empty list counts as a failure; otherwise CheckProject would check no folder at all and
  // report no problem.
  if (out.empty()) return fail("the list starting with " + std::string(opener) + " is empty");
  return out;
}

std::optional<std::vector<AllowedInclude>> ReadAllowList(const fs::path& file, std::string* error) {
  auto text = ReadText(file);
  if (!text) {
    if (error) *error = file.generic_string() + ": cannot be read";
    return std::nullopt;
  }
  std::vector<AllowedInclude> out;
  std::istringstream in(StripComments(*text));
  int n = 0;
  for (std::string line; std::getline(in, line);) {
    // Counts blank and comment lines too, so the number in a message is the one an editor shows.
    ++n;
    std::istringstream words(line);
    std::string from, arrow, to, extra;
    if (!(words >> from)) continue;
    // Exactly three words are accepted; the first bad line ends the reading with nothing returned.
    if (!(words >> arrow >> to) || arrow != "->" || (words >> extra)) {
      if (error) *error = file.generic_string() + ":" + std::to_string(n) + ": not \"File.cpp -> Header.h\"";
      return std::nullopt;
    }
    // CheckTree compares both as plain text: the file as its path from the root, the header
    // exactly as the include line writes it.
    out.push_back({from, to});
  }
  return out;
}

// The libraries must come lowest first: a library's place in the order is its height, and the same
// index is used for folders, reach, mine and theirs.
std::vector<std::string> CheckTree(const fs::path& root, const LayerOrder& order,
                                   const std::vector<AllowedInclude>& allowed) {
  static const std::regex kInclude(R"re(^\s*#\s*include\s*(?:"([^"]+)"|<([^>]+)>))re");
  const fs::path base = root.lexically_normal();
  std::vector<std::string> problems;
  // Marks the entries that excused an include, so that the ones left over can be reported at the
  // end.
  std::vector<bool> used(allowed.size(), false);
  std::vector<std::string> folders;
  for (const auto& lib : order.libraries) folders.push_back(lib.folder);

  // What each library reaches through its links, itself included.
  std::vector<std::set<int>> reach(order.libraries.size());
  for (std::size_t i = 0; i < order.libraries.size(); ++i) {
    std::vector<int> todo = {static_cast<int>(i)};
    while (!todo.empty()) {
      const int at = todo.back();
      todo.pop_back();
      // A library already in the set is not followed again, which ends the walk when links form a
      // circle. If A links B and B links C, A reaches A, B and C.
      if (!reach[i].insert(at).second || !order.libraries[at].links) continue;
      for (const auto& l : *order.libraries[at].links) {
        if (int j = IndexOf(folders, l); j >= 0) todo.push_back(j);
      }
    }
  }

  std::vector<std::string> files;
  for (const auto& lib : folders) {
    std::error_code ec;
    if (!fs::is_directory(base / lib, ec)) continue;
    for (auto it = fs::recursive_directory_iterator(base / lib, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
      if (it->is_regular_file() && IsSource(it->path())) files.push_back(Rel(it->path(), base));
    }
  }
  // Gives the problems a steady order. A library folder inside another is walked twice, and unique
  // removes the doubles only when they are neighbours.
  std::sort(files.begin(), files.end());
  files.erase(std::unique(files.begin(), files.end()), files.end());

  std::set<std::string> unknownRooms;
  for (const auto& file : files) {
    // The result is used as an index unchecked, so the folders must be written as plain paths from
    // the root that match the files found below them.
    const int mine = OwnerOf(file, folders);
    const Library& lib = order.libraries[mine];
    const std::string room = RoomOf(file, lib.folder);
    const int myFloor = lib.floors.empty() ? -1 : FloorOf(lib, room);
    // The insert reports an unknown room once, however many files it holds.
    if (!lib.floors.empty() && myFloor < 0 && unknownRooms.insert(lib.folder + "/" + room).second) {
      problems.push_back(room == "." ? file + ": a file beside the " + lib.folder + "'s floors, which no floor \".\" holds"
                                     : lib.folder + "/" + room + ": a folder the " + lib.folder +
                                           "'s floor order does not name");
    }
    std::ifstream in(base / file);
    int n = 0;
    for (std::string line; std::getline(in, line);) {
      ++n;
      std::smatch m;
      if (!std::regex_search(line, m, kInclude)) continue;
      // "…" resolves next to the file first, then from the root; <…> counts
      // only when it names a file of the tree (the root is an include path).
      const bool quoted = m[1].matched;
      const std::string written = quoted ? m[1].str() : m[2].str();
      std::string target = written;
      std::error_code ec;
      if (quoted) {
        const fs::path local = (base / file).parent_path() / written;
        // A file beside the including one wins: "Helper.h" in tools/layers becomes
        // "tools/layers/Helper.h" if that exists. Otherwise the name is taken as a path from the
        // root.
        if (fs::exists(local, ec)) target = Rel(local, base);
      } else if (!fs::exists(base / written, ec)) {
        continue;
      }

      std::string why;
      // -1 for a target outside the listed libraries, which passes the three tests below.
      const int theirs = OwnerOf(target, folders);
      // An include gets one reason at most, the upward step before the missing link. A library's
      // own headers pass both tests, since reach holds the library itself.
      if (theirs > mine) {
        why = "library " + lib.folder + " stands below " + folders[theirs];
      } else if (theirs >= 0 && lib.links && !reach[mine].count(theirs)) {
        why = "library " + lib.folder + " does not link " + folders[theirs];
      } else if (myFloor >= 0 && theirs == mine) {
        const std::string theirRoom = RoomOf(target, lib.folder);
        const int theirFloor = FloorOf(lib, theirRoom);
        // With floors "core" and "ui,render", core including ui is 1 > 0 and is reported; ui
        // including core or render is not. A target room on no floor is -1 and passes here.
        if (theirFloor > myFloor) why = lib.folder + " floor " + room + " stands below " + theirRoom;
      }
      if (why.empty()) continue;
      bool ok = false;
      // Runs through the whole list without stopping, so an entry that stands there twice is
      // marked as used both times.
      for (std::size_t i = 0; i < allowed.size(); ++i) {
        if (allowed[i].file == file && allowed[i].include == written) ok = used[i] = true;
      }
      if (!ok) problems.push_back(file + ":" + std::to_string(n) + ": includes " + written + ": " + why);
    }
  }
  for (std::size_t i = 0; i < allowed.size(); ++i) {
    if (!used[i]) {
      problems.push_back(allowed[i].file + ": the allowed upward include of " + allowed[i].include +
                         " is gone; drop it from the allow-list");
    }
  }
  return problems;
}

namespace {

std::optional<Library> ReadLibrary(const fs::path& root, const std::string& folder,
                                   const std::map<std::string, std::string>& targetFolders, std::string* error) {
  // Links start as nullopt, which switches the link test off for a folder without a
  // tolvane_library call. An empty list is different: that library may include no other.
  Library lib{folder, {}, std::nullopt};
  const fs::path file = root / folder / "CMakeLists.txt";
  auto text = ReadText(file);
  if (!text) {
    if (error) *error = file.generic_string() + ": cannot be read";
    return std::nullopt;
  }
  const std::string body = StripComments(*text);
  const auto floorCalls = AllCalls(body, "tolvane_floors(");
  if (floorCalls.size() > 1) {
    if (error) *error = file.generic_string() + ": more than one tolvane_floors(";
    return std::nullopt;
  }
  if (!floorCalls.empty()) {
    const auto& call = floorCalls[0];
    // The floors start at the call's second word, one word a floor with its rooms split at commas:
    // "core ui,render" gives floor 0 with core and floor 1 with ui and render.
    for (std::size_t i = 1; i < call.size(); ++i) {
      std::vector<std::string> rooms;
      std::istringstream parts(call[i]);
      for (std::string r; std::getline(parts, r, ',');) {
        if (!r.empty()) rooms.push_back(r);
      }
      lib.floors.push_back(std::move(rooms));
    }
    if (lib.floors.empty()) {
      if (error) *error = file.generic_string() + ": tolvane_floors( names no floor";
      return std::nullopt;
    }
  } else if (!AllCalls(body, "tolvane_library(").empty()) {
    // A library with sub-folders of its own keeps them on floors.
    std::error_code ec;
    for (auto it = fs::directory_iterator(root / folder, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
      // Sub-folders with a CMakeLists.txt of their own need no floor.
      if (it->is_directory() && !fs::exists(it->path() / "CMakeLists.txt")) {
        if (error) *error = file.generic_string() + ": no list starting with tolvane_floors( for its sub-folders";
        return std::nullopt;
      }
    }
  }
  // Links: every project library named after DEPS or PRIVATE_DEPS of the
  // folder's tolvane_library calls; ${NAME} stands for a set(NAME ...) list.
  const auto libraryCalls = AllCalls(body, "tolvane_library(");
  if (!libraryCalls.empty()) {
    std::vector<std::string> links;
    for (const auto& call : libraryCalls) {
      bool deps = false;
      for (std::size_t i = 1; i < call.size(); ++i) {
        const std::string& w = call[i];
        if (w == "SOURCES" || w == "DEPS" || w == "PRIVATE_DEPS") {
          // The keywords switch collecting on and off: in "ui SOURCES a.cpp DEPS core" only core
          // is taken as a link.
          deps = w != "SOURCES";
          continue;
        }
        if (!deps) continue;
        std::vector<std::string> names = {w};
        // The shortest reference, "${A}", has four characters. From "${LIBS}" the inner LIBS is
        // cut out and looked up as "set(LIBS".
        if (w.size() > 3 && w.compare(0, 2, "${") == 0 && w.back() == '}') {
          const auto sets = AllCalls(body, "set(" + w.substr(2, w.size() - 3));
          names.clear();
          // Joins the lists of all set calls for that name in this file.
          for (const auto& set : sets) names.insert(names.end(), set.begin(), set.end());
        }
        for (const auto& name : names) {
          auto it = targetFolders.find(name);
          // Names that are no target of the project, such as system libraries, drop out here, and
          // so do links to the folder itself.
          if (it != targetFolders.end() && it->second != folder) links.push_back(it->second);
        }
      }
    }
    lib.links = std::move(links);
  }
  return lib;
}

}  // namespace

std::vector<std::string> CheckProject(const fs::path& root) {
  std::string error;
  auto folders = ReadCMakeList(root / "CMakeLists.txt", "foreach(dir", &error);
  if (!folders) return {error};
  // Which folder builds which library target.
  std::map<std::string, std::string> targetFolders;
  // A pass of its own, because a library may link a target from a folder further down the list, so
  // the map must be complete before ReadLibrary uses it.
  for (const auto& folder : *folders) {
    auto text = ReadText(root / folder / "CMakeLists.txt");
    // Skipped without a message, since ReadLibrary below fails on the same file and reports it.
    if (!text) continue;
    for (const auto& call : AllCalls(StripComments(*text), "tolvane_library(")) {
      if (!call.empty()) targetFolders[call[0]] = folder;
    }
  }
  LayerOrder order;
  for (const auto& folder : *folders) {
    auto lib = ReadLibrary(root, folder, targetFolders, &error);
    if (!lib) return {error};
    // Keeps the order of the root's foreach list, which CheckTree takes as bottom to top.
    order.libraries.push_back(std::move(*lib));
  }
  std::vector<AllowedInclude> allowed;
  const fs::path list = root / "tools" / "layers" / "AllowedUpwardIncludes.txt";
  std::error_code ec;
  // The allow-list is optional, but one that exists and cannot be read or parsed stops the check.
  if (fs::exists(list, ec)) {
    auto read = ReadAllowList(list, &error);
    if (!read) return {error};
    allowed = std::move(*read);
  }
  return CheckTree(root, order, allowed);
}

}  // namespace layers
