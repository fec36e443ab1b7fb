/*
 * Parses a bundle list, a header line followed by one line per file, into a map keyed by file
 * name, and formats a single record back to text. Number parsing is left to PatchManifest.
 */
#include "resources/ABResInfo.h"

#include <stdexcept>
#include <vector>

#include "resources/PatchManifest.h"
#include "framework/text/TextHelpers.h"

namespace GameFramework {

namespace {
using GameFramework::Text::Split;
}  // namespace

std::string ABResFile::GetFileString() const {
  return File + "|" + MD5 + "|" + std::to_string(Size) + "|" + (isStreaming ? "True" : "False") + "|" +
         std::to_string(Version);
}

ABResInfo::ABResInfo(const std::string& text, bool isStreaming) {
  // The header and entries share the list reader's number rules.
  auto lines = Split(text, '\n');
  auto header = Split(lines[0], '|');
  if (header.size() < 2) throw std::runtime_error("Index was outside the bounds of the array: list header");
  PatchManifest numbers(header[0] + "|" + header[1]);
  Version = numbers.ResourceVersion;
  VersionData = header[1];
  for (std::size_t i = 1; i < lines.size(); ++i) {
    auto f = Split(lines[i], '|');
    if (f.size() < 4) continue;
    // Wraps the entry in a one-entry list under a dummy header, so PatchManifest parses its size
    // and may refuse its name.
    PatchManifest one("0|x\n" + f[0] + "|" + f[1] + "|" + f[2] + "|" + f[3]);
    const PatchElement* e = one.Find(f[0]);
    if (!e) continue;  // refused stored name
    ABResFile r;
    r.File = f[0];
    r.ObfuscatorName = f[1];
    r.MD5 = f[2];
    r.Size = e->Size;
    r.isStreaming = isStreaming;
    // Only streaming entries take the list's version; others stay at 0.
    r.Version = isStreaming ? Version : 0;
    if (!dicFileInfo.emplace(r.File, r).second)
      throw std::runtime_error("An item with the same key has already been added. Key: " + r.File);
  }
}

}  // namespace GameFramework
