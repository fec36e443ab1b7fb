#include "tools/layers/IncludeLayers.h"

#include <algorithm>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <utility>

namespace layers {

namespace fs = std::filesystem;

namespace {

std::optional<std::string> ReadText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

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

bool IsSource(const fs::path& p) {
  static const std::set<std::string> kExt = {".h", ".hpp", ".cpp", ".cc", ".inl"};
  return kExt.count(p.extension().string()) > 0;
}

// The index of the listed folder that holds path (the longest match), or -1.
int OwnerOf(const std::string& path, const std::vector<std::string>& folders) {
  int best = -1;
  for (std::size_t i = 0; i < folders.size(); ++i) {
    const std::string& f = folders[i];
    const bool inside = path.size() > f.size() && path.compare(0, f.size(), f) == 0 && path[f.size()] == '/';
    if (inside && (best < 0 || f.size() > folders[best].size())) best = static_cast<int>(i);
  }
  return best;
}

// The first folder under engine/ ("core" for "engine/core/Object.h"), or "".
std::string FloorOf(const std::string& path) {
  static const std::string kEngine = "engine/";
  if (path.compare(0, kEngine.size(), kEngine) != 0) return {};
  auto slash = path.find('/', kEngine.size());
  return slash == std::string::npos ? std::string() : path.substr(kEngine.size(), slash - kEngine.size());
}

int IndexOf(const std::vector<std::string>& list, const std::string& name) {
  auto it = std::find(list.begin(), list.end(), name);
  return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

std::string Rel(const fs::path& p, const fs::path& root) { return p.lexically_normal().lexically_relative(root).generic_string(); }

}  // namespace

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
    ++n;
    std::istringstream words(line);
    std::string from, arrow, to, extra;
    if (!(words >> from)) continue;
    if (!(words >> arrow >> to) || arrow != "->" || (words >> extra)) {
      if (error) *error = file.generic_string() + ":" + std::to_string(n) + ": not \"File.cpp -> Header.h\"";
      return std::nullopt;
    }
    out.push_back({from, to});
  }
  return out;
}

std::vector<std::string> CheckTree(const fs::path& root, const LayerOrder& order,
                                   const std::vector<AllowedInclude>& allowed) {
  static const std::regex kInclude(R"re(^\s*#\s*include\s*(?:"([^"]+)"|<([^>]+)>))re");
  const fs::path base = root.lexically_normal();
  std::vector<std::string> problems;
  std::vector<bool> used(allowed.size(), false);
  const bool checkFloors = IndexOf(order.libraries, "engine") >= 0 && !order.engineFloors.empty();

  std::vector<std::string> files;
  for (const auto& lib : order.libraries) {
    std::error_code ec;
    if (!fs::is_directory(base / lib, ec)) continue;
    for (auto it = fs::recursive_directory_iterator(base / lib, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
      if (it->is_regular_file() && IsSource(it->path())) files.push_back(Rel(it->path(), base));
    }
  }
  std::sort(files.begin(), files.end());
  files.erase(std::unique(files.begin(), files.end()), files.end());

  std::set<std::string> unknownFloors;
  for (const auto& file : files) {
    const int mine = OwnerOf(file, order.libraries);
    const std::string floor = checkFloors && order.libraries[mine] == "engine" ? FloorOf(file) : std::string();
    const int myFloor = floor.empty() ? -1 : IndexOf(order.engineFloors, floor);
    if (!floor.empty() && myFloor < 0 && unknownFloors.insert(floor).second) {
      problems.push_back("engine/" + floor + ": a folder the engine's floor order does not name");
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
        if (fs::exists(local, ec)) target = Rel(local, base);
      } else if (!fs::exists(base / written, ec)) {
        continue;
      }

      std::string why;
      const int theirs = OwnerOf(target, order.libraries);
      if (theirs > mine) {
        why = "library " + order.libraries[mine] + " stands below " + order.libraries[theirs];
      } else if (myFloor >= 0 && theirs == mine) {
        const int theirFloor = IndexOf(order.engineFloors, FloorOf(target));
        if (theirFloor > myFloor) {
          why = "engine floor " + floor + " stands below " + order.engineFloors[theirFloor];
        }
      }
      if (why.empty()) continue;
      bool ok = false;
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

std::vector<std::string> CheckProject(const fs::path& root) {
  std::string error;
  LayerOrder order;
  auto libs = ReadCMakeList(root / "CMakeLists.txt", "foreach(dir", &error);
  if (!libs) return {error};
  order.libraries = std::move(*libs);
  auto floors = ReadCMakeList(root / "engine" / "CMakeLists.txt", "set(ENGINE_FLOORS", &error);
  if (!floors) return {error};
  order.engineFloors = std::move(*floors);
  std::vector<AllowedInclude> allowed;
  const fs::path list = root / "tools" / "layers" / "AllowedUpwardIncludes.txt";
  std::error_code ec;
  if (fs::exists(list, ec)) {
    auto read = ReadAllowList(list, &error);
    if (!read) return {error};
    allowed = std::move(*read);
  }
  return CheckTree(root, order, allowed);
}

}  // namespace layers
