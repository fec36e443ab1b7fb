/*
 * Turns a resource path and a wanted type into a loaded object: the path is checked, matching
 * files in the folder are listed with the kind to decode them as, and each is decoded or taken
 * from the map of loaded objects. That map owns the objects, so returned pointers last until
 * UnloadAsset or ResetAll. All functions share one State that has no lock, so calls must not
 * overlap between threads.
 */
#include "engine/assets/Resources.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <unistd.h>

#include "engine/assets/AssetBundleWriter.h"
#include "engine/assets/AssetDecoders.h"
#include "engine/assets/AssetNames.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/Debug.h"

namespace fs = std::filesystem;

namespace engine {

namespace {

// The kind is part of the key because one image file can be held twice, as a Texture2D and as a
// Sprite made from it.
struct State {
  std::string root;
  // (file, kind) → object.
  std::map<std::pair<std::string, std::string>, std::unique_ptr<Object>> loaded;
  bool hooked = false;
};

State& S() {
  static State s;
  if (!s.hooked) {
    // Set before the calls below, so a nested S() does not register the callback again.
    s.hooked = true;
    AssetStore::OnReset([] { Resources::ResetAll(); });
    AssetStore::EnsureStarted();
  }
  return s;
}

#ifndef TOLVANE_BUILD_RESOURCES
#define TOLVANE_BUILD_RESOURCES ""
#endif

// The variable, the folder the build names, one beside the program (or up to
// six folders up: an installed copy), then the working folder's.
std::string DefaultRoot() {
  // A variable that is set but empty counts as unset.
  if (const char* env = std::getenv("TOLVANE_RESOURCES"); env && *env) return env;
  // The error_code overloads report a missing folder as false instead of throwing.
  std::error_code ec;
  if (const fs::path built = TOLVANE_BUILD_RESOURCES; !built.empty() && fs::is_directory(built, ec))
    return built.string();
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    fs::path dir = exe.parent_path();
    // Looks in at most six folders, the program's own first: for /opt/app/bin/prog they are
    // /opt/app/bin, /opt/app, /opt and /.
    for (int up = 0; up < 6 && !dir.empty(); ++up) {
      for (const char* sub : {"Resources", "content/Resources"}) {
        if (fs::is_directory(dir / sub, ec)) return (dir / sub).string();
      }
      // The file system root is its own parent, which ends the climb.
      if (dir == dir.parent_path()) break;
      dir = dir.parent_path();
    }
  }
  return "content/Resources";
}

// Relative paths with plain parts only: a resource path never leaves the folder.
bool SafeRelative(const std::string& path) {
  // "UI/Gray" passes; "/UI/Gray", "UI/../Gray", "./Gray" and the empty path are refused.
  if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos ||
      path.find('\0') != std::string::npos) {
    return false;
  }
  for (const auto& part : fs::path(path)) {
    if (part == ".." || part == ".") return false;
  }
  return true;
}

bool EndsWith(const std::string& s, const char* suffix) {
  std::string x = suffix;
  return s.size() >= x.size() && s.compare(s.size() - x.size(), x.size(), x) == 0;
}

// The kind a file is decoded as when `wanted` is asked for; "" when it cannot be.
std::string KindFor(const std::string& fileName, std::string_view wanted) {
  std::string lower = AssetNames::ToLower(fileName);
  std::string own = AssetBundleWriter::TypeForFileName(lower);
  if (own.empty()) return "";
  // No type, or "Object", accepts the file as whatever its name says it is.
  if (wanted.empty() || wanted == "Object") return own;
  if (own == wanted) return own;
  const bool json = EndsWith(lower, ".json");
  // Files with a richer type of their own can still be read as plain text.
  if (wanted == "TextAsset" && (own == "GameObject" || own == "SpriteAtlas" || own == "Material")) return "TextAsset";
  // Templates may be plain .json files; materials and atlases carry their own suffix.
  if (json && wanted == "GameObject") return "GameObject";
  // An image can stand in for a sprite; LoadFile then makes one covering the whole texture.
  if (wanted == "Sprite" && own == "Texture2D") return "Sprite";
  return "";
}

// False when the file cannot be opened; an empty file succeeds with no bytes.
bool ReadAll(const fs::path& p, std::vector<std::uint8_t>& out) {
  std::ifstream f(p, std::ios::binary);
  if (!f) return false;
  out.assign(std::istreambuf_iterator<char>(f), {});
  return true;
}

Object* LoadFile(const fs::path& file, const std::string& kind, const fs::path& root);

// Files of the folder whose stem is `stem`, exact case first, each with its decode kind.
std::vector<std::pair<fs::path, std::string>> Candidates(const fs::path& root, const std::string& path,
                                                         std::string_view wanted) {
  std::vector<std::pair<fs::path, std::string>> out;
  fs::path rel(path);
  fs::path dir = root / rel.parent_path();
  std::string stem = rel.filename().string();
  std::error_code ec;
  // A missing folder is a plain miss: no candidates and no log line.
  if (!fs::is_directory(dir, ec)) return out;
  std::vector<fs::path> files;
  for (const auto& e : fs::directory_iterator(dir, ec)) {
    if (e.is_regular_file(ec)) files.push_back(e.path());
  }
  // Directory order is unspecified; sorting makes the choice between several matches repeatable.
  std::sort(files.begin(), files.end());
  // The first pass takes exact stems, the second those differing in case alone, so no file is
  // listed twice. Asked for "Icon", a file with stem "Icon" comes before one with stem "icon".
  for (int pass = 0; pass < 2; ++pass) {
    for (const auto& f : files) {
      std::string name = f.filename().string();
      std::string_view s = AssetNames::Stem(name);
      bool match = pass == 0 ? s == stem : (s != stem && AssetNames::EqualsIgnoreCase(s, stem));
      if (!match) continue;
      std::string kind = KindFor(name, wanted);
      if (!kind.empty()) out.push_back({f, kind});
    }
  }
  return out;
}

