// tolvane_patchpack: a patched content version for the patch host.
#include <iostream>
#include <string>

#include "tools/packer/PatchPacker.h"

// Exits with 0 on success, 1 when making the patch reported errors, and 2 when the command line
// could not be understood.
int main(int argc, char** argv) {
  packer::PatchPackOptions o;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // Takes the argument after the option and moves i onto it, so the loop does not read the value
    // as an option. Returns false when the option is the last argument.
    auto next = [&](auto& field) {
      if (i + 1 >= argc) return false;
      field = argv[++i];
      return true;
    };
    std::string version;
    bool ok = true;
    if (a == "--shipped") ok = next(o.shipped);
    else if (a == "--next") ok = next(o.next);
    else if (a == "--out") ok = next(o.out);
    else if (a == "--base") ok = next(o.base);
    else if (a == "--package") ok = next(o.package);
    else if (a == "--version-name") ok = next(o.versionName);
    else if (a == "--common") {
      std::string name;
      ok = next(name);
      // Each --common adds one more name, whereas repeating another option replaces its earlier
      // value.
      if (ok) o.common.push_back(name);
    } else if (a == "--common-version") {
      ok = next(version);
      // std::stoi throws on text that is not a number or is out of range; both end in the usage
      // message.
      try {
        o.commonVersion = ok ? std::stoi(version) : 0;
      } catch (const std::exception&) {
        ok = false;
      }
    }
    else if (a == "--core-version") {
      ok = next(version);
      try {
        o.coreVersion = ok ? std::stoi(version) : 0;
      } catch (const std::exception&) {
        ok = false;
      }
    } else ok = false;
    if (!ok) {
      std::cerr << "usage: tolvane_patchpack --shipped DIR --next DIR --out DIR --package NAME --version-name V\n"
                   "                         [--core-version N (2)] [--base patch]\n"
                   "                         [--common BUNDLE]... [--common-version N (1)]\n";
      return 2;
    }
  }
  // Required options and version ranges are checked in MakePatch, so leaving one out exits with 1,
  // not 2.
  const auto r = packer::MakePatch(o);
  for (const auto& e : r.errors) std::cerr << e << "\n";
  for (const auto& c : r.changed) std::cout << "patched " << c << "\n";
  for (const auto& c : r.common) std::cout << "common " << c << "\n";
  return r.ok ? 0 : 1;
}
