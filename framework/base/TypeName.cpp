/*
 * Turns run-time type information into readable dotted names and splits such names into namespace
 * and simple part. Of demangles a type once and caches the text; both splitters rely on the same
 * search for the separating dot.
 */
#include "framework/base/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <mutex>
#include <typeindex>
#include <unordered_map>

namespace GameFramework {

namespace {
std::string Demangle(const char* mangled) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> out(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  // When demangling fails the raw mangled name is used, so the result is not empty.
  std::string text = (status == 0 && out) ? out.get() : mangled;
  std::string dotted;
  dotted.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == ':' && i + 1 < text.size() && text[i + 1] == ':') {
      dotted += '.';
      ++i;
    } else {
      dotted += text[i];
    }
  }
  return dotted;
}

// Index of the dot that starts the simple name, or npos.
std::size_t SimpleStart(std::string_view full) {
  int depth = 0;
  // Scans from the right and ignores dots inside template arguments: for "A.Box<B.C>" it returns
  // 1, giving "Box<B.C>" and "A".
  for (std::size_t i = full.size(); i-- > 0;) {
    char c = full[i];
    if (c == '>') ++depth;
    else if (c == '<') --depth;
    else if (c == '.' && depth == 0) return i;
  }
  return std::string_view::npos;
}
}  // namespace

const std::string& TypeName::Of(const std::type_info& type) {
  static std::mutex lock;
  // Entries are never erased, so returned references stay good after the lock is released.
  static std::unordered_map<std::type_index, std::unique_ptr<std::string>> cache;
  std::lock_guard g(lock);
  auto& slot = cache[std::type_index(type)];
  if (!slot) slot = std::make_unique<std::string>(Demangle(type.name()));
  return *slot;
}

std::string_view TypeName::Simple(std::string_view full) {
  auto dot = SimpleStart(full);
  return dot == std::string_view::npos ? full : full.substr(dot + 1);
}

std::string_view TypeName::Namespace(std::string_view full) {
  auto dot = SimpleStart(full);
  return dot == std::string_view::npos ? std::string_view{} : full.substr(0, dot);
}

}  // namespace GameFramework