Object* LoadFile(const fs::path& file, const std::string& kind, const fs::path& root) {
  State& s = S();
  auto key = std::make_pair(file.string(), kind);
  if (auto it = s.loaded.find(key); it != s.loaded.end()) return it->second.get();
  std::unique_ptr<Object> made;
  std::string name(AssetNames::Stem(file.filename().string()));
  if (kind == "Sprite") {
    // The texture is loaded through this same function, so it gets its own map entry and is shared
    // with direct loads of that file. The cast relies on the "Texture2D" decoder producing a
    // Texture2D.
    if (auto* tex = static_cast<Texture2D*>(LoadFile(file, "Texture2D", root))) {
      made = Sprite::Create(tex, Rect(0, 0, float(tex->width()), float(tex->height())));
      made->SetName(name);
    }
  } else {
    std::vector<std::uint8_t> bytes;
    const auto* decode = AssetDecoders::Find(kind);
    if (decode && ReadAll(file, bytes)) {
      DecodeContext ctx;
      ctx.name = name;
      ctx.path = file.string();
      ctx.bytes = bytes;
      fs::path folder = file.parent_path();
      // Raw bytes are looked up beside the file being decoded, while assets are looked up from the
      // resources root. For Materials/UIGray.mat.json, the bytes of "a.png" come from
      // Materials/a.png, but the asset "a" is sought at the top of the root.
      ctx.findBytes = [folder, root](const std::string& n, std::vector<std::uint8_t>& out) {
        return SafeRelative(n) && ReadAll(folder / n, out);
      };
      ctx.findAsset = [root](const std::string& n, std::string_view t) -> Object* {
        return SafeRelative(n) ? Resources::Load(n, t) : nullptr;
      };
      // Decoding may load other resources through findAsset and so add to the map before this
      // object is stored.
      made = (*decode)(ctx);
    }
  }
  // Taken before the move below, which leaves made null.
  Object* result = made.get();
  // Failures are not cached: the file may be fixed or added later.
  if (made) s.loaded[key] = std::move(made);
  return result;
}

}  // namespace

// Loaded objects stay: their keys hold the file path, so files under another folder get entries of
// their own.
void Resources::SetRoot(std::string directory) { S().root = std::move(directory); }

std::string Resources::Root() {
  State& s = S();
  // Worked out on first use and then kept, so a later change of the environment variable has no
  // effect until ResetAll.
  if (s.root.empty()) s.root = DefaultRoot();
  return s.root;
}

Object* Resources::Load(const std::string& path, std::string_view type) {
  if (!SafeRelative(path)) {
    Debug::LogWarning("Resources.Load: refused the path \"" + path + "\"");
    return nullptr;
  }
  fs::path root(Root());
  // A candidate that fails to decode, or decodes to another type, gives way to the next one.
  for (auto& [file, kind] : Candidates(root, path, type)) {
    if (Object* o = LoadFile(file, kind, root); o && AssetDecoders::IsOfType(o, type)) return o;
  }
  return nullptr;
}

ResourceRequestPtr Resources::LoadAsync(const std::string& path, std::string_view type) {
  S();
  auto req = std::make_shared<ResourceRequest>();
  // The type is copied into a string because the caller's view may be gone when the job runs.
  AssetStore::Schedule([req, path, t = std::string(type)] {
    if (Object* o = Load(path, t)) {
      req->asset_ = Ref<Object>(o);
      req->all_.push_back(req->asset_);
    }
    // Completes on a miss too, with no asset set, so a waiter is not left hanging.
    req->Complete();
  });
  return req;
}

std::vector<Object*> Resources::LoadAll(const std::string& folder, std::string_view type) {
  std::vector<Object*> out;
  // An empty folder means the root itself, which SafeRelative would refuse.
  if (!folder.empty() && !SafeRelative(folder)) return out;
  fs::path root(Root());
  fs::path dir = root / folder;
  std::error_code ec;
  std::vector<fs::path> files;
  // If the folder cannot be opened, the loop has nothing to visit and the result is empty.
  for (const auto& e : fs::directory_iterator(dir, ec)) {
    if (e.is_regular_file(ec)) files.push_back(e.path());
  }
  std::sort(files.begin(), files.end());
  for (const auto& f : files) {
    std::string kind = KindFor(f.filename().string(), type);
    if (kind.empty()) continue;
    // Files that do not decode to the wanted type are left out without ending the scan.
    if (Object* o = LoadFile(f, kind, root); o && AssetDecoders::IsOfType(o, type)) out.push_back(o);
  }
  return out;
}

// Finds the entry by address; a pointer that is not in the map does nothing. Erasing the entry
// destroys the object, so the caller's pointer is dead afterwards.
void Resources::UnloadAsset(Object* asset) {
  if (!asset) return;
  auto& loaded = S().loaded;
  for (auto it = loaded.begin(); it != loaded.end(); ++it) {
    if (it->second.get() == asset) {
      loaded.erase(it);
      return;
    }
  }
}

AsyncOperationPtr Resources::UnloadUnusedAssets() {
  S();
  // Runs at once; the scheduled job merely marks the operation complete. Objects in this file's
  // own map are not touched.
  AssetStore::FreeOrphans();
  auto op = std::make_shared<AsyncOperation>();
  AssetStore::Schedule([op] { op->Complete(); });
  return op;
}

// Leaves hooked set, as the callback is still registered. A folder given to SetRoot is forgotten,
// and the next Root() searches for the default again.
void Resources::ResetAll() {
  State& s = S();
  s.loaded.clear();
  s.root.clear();
}

}  // namespace engine
