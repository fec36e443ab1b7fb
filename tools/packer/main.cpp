// The bundle packer: content/ → streaming assets (see BundlePacker.h).
//   tolvane_packer --content <dir> --out <dir> [--game Tolvane]... [--platform Android]
//                  [--release] [--seed <text>] [--stamp <file>] [--cache <dir>]
#include <fstream>
#include <iostream>
#include <string>

#include "tools/packer/BundlePacker.h"

// Reads the command line into PackOptions, hands them to packer::Pack and reports the outcome.
// Errors and missing names go to stderr, but only errors go with a failing run; missing names are
// warnings. The exit code is 2 for bad arguments, 1 when Pack reports failure and 0 on success.
int main(int argc, char** argv) {
  packer::PackOptions opt;
  std::string stamp;
  bool gamesGiven = false;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto next = [&]() -> std::string {
      if (i + 1 >= argc) {
        std::cerr << "packer: " << a << " needs a value\n";
        std::exit(2);
      }
      return argv[++i];
    };
    if (a == "--content") opt.contentDir = next();
    else if (a == "--out") opt.outDir = next();
    else if (a == "--game") {
      // The first --game drops the list PackOptions starts with and later ones add to it, so
      // "--game A --game B" packs just A and B.
      if (!gamesGiven) opt.games.clear();
      gamesGiven = true;
      opt.games.push_back(next());
    } else if (a == "--platform") opt.platform = next();
    else if (a == "--release") opt.release = true;
    else if (a == "--seed") opt.seed = next();
    else if (a == "--stamp") stamp = next();
    else if (a == "--cache") opt.cacheDir = next();
    else {
      std::cerr << "packer: unknown argument " << a << "\n";
      return 2;
    }
  }
  if (opt.contentDir.empty() || opt.outDir.empty()) {
    std::cerr << "usage: tolvane_packer --content <dir> --out <dir> [--game <name>]... [--release]\n";
    return 2;
  }
  auto r = packer::Pack(opt);
  for (const auto& e : r.errors) std::cerr << "packer: " << e << "\n";
  for (const auto& m : r.missingNames) std::cerr << "packer: warning: " << m << "\n";
  if (!r.ok) return 1;
  std::cout << "packer: " << r.bundles.size() << " bundles written to " << opt.outDir << "\n";
  // Reached only after a successful run, so a failed one leaves an earlier stamp untouched.
  if (!stamp.empty()) std::ofstream(stamp) << r.bundles.size() << "\n";
  return 0;
}
