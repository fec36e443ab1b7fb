// deps: engine
// Template parser, checker and builder: any text gives objects or error
// lines, never a crash or a hang.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/TemplateBuilder.h"
#include "engine/assets/TemplateRect.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

// Takes any bytes through the checker, the parser and, when parsing gives a template, the builder
// and the rect parser.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The static initialiser runs on the first input alone; the comma expression switches console
  // output off and leaves true in the flag.
  static bool quiet = (engine::Debug::SetConsoleEnabled(false), true);
  (void)quiet;
  std::string_view text(reinterpret_cast<const char*>(data), size);
  engine::ValidateTemplate("fuzz.json", text);
  std::vector<std::string> errors;
  if (auto tpl = engine::ObjectTemplate::FromJson("fuzz", text, "fuzz.json", &errors)) {
    // Each root is destroyed at once, so objects do not pile up over many inputs in one process.
    for (engine::GameObject* g : tpl->InstantiateRoots()) engine::Object::DestroyImmediate(g);
    std::string why;
    // is_object is tested before contains and the lookup, so a template without a "rect" hands
    // over a null value.
    engine::TemplateRect::Parse(tpl->json().is_object() && tpl->json().contains("rect") ? tpl->json()["rect"]
                                                                                       : nlohmann::json(),
                                &why);
  }
  return 0;
}
