/*
 * Compares the bundle lists of two packed builds by digest and lays out a patch folder holding
 * only the bundles that differ. Each line of the newer list takes one of three ways: into the
 * common folder if named there, kept at its shipped version if the digest is the same, or copied
 * into the folder of the new core version. The lists and the version information are written after
 * the copies. Errors from copying and writing are gathered without stopping, so output may exist
 * even when the result is not ok.
 */
#include "tools/packer/PatchPacker.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>

#include "framework/ciphers/XXTEAHelper.h"
#include "framework/settings/FrameworkSettings.h"
#include "framework/text/TextHelpers.h"

namespace packer {

namespace fs = std::filesystem;

namespace {

struct Line {
  // The size stays text because it is only passed on from list to list. The version stays 0 when a
  // line has no fifth field.
  std::string name, stored, md5, size;
  int version = 0;
};

using Bytes = std::vector<std::uint8_t>;

// A list as the packer wrote it: plain, or enciphered whole (--release).
bool ReadList(const fs::path& file, std::string& header, std::vector<Line>& lines, bool& enciphered,
              std::vector<std::string>& errors) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    errors.push_back(file.string() + ": cannot read the bundle list");
    return false;
  }
  std::stringstream ss;
  ss << in.rdbuf();
  std::string text = ss.str();
  // A plain list opens with its version number and a "|"; an enciphered one
  // is bytes that may hold a "|" anywhere.
  std::size_t digits = 0;
  while (digits < text.size() && std::isdigit(static_cast<unsigned char>(text[digits]))) ++digits;
  // "12|..." has two digits and then a "|", so it is plain. Text with no leading digit, or with
  // something else after the digits, is taken as enciphered.
  enciphered = digits == 0 || digits >= text.size() || text[digits] != '|';
  if (enciphered) {
    const Bytes plain = GameFramework::Tools::XXTEAHelper::Decrypt(
        Bytes(text.begin(), text.end()), GameFramework::FrameworkSettings::Instance().cipherKey8);
    text.assign(plain.begin(), plain.end());
  }
  auto rows = GameFramework::Text::Split(text, '\n');
  // This runs after deciphering, so it also rejects bytes that did not turn into a list.
  if (rows.empty() || rows[0].find('|') == std::string::npos) {
    errors.push_back(file.string() + ": not a bundle list");
    return false;
  }
  header = rows[0];
  for (std::size_t i = 1; i < rows.size(); ++i) {
    auto f = GameFramework::Text::Split(rows[i], '|');
    // Rows with fewer than four fields, such as a blank one, are skipped without an error.
    if (f.size() < 4) continue;
    Line l{f[0], f[1], f[2], f[3], 0};
    if (f.size() >= 5) {
      try {
        l.version = std::stoi(f[4]);
      } catch (const std::exception&) {
        errors.push_back(file.string() + ": bad version in line " + std::to_string(i + 1));
        return false;
      }
    }
    lines.push_back(std::move(l));
  }
  return true;
}

bool Write(const fs::path& file, const std::string& text, std::vector<std::string>& errors) {
  std::error_code ec;
  // The folder error is not looked at here, because a missing folder makes the open below fail and
  // is reported there.
  fs::create_directories(file.parent_path(), ec);
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << text;
  if (!out) errors.push_back(file.string() + ": cannot write");
  return static_cast<bool>(out);
}

}  // namespace

