/*
 * Packs the content tree into asset bundles for one platform. Pack first checks and writes the
 * shared settings, then handles each game in turn: it loads the source files, adds baked art and
 * sounds, groups everything into plans keyed by bundle name, works out dependencies, and writes
 * the bundles, a manifest bundle and the list ABFiles.txt. Sheets must be handled before other
 * assets because they claim their textures, and the manifest must follow the bundles it describes.
 * Faults collect in one list while work goes on, and the result is ok only if that list stays
 * empty.
 */
#include "tools/packer/BundlePacker.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "engine/assets/AssetBundleManifest.h"
#include "tools/packer/ArtBaker.h"
#include "tools/packer/ContentNames.h"
#include "tools/packer/PackageWriter.h"
#include "tools/soundgen/SoundSynth.h"
#include "engine/assets/AssetBundleWriter.h"
#include "engine/assets/Hash128.h"
#include "engine/assets/TemplateBuilder.h"
#include "engine/host/EngineTypes.h"
#include "engine/ui/UITypes.h"
#include "framework/settings/FrameworkSettings.h"
#include "framework/ciphers/MD5Utils.h"
#include "framework/ciphers/XXTEAHelper.h"
#include "framework/text/TextHelpers.h"
#include "ui/install/UIFrameworkTypes.h"

namespace fs = std::filesystem;

