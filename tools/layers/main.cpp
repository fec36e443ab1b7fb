// Lists every include that reaches up the build order.
//   tolvane_layers [SOURCE_ROOT]   (default: the current folder)
#include <cstdio>

#include "tools/layers/IncludeLayers.h"

int main(int argc, char** argv) {
  const auto problems = layers::CheckProject(argc > 1 ? argv[1] : ".");
  for (const auto& p : problems) std::printf("%s\n", p.c_str());
  return problems.empty() ? 0 : 1;
}