PatchPackResult MakePatch(const PatchPackOptions& o) {
  PatchPackResult r;
  // Checked before anything is read or written, so a refused call leaves the output folder
  // untouched.
  if (o.package.empty() || o.versionName.empty() || o.coreVersion < 1 || o.commonVersion < 1) {
    r.errors.push_back("the package name, the version name and core and common versions of 1 or more are needed");
    return r;
  }
  std::string oldHeader, newHeader;
  std::vector<Line> shipped, next;
  // Only the newer list's form decides whether the patch list is enciphered; the shipped one may
  // be of the other kind.
  bool oldEnciphered = false, enciphered = false;
  if (!ReadList(o.shipped / "ABFiles.txt", oldHeader, shipped, oldEnciphered, r.errors) ||
      !ReadList(o.next / "ABFiles.txt", newHeader, next, enciphered, r.errors))
    return r;
  // A release list carries the config key in its header; the patch keeps it.
  const auto head = GameFramework::Text::Split(newHeader, '|');
  // With core version 3, a newer header "5|1.0.0|x|y" gives "3|patch3|x|y". A header with fewer
  // than four fields adds nothing.
  const std::string keyFields = head.size() >= 4 ? "|" + head[2] + "|" + head[3] : "";
  std::map<std::string, const Line*> byName;
  // The map points into shipped, which must not be changed while the map is in use. If a name
  // occurs twice, its last line counts.
  for (const auto& l : shipped) byName[l.name] = &l;

  const fs::path core = o.out / o.base / "core" / std::to_string(o.coreVersion);
  const fs::path commonDir = o.out / o.base / "common";
  std::string list = std::to_string(o.coreVersion) + "|patch" + std::to_string(o.coreVersion) + keyFields;
  std::string commonList = std::to_string(o.commonVersion) + "|common" + std::to_string(o.commonVersion) + keyFields;
  // Names are struck off this copy as they turn up in the newer list; what is left at the end was
  // asked for but not found.
  std::vector<std::string> commonLeft = o.common;
  for (const auto& l : next) {
    // Tested before the digest comparison, so a common bundle is copied even when unchanged, and
    // it gets no line in the core list.
    if (auto c = std::find(commonLeft.begin(), commonLeft.end(), l.name); c != commonLeft.end()) {
      commonLeft.erase(c);
      std::error_code ec;
      fs::create_directories(commonDir, ec);
      fs::copy_file(o.next / l.stored, commonDir / l.md5, fs::copy_options::overwrite_existing, ec);
      if (ec) r.errors.push_back((o.next / l.stored).string() + ": " + ec.message());
      r.common.push_back(l.name);
      // The digest fills both the stored-name and the md5 field, because the copy is saved under
      // it.
      commonList += "\n" + l.name + "|" + l.md5 + "|" + l.md5 + "|" + l.size + "|" + std::to_string(o.commonVersion);
      continue;
    }
    auto it = byName.find(l.name);
    int version = o.coreVersion;
    // With core version 2, a bundle shipped at version 0 keeps 0 if its digest is the same and
    // gets 2 if it differs. A bundle new to the list is treated as changed. One found only in the
    // shipped list gets no line.
    if (it != byName.end() && it->second->md5 == l.md5) {
      // Unchanged: the game answers it from its own copy.
      version = it->second->version;
    } else {
      std::error_code ec;
      fs::create_directories(core, ec);
      // The game keeps patch files by one plain name: the digest serves.
      fs::copy_file(o.next / l.stored, core / l.md5, fs::copy_options::overwrite_existing, ec);
      // The copy resets ec, so a folder that could not be made shows up here as a failed copy.
      if (ec) r.errors.push_back((o.next / l.stored).string() + ": " + ec.message());
      r.changed.push_back(l.name);
    }
    list += "\n" + l.name + "|" + l.md5 + "|" + l.md5 + "|" + l.size + "|" + std::to_string(version);
  }
  for (const auto& missing : commonLeft) r.errors.push_back(missing + ": no such bundle in the newer content");
  list += "\n";
  // The whole text, header and last newline included, is enciphered with the key ReadList uses, so
  // a patch list can be read back the same way.
  if (enciphered) {
    const Bytes sealed = GameFramework::Tools::XXTEAHelper::Encrypt(
        Bytes(list.begin(), list.end()), GameFramework::FrameworkSettings::Instance().cipherKey8);
    list.assign(sealed.begin(), sealed.end());
  }
  // Written even if no bundle changed; Write then makes the core folder, which the loop creates
  // only for a changed bundle.
  Write(core / "ABFiles.txt", list, r.errors);
  // The game reads the common list as it comes: plain text.
  if (!o.common.empty()) Write(commonDir / "ABFiles.txt", commonList + "\n", r.errors);
  // Without common bundles, the version 0 and the empty URL go together with the common list not
  // being written.
  const nlohmann::json info = {{"Platform", "Android"},
                               {"AppVersion", o.versionName},
                               {"ClientVersion", o.versionName},
                               {"IsForcedUpdate", false},
                               {"CoreResVersion", o.coreVersion},
                               {"CoreResURL", "core/"},
                               {"CommonResVersion", o.common.empty() ? 0 : o.commonVersion},
                               {"CommonResURL", o.common.empty() ? "" : "common/"},
                               {"AppDownloadURL", ""}};
  Write(o.out / o.base / o.package / o.versionName / "AppVersionInfo.txt", info.dump(2), r.errors);
  r.ok = r.errors.empty();
  return r;
}

}  // namespace packer