namespace packer {

namespace {

using Bytes = std::vector<std::uint8_t>;
// Added only when a bundle is built, stored or named in the manifest; the keys of `plans` and the
// names given to the package writer go without it.
constexpr const char* kExt = ".pak3d";

using GameFramework::Text::Lower;

using GameFramework::Text::EndsWith;

// The test ignores case but the rest of the name keeps its own: "UI/Shop.prefab.JSON" becomes
// "UI/Shop.prefab".
std::string DropJson(const std::string& p) { return EndsWith(Lower(p), ".json") ? p.substr(0, p.size() - 5) : p; }

// On failure `out` is left untouched, so a buffer used for several files still holds the previous
// one; test the result before using it.
bool ReadFile(const fs::path& p, Bytes& out) {
  std::ifstream in(p, std::ios::binary);
  if (!in) return false;
  out.assign(std::istreambuf_iterator<char>(in), {});
  return true;
}

// A folder that cannot be created is not reported here, since opening the file then fails and
// gives the one fault.
bool WriteFile(const fs::path& p, const Bytes& bytes, std::vector<std::string>& errors) {
  std::error_code ec;
  fs::create_directories(p.parent_path(), ec);
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out) {
    errors.push_back(p.string() + ": cannot write");
    return false;
  }
  return true;
}

Bytes ToBytes(const std::string& s) { return Bytes(s.begin(), s.end()); }
std::string ToText(const Bytes& b) { return std::string(b.begin(), b.end()); }

std::string Md5Hex(const Bytes& b) { return GameFramework::MD5Utils::MD5Bytes(b.data(), b.size()); }

struct Source {
  std::string rel;  // relative to the game folder, '/' separated
  std::string type;
  Bytes bytes;
};

// What goes into one bundle. Scenes are kept apart from assets because the bundle writer takes
// them through a different call.
struct BundlePlan {
  std::string name;  // without extension
  std::vector<Source> assets;
  std::vector<Source> scenes;
};

// Only a top-level "Data" folder counts, in any case: "data/x.json" does, "UI/Data/x.json" does
// not.
bool IsTableFolder(const std::string& rel) { return Lower(rel).rfind("data/", 0) == 0; }

// Gathers string values at any depth. Iterating an object yields its values, so its keys are not
// collected; numbers, booleans and nulls are skipped.
void CollectStrings(const nlohmann::json& j, std::vector<std::string>& out) {
  if (j.is_string()) {
    out.push_back(j.get<std::string>());
  } else if (j.is_array() || j.is_object()) {
    for (const auto& v : j) CollectStrings(v, out);
  }
}


// Adds the baked art and the synthesized sounds to the sources; a baked file
// may not stand where a source file already is.
void BakeSources(const fs::path& gameDir, const PackOptions& opt, std::map<std::string, Bytes>& sources,
                 std::vector<std::string>& errors) {
  ArtOptions art;
  art.gameDir = gameDir.string();
  if (!opt.cacheDir.empty()) art.cacheDir = (fs::path(opt.cacheDir) / "art").string();
  BakedArt baked = BakeArt(art, errors);
  // Only a bake without faults knows every entry still in use.
  const bool prune = errors.empty();
  if (prune) PruneCache(art.cacheDir, baked.cacheKeys);
  for (auto& [rel, bytes] : baked.files) {
    if (sources.count(rel)) {
      errors.push_back((gameDir / rel).string() + ": also drawn under Art/; keep one");
      continue;
    }
    sources[rel] = std::move(bytes);
  }

  Bytes b;
  // No recipe file means a game without synthesized sounds, which is not a fault.
  if (!ReadFile(gameDir / "Sound" / "Sounds.json", b)) return;
  nlohmann::json recipes;
  try {
    recipes = nlohmann::json::parse(ToText(b)).at("sounds");
    if (!recipes.is_object()) throw std::runtime_error("\"sounds\" is not an object");
  } catch (const std::exception& e) {
    errors.push_back((gameDir / "Sound" / "Sounds.json").string() + ": " + e.what());
    return;
  }
  std::vector<std::string> soundKeys;
  for (const auto& [path, recipe] : recipes.items()) {
    const std::string where = (gameDir / "Sound" / "Sounds.json").string() + ": " + path;
    if (!IsPackableName(path)) {
      errors.push_back(where + ": name outside [A-Za-z0-9_.-/]");
      continue;
    }
    if (sources.count(path)) {
      errors.push_back(where + ": a file of that name is already in the content");
      continue;
    }
    // dump() writes object keys in sorted order, so reformatting the recipe file leaves the key
    // unchanged, while a new value or path changes it. The key is noted before the clip is made,
    // so a recipe that fails does not lose its entry.
    const std::string key = GameFramework::MD5Utils::MD5("sound-1\n" + path + "\n" + recipe.dump());
    soundKeys.push_back(key);
    // An empty path stands for "no cache" in the tests below.
    const fs::path cached = opt.cacheDir.empty() ? fs::path() : fs::path(opt.cacheDir) / "sound" / key;
    Bytes clip;
    // A cached file of zero length is treated as absent and the clip is made again.
    if (!cached.empty() && ReadFile(cached, clip) && !clip.empty()) {
      sources[path] = std::move(clip);
      continue;
    }
    std::string why;
    if (!soundgen::MakeSoundFile(path, recipe, clip, why)) {
      errors.push_back(where + ": " + why);
      continue;
    }
    if (!cached.empty()) WriteAtomically(cached.string(), clip);  // a cache that cannot be written only costs time
    sources[path] = std::move(clip);
  }
  if (prune && !opt.cacheDir.empty()) PruneCache((fs::path(opt.cacheDir) / "sound").string(), soundKeys);
}

// The platform's sound engine plays "Audio/Once/" sounds from loose files at
// <game folder>/<folder in lower case>/<file as written>. They are listed in
// the bundle list too: the audio preload asks the list for each one's raw
// record (and a patch can replace one).
std::vector<PackedBundle> WriteLooseSounds(const std::map<std::string, Bytes>& sources, const fs::path& target,
                                           std::vector<std::string>& errors) {
  std::vector<PackedBundle> loose;
  for (const auto& [rel, bytes] : sources) {
    std::string lower = Lower(rel);
    // The folder may lie anywhere in the path. Since the text searched for contains a slash, the
    // rfind below always finds one.
    if (lower.find("audio/once") == std::string::npos) continue;
    if (engine::AssetBundleWriter::TypeForFileName(rel) != "AudioClip") continue;
    auto k = rel.rfind('/');
    // Lower-cases up to the last slash only: "Audio/Once/BigWin.ogg" becomes
    // "audio/once/BigWin.ogg".
    const std::string name = lower.substr(0, k + 1) + rel.substr(k + 1);
    // Loose files have no bundle name of their own, so the path serves as both names and the asset
    // list is empty. A file that could not be written is not listed.
    if (WriteFile(target / name, bytes, errors)) loose.push_back({name, name, Md5Hex(bytes), bytes.size(), {}});
  }
  return loose;
}

}  // namespace

// Checks a relative path piece by piece: each part between slashes must be non-empty, not "." or
// "..", and made of letters, digits, '_', '-' and '.'.
bool IsPackableName(const std::string& rel) {
  if (rel.empty() || rel.front() == '/') return false;
  std::stringstream ss(rel);
  std::string part;
  int parts = 0;
  while (std::getline(ss, part, '/')) {
    ++parts;
    if (part.empty() || part == "." || part == "..") return false;
    for (char c : part)
      if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.')) return false;
  }
  // getline gives no empty last part for "a/", so a trailing slash has to be tested for
  // separately; "a//b" is already refused in the loop.
  return parts > 0 && rel.back() != '/';
}

