/*
 * Stores each bundle under a flattened name and collects one index entry per stored bundle, then
 * writes the index last. In release the plain file is written first, enciphered from its path and
 * overwritten. A bundle that fails to store is left out of the index while the rest go on, so the
 * caller must look at the result and the error list.
 */
#include "tools/packer/PackageWriter.h"

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "framework/text/TextHelpers.h"
#include "resources/package/EncryptionServices.h"

namespace fs = std::filesystem;

namespace packer {

namespace {

bool Write(const fs::path& file, const std::vector<std::uint8_t>& bytes, std::vector<std::string>& errors) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // A failed open or write leaves the stream in a failed state, so this one test after flushing
  // covers both.
  if (!out.flush()) {
    errors.push_back(file.string() + ": cannot write");
    return false;
  }
  return true;
}

}  // namespace

// Different names can flatten to the same one: "ui/a.b" and "ui/a_b" both give "ui_a_b".
// WritePackage has to check for that.
std::string PackageBundleName(const std::string& bundleName) {
  std::string n = GameFramework::Text::Lower(bundleName);
  for (char& c : n)
    if (c == '/' || c == '.') c = '_';
  return n;
}

bool WritePackage(const fs::path& dir, const std::vector<PackageBundle>& bundles, bool release,
                  std::vector<std::string>& errors) {
  // The caller's list may already hold errors; only those added from here on decide the result.
  const std::size_t before = errors.size();
  std::error_code ec;
  fs::remove_all(dir, ec);
  fs::create_directories(dir, ec);
  std::map<std::string, std::string> taken;  // package name → bundle name
  nlohmann::json index = {{"bundles", nlohmann::json::array()}};
  for (const auto& b : bundles) {
    const std::string name = PackageBundleName(b.name);
    // The first bundle to claim a name keeps it. A later one is reported and skipped before it
    // could overwrite the stored file.
    if (auto [it, fresh] = taken.emplace(name, b.name); !fresh) {
      errors.push_back(b.name + ": package bundle name " + name + " is taken by " + it->second);
      continue;
    }
    const std::string file = name + ".bundle";
    if (!Write(dir / file, b.built, errors)) continue;
    if (!b.raw.empty()) {
      std::string rawName = name;
      // Stepping 7 characters, the length of "onceraw", moves past the replacement; otherwise the
      // "once" inside it would be found again without end.
      for (auto at = rawName.find("once"); at != std::string::npos; at = rawName.find("once", at + 7))
        rawName.replace(at, 4, "onceraw");
      fs::create_directories(dir / "DefaultPackage", ec);
      Write(dir / "DefaultPackage" / rawName, b.raw, errors);
    }
    // 0 marks a bundle stored as built; a release bundle records the load method that the
    // encryption returned, so index and file agree.
    int method = 0;
    if (release) {
      GameFramework::ZanthEncryption zanth;
      auto stored = zanth.Encrypt({name, (dir / file).string()});
      if (!Write(dir / file, stored.EncryptedData, errors)) continue;
      method = static_cast<int>(stored.LoadMethod);
    }
    nlohmann::json assets = nlohmann::json::object(), scenes = nlohmann::json::object();
    const std::string address = GameFramework::Text::Lower(b.name);
    if (!b.assets.empty()) assets[address] = b.assets.front();
    // Pictures are asked for with and without their extension ("textures/ui/bg").
    if (const auto dot = address.rfind('.'); address.rfind("textures/", 0) == 0 && dot > address.rfind('/'))
      assets[address.substr(0, dot)] = b.assets.front();
    // Tables of a data folder answer one by one too: "data/config/levelconfig.json".
    if (address.rfind("data/", 0) == 0)
      for (const auto& a : b.assets) assets[address + "/" + GameFramework::Text::Lower(a)] = a;
    if (!b.scenes.empty()) scenes[address] = b.scenes.front();
    std::vector<std::string> deps;
    // Dependencies go through the same flattening as "name", so they match the entries of the
    // index.
    for (const auto& d : b.dependencies) deps.push_back(PackageBundleName(d));
    index["bundles"].push_back({{"name", name},
                                {"file", file},
                                {"method", method},
                                {"assets", assets},
                                {"scenes", scenes},
                                {"tags", {"base"}},
                                {"dependencies", deps}});
  }
  const std::string text = index.dump(1);
  Write(dir / "PackageManifest.json", std::vector<std::uint8_t>(text.begin(), text.end()), errors);
  return errors.size() == before;
}

}  // namespace packer
