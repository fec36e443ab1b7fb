#pragma once
// The next content version as the packers make it and the patch host serves
// it: the shipped content with one text of one file changed, packed, and the
// patch from the shipped bundles to it.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/e2e/HostProcess.h"

namespace e2e {

inline void Shell(const std::string& cmd) {
  const int status = std::system(cmd.c_str());
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << cmd;
}

// Writes the patch to dir/served (the folder the loopback server serves) and
// returns it; file is relative to the content folder, before must be in it.
// patchpackArgs go to the patch packer (--common BUNDLE puts a bundle into the common patch).
inline std::filesystem::path MakePatch(const std::filesystem::path& dir, const std::string& file,
                                       const std::string& before, const std::string& after,
                                       const std::string& patchpackArgs = "") {
  namespace fs = std::filesystem;
  const std::string bin = TOLVANE_BINARY_DIR;
  fs::remove_all(dir / "next-src");
  fs::copy(fs::path(TOLVANE_SOURCE_DIR) / "content", dir / "next-src", fs::copy_options::recursive);
  const fs::path changed = dir / "next-src" / file;
  std::string text = Slurp(changed);
  EXPECT_NE(text.find(before), std::string::npos) << file << " holds " << before;
  if (text.find(before) != std::string::npos) text.replace(text.find(before), before.size(), after);
  std::ofstream(changed, std::ios::binary | std::ios::trunc) << text;
  Shell(Quote(bin + "/tools/packer/tolvane_packer") + " --content " + Quote((dir / "next-src").string()) + " --out " +
        Quote((dir / "next").string()) + (TOLVANE_RELEASE_AB ? " --release" : "") + " --cache " +
        Quote(bin + "/content-cache") + " >" + Quote((dir / "pack.txt").string()) + " 2>&1");
  Shell(Quote(bin + "/tools/packer/tolvane_patchpack") + " --shipped " + Quote(bin + "/content/Android/tolvane") +
        " --next " + Quote((dir / "next/Android/tolvane").string()) + " --out " + Quote((dir / "served").string()) +
        " --package com.tolvane.desktop --version-name 1.0.0 " + patchpackArgs + " >" +
        Quote((dir / "patchpack.txt").string()) + " 2>&1");
  return dir / "served";
}

}  // namespace e2e