// Files sharing a result share a bundle. "Data/Cn/items.json" gives "data/cn", so a table folder
// is one bundle; "UI/Shop.prefab.json" gives "ui/shop.prefab"; "Lobby.scene.json" gives
// "scene/lobby.scene"; "Textures/Bg.png" gives "textures/bg.png". Pack relies on these forms when
// it looks up dependencies.
std::string BundleNameFor(const std::string& rel) {
  if (IsTableFolder(rel)) {
    auto slash = rel.rfind('/');
    return Lower(rel.substr(0, slash));
  }
  std::string stem = DropJson(rel);
  if (EndsWith(Lower(stem), ".scene")) return "scene/" + Lower(stem);
  return Lower(stem);
}

PackResult Pack(const PackOptions& opt) {
  PackResult result;
  auto& errors = result.errors;
  // Every engine type a layout may name (UI widgets, audio sources).
  engine::RegisterEngineTypes();
  GameFramework::RegisterUIFrameworkTypes();
  const fs::path content(opt.contentDir), out(opt.outDir);
  auto& keys = GameFramework::FrameworkSettings::Instance();

  // Settings of the streaming-assets root.
  const fs::path source = content / "StreamingAssets-source";
  std::map<std::string, std::string> keywords;
  {
    Bytes b;
    if (!ReadFile(source / "ProjectSetting.json", b)) {
      errors.push_back((source / "ProjectSetting.json").string() + ": missing");
    } else {
      try {
        // Parsed only to check it; the bytes written out are the original ones, so formatting and
        // key order survive.
        auto j = nlohmann::json::parse(ToText(b));
        if (!j.is_object()) throw std::runtime_error("not an object");
        WriteFile(out / "ProjectSetting.json", b, errors);
      } catch (const std::exception& e) {
        errors.push_back((source / "ProjectSetting.json").string() + ": " + e.what());
      }
    }
    if (!ReadFile(source / "GADConfig.json", b)) {
      errors.push_back((source / "GADConfig.json").string() + ": missing");
    } else {
      try {
        auto j = nlohmann::json::parse(ToText(b));
        if (!j.is_array()) throw std::runtime_error("not an array of game rows");
        for (std::size_t i = 0; i < j.size(); ++i)
          if (!j[i].is_object() || !j[i].contains("GameName") || !j[i]["GameName"].is_string())
            throw std::runtime_error("[" + std::to_string(i) + "].GameName: missing");
        WriteFile(out / "GADConfig", b, errors);
      } catch (const std::exception& e) {
        errors.push_back((source / "GADConfig.json").string() + ": " + e.what());
      }
    }
    if (!ReadFile(source / "buildpackege.txt", b)) {
      errors.push_back((source / "buildpackege.txt").string() + ": missing");
    } else {
      std::stringstream ss(ToText(b));
      std::string line;
      int n = 0;
      while (std::getline(ss, line)) {
        // Counted before blank lines are skipped, so the number in a fault matches the line an
        // editor shows.
        ++n;
        // Files saved with Windows line ends leave a '\r' that would otherwise become part of the
        // folder name.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        auto bar = line.find('|');
        // Exactly one bar is accepted; "a|b|c" is refused rather than cut at a guess.
        if (bar == std::string::npos || line.find('|', bar + 1) != std::string::npos) {
          errors.push_back((source / "buildpackege.txt").string() + ":" + std::to_string(n) + ": want key|value");
          continue;
        }
        std::string value = line.substr(bar + 1);
        if (!IsPackableName(value) || value.find('/') != std::string::npos)
          errors.push_back((source / "buildpackege.txt").string() + ":" + std::to_string(n) + ": bad folder name");
        // A key given twice keeps its first value.
        keywords.try_emplace(line.substr(0, bar), value);
      }
      // This file is enciphered in every mode, unlike ABFiles.txt, which is enciphered only for a
      // release.
      WriteFile(out / opt.platform / "buildpackege", GameFramework::Tools::XXTEAHelper::Encrypt(b, keys.cipherKey8),
                errors);
    }
  }

  // The platform stand-ins' files are copied as they are.
  std::error_code ec;
  if (fs::is_directory(content / "platform")) {
    fs::create_directories(out / "platform", ec);
    fs::copy(content / "platform", out / "platform", fs::copy_options::recursive | fs::copy_options::overwrite_existing,
             ec);
    if (ec) errors.push_back((content / "platform").string() + ": " + ec.message());
  }

  // The package pipeline reads the same bundles from one folder per platform.
  std::vector<PackageBundle> package;
  for (const std::string& game : opt.games) {
    const fs::path gameDir = content / game;
    if (!fs::is_directory(gameDir)) {
      errors.push_back(gameDir.string() + ": missing game folder");
      continue;
    }
    auto kw = keywords.find(game);
    // The output folder is the one buildpackege.txt gives for the game, or the game's own name
    // when it has no line there.
    const fs::path target = out / opt.platform / (kw == keywords.end() ? game : kw->second);
    // Starts from an empty folder, so bundles whose sources were deleted or renamed do not linger
    // from an earlier run.
    fs::remove_all(target, ec);

    std::vector<std::string> files;
    for (auto& e : fs::recursive_directory_iterator(gameDir)) {
      if (!e.is_regular_file()) continue;
      std::string rel = fs::relative(e.path(), gameDir).generic_string();
      std::string base = e.path().filename().string();
      // Hidden files and anything whose name starts with "readme", in any case, are notes for
      // people and stay out of the bundles.
      if (base.front() == '.' || Lower(base).rfind("readme", 0) == 0) continue;
      // Sources the packer turns into other files, not packed as they are.
      if (rel.rfind("Art/", 0) == 0 || rel.rfind("Sound/", 0) == 0) continue;
      files.push_back(rel);
    }
    std::sort(files.begin(), files.end());

    std::map<std::string, BundlePlan> plans;
    std::set<std::string> takenByAtlas;
    std::map<std::string, Bytes> sources;
    for (const auto& rel : files) {
      if (!IsPackableName(rel)) {
        errors.push_back((gameDir / rel).string() + ": name outside [A-Za-z0-9_.-/]");
        continue;
      }
      if (!ReadFile(gameDir / rel, sources[rel])) errors.push_back((gameDir / rel).string() + ": cannot read");
    }
    BakeSources(gameDir, opt, sources, errors);
    std::string required;
    {
      Bytes b;
      // Optional: without the file `required` stays empty.
      if (ReadFile(gameDir / "Art" / "Required.json", b)) required = ToText(b);
    }
    {
      // Looks at the sources after baking, so drawn art and made sounds are included. Names found
      // here are returned on their own and do not make the result fail.
      auto missing = MissingNames(sources, required);
      result.missingNames.insert(result.missingNames.end(), missing.begin(), missing.end());
    }
    // Sheets claim their textures first.
    for (const auto& [rel, bytes] : sources) {
      if (!EndsWith(Lower(rel), ".spriteatlas.json")) continue;
      try {
        auto j = nlohmann::json::parse(ToText(bytes));
        std::string tex = j.at("texture").get<std::string>();
        auto slash = rel.rfind('/');
        // The texture is looked up beside its sheet: "UIAtlas/Shop.spriteatlas.json" naming
        // "Shop.png" means "UIAtlas/Shop.png".
        std::string texRel = (slash == std::string::npos ? "" : rel.substr(0, slash + 1)) + tex;
        if (!sources.count(texRel)) {
          errors.push_back((gameDir / rel).string() + ": texture: no file " + texRel);
          continue;
        }
        // Keeps the pass below from packing the texture again in a bundle of its own; it travels
        // with its sheet in "uiatlas/shop.spriteatlas".
        takenByAtlas.insert(texRel);
        auto& plan = plans[BundleNameFor(rel)];
        plan.assets.push_back({rel, "SpriteAtlas", bytes});
        plan.assets.push_back({texRel, "Texture2D", sources[texRel]});
      } catch (const std::exception& e) {
        errors.push_back((gameDir / rel).string() + ": " + e.what());
      }
    }
    // Collected in full before any template is checked, because a template may name one that comes
    // later in the order.
    std::set<std::string> templateNames;
    for (const auto& [rel, bytes] : sources)
      if (engine::AssetBundleWriter::TypeForFileName(rel) == "GameObject") templateNames.insert(Lower(DropJson(rel)));
    for (const auto& [rel, bytes] : sources) {
      if (takenByAtlas.count(rel) || EndsWith(Lower(rel), ".spriteatlas.json")) continue;
      std::string lower = Lower(rel);
      std::string where = (gameDir / rel).string();
      if (IsTableFolder(rel)) {
        try {
          if (EndsWith(lower, ".json")) {
            auto parsed = nlohmann::json::parse(ToText(bytes));
            (void)parsed;
          }
        } catch (const std::exception& e) {
          errors.push_back(where + ": " + e.what());
          continue;
        }
        // Tables are stored under the bare file name, since the folder is already the bundle name:
        // "Data/Cn/items.json" is asset "items.json" in "data/cn".
        plans[BundleNameFor(rel)].assets.push_back({rel.substr(rel.rfind('/') + 1), "TextAsset", bytes});
        continue;
      }
      // Must come before the type lookup, so that a scene goes to the plan's scene list and not
      // among its assets.
      if (EndsWith(lower, ".scene.json")) {
        auto faults = engine::ValidateTemplate(rel, ToText(bytes));
        if (!faults.empty()) {
          errors.insert(errors.end(), faults.begin(), faults.end());
          continue;
        }
        plans[BundleNameFor(rel)].scenes.push_back({rel, "Scene", bytes});
        continue;
      }
      std::string type = engine::AssetBundleWriter::TypeForFileName(rel);
      if (type.empty()) {
        errors.push_back(where + ": unknown asset type (extension)");
        continue;
      }
      if (type == "GameObject") {
        // The callback tells the validator whether a named template exists in this game; case is
        // ignored and ".prefab" may be left off.
        auto faults = engine::ValidateTemplate(rel, ToText(bytes), {}, [&](const std::string& t) {
          return templateNames.count(Lower(t)) || templateNames.count(Lower(t) + ".prefab");
        });
        if (!faults.empty()) {
          errors.insert(errors.end(), faults.begin(), faults.end());
          continue;
        }
      } else if (EndsWith(lower, ".json")) {
        try {
          auto parsed = nlohmann::json::parse(ToText(bytes));
          (void)parsed;
        } catch (const std::exception& e) {
          errors.push_back(where + ": " + e.what());
          continue;
        }
      }
      plans[BundleNameFor(rel)].assets.push_back({rel, type, bytes});
    }

    // Dependencies: a template names other templates and "atlas/sprite"
    // sprites; their bundles must be loaded with it for the names to resolve.
    std::map<std::string, std::set<std::string>> depsOf;
    for (auto& [name, plan] : plans) {
      for (const auto& a : plan.assets) {
        if (a.type != "GameObject") continue;
        std::vector<std::string> strings;
        try {
          CollectStrings(nlohmann::json::parse(ToText(a.bytes)), strings);
        } catch (const std::exception&) {
          continue;
        }
        for (const auto& str : strings) {
          std::string l = Lower(str);
          // Template names and bundle names are both the lower-cased path without ".json", so one
          // string serves both lookups. The check against `plans` leaves out templates that failed
          // validation, and cand != name stops a bundle from depending on itself.
          for (const std::string& cand : {l, l + ".prefab"})
            if (templateNames.count(cand) && plans.count(cand) && cand != name) depsOf[name].insert(cand);
          auto slash = l.find('/');
          // Exactly one slash marks a possible "atlas/sprite" name: "Shop/coin" leads to
          // "uiatlas/shop.spriteatlas". Only the atlas is looked for, so other text of that shape
          // is ignored unless such an atlas exists.
          if (slash != std::string::npos && l.find('/', slash + 1) == std::string::npos) {
            std::string atlas = "uiatlas/" + l.substr(0, slash) + ".spriteatlas";
            if (plans.count(atlas)) depsOf[name].insert(atlas);
          }
        }
      }
    }

    // Write the bundles, then the manifest bundle and the list.
    engine::AssetBundleManifest manifest;
    std::vector<PackedBundle> packed;
    // Last step for each bundle, the manifest included: wraps the built bytes for a release,
    // writes them and records the file. `packed` therefore holds only what was really written.
    auto store = [&](const std::string& bundleName, const std::string& storedName, const Bytes& built,
                     std::vector<std::string> assets) {
      Bytes stored;
      if (opt.release && bundleName.rfind("data/", 0) == 0) {
        // Configuration bundles are enciphered whole.
        stored = GameFramework::Tools::XXTEAHelper::Encrypt(built, opt.seed.empty() ? keys.cipherKey10 : opt.seed);
      } else if (opt.release) {
        // Other bundles sit behind a 512-byte header.
        std::string md5 = Md5Hex(built);
        stored.resize(512);
        // Fills the header with the 32-character MD5 text of the built bytes, repeated 16 times to
        // make 512.
        for (std::size_t i = 0; i < 512; ++i) stored[i] = static_cast<std::uint8_t>(md5[i % md5.size()]);
        stored.insert(stored.end(), built.begin(), built.end());
      } else {
        stored = built;
      }
      if (!WriteFile(target / storedName, stored, errors)) return;
      // Hash and size are those of the file as stored, after enciphering or the added header, so
      // they differ from the MD5 inside the header.
      packed.push_back({bundleName, storedName, Md5Hex(stored), stored.size(), std::move(assets)});
    };
    for (auto& [name, plan] : plans) {
      const std::string full = name + kExt;
      engine::AssetBundleWriter w(full);
      std::vector<std::string> assetNames;
      for (auto& a : plan.assets) {
        w.AddAsset(a.rel, a.type, a.bytes);
        assetNames.push_back(a.rel);
      }
      for (auto& s : plan.scenes) {
        w.AddScene(s.rel, ToText(s.bytes));
        assetNames.push_back(s.rel);
      }
      std::vector<std::string> deps;
      for (const auto& d : depsOf[name]) {
        deps.push_back(d + kExt);
        // The dependency is told to the bundle itself here and to the manifest below, both times
        // with the extension, to match the names bundles are stored under.
        w.AddDependency(d + kExt);
      }
      Bytes built;
      std::string why;
      if (!w.Build(built, &why)) {
        errors.push_back((gameDir / name).string() + ": " + why);
        continue;
      }
      // Hashed before the release wrapping, so with equal built bytes a development and a release
      // build give the same manifest hash.
      manifest.AddBundle(full, "", engine::Hash128::Compute(built), deps);
      // `package` outlives the game loop and gathers the bundles of all games. Its names and
      // dependencies carry no extension, and it takes the built bytes, not the stored ones.
      PackageBundle& pb = package.emplace_back();
      pb.name = name;
      pb.built = built;
      for (auto& a : plan.assets) pb.assets.push_back(a.rel);
      for (auto& sc : plan.scenes) pb.scenes.push_back(sc.rel);
      pb.dependencies.assign(depsOf[name].begin(), depsOf[name].end());
      // A one-shot sound alone in its bundle also hands over its plain file bytes, so they can be
      // used without opening the bundle.
      if (name.find("audio/once/") != std::string::npos && plan.assets.size() == 1) pb.raw = plan.assets.front().bytes;
      store(full, full, built, std::move(assetNames));
    }
    {
      // Built once all bundles are in the manifest; one that failed to build is absent from it.
      // The bundle bears the game's name without an extension.
      engine::AssetBundleWriter w(game);
      w.AddAsset("AssetBundleManifest", "AssetBundleManifest", manifest.ToJson());
      Bytes built;
      std::string why;
      if (w.Build(built, &why))
        store(game, game, built, {"AssetBundleManifest"});
      else
        errors.push_back(game + ": manifest: " + why);
    }
    // The first line is version|versionData, with |0|seed added for a release. Each further line
    // is name|storedName|md5|size|version.
    std::string list = std::to_string(opt.resourceVersion) + "|" + opt.versionData;
    if (opt.release) list += "|0|" + opt.seed;
    // A copy, because loose sounds belong in the list on disk but not in result.bundles, which is
    // filled from `packed`.
    std::vector<PackedBundle> listed = packed;
    for (auto& b : WriteLooseSounds(sources, target, errors)) listed.push_back(std::move(b));
    for (const auto& b : listed)
      list += "\n" + b.name + "|" + b.storedName + "|" + b.md5 + "|" + std::to_string(b.size) + "|" +
              std::to_string(opt.resourceVersion);
    list += "\n";
    Bytes listBytes = ToBytes(list);
    // Enciphered as a whole, so it has to wait until the last line has been added.
    if (opt.release) listBytes = GameFramework::Tools::XXTEAHelper::Encrypt(listBytes, keys.cipherKey8);
    WriteFile(target / "ABFiles.txt", listBytes, errors);
    result.bundles.insert(result.bundles.end(), packed.begin(), packed.end());
  }
  // Called once, after the game loop, as the package spans all games. It can still add faults, so
  // the result is judged only afterwards.
  WritePackage(out / opt.platform / "ResPackage", package, opt.release, errors);
  result.ok = errors.empty();
  return result;
}

}  // namespace packer
