#pragma once
// What the game needs of the debugger overlay: its named functions.

#include <functional>
#include <string>

#include "framework/services/Seam.h"

namespace Tolvane {

class IDebugServices {
 public:
  virtual ~IDebugServices() = default;
  virtual void AddDebugFunction(const std::string& name, std::function<void(const std::string&)> fn) = 0;
};

GameFramework::Seam<IDebugServices>& DebugServices();

}  // namespace Tolvane
