/*
 * Checks the shape of a parsed JSON document, wraps it in a template and walks it with a
 * TemplateBuilder for each tree asked for. Text goes through ParsedJsonCache first, so templates
 * with equal text can share one read-only document. FromParsed does the shape checks; the
 * constructors do none, and the root walk relies on those checks having passed.
 */
#include "engine/assets/ObjectTemplate.h"

#include "engine/assets/ParsedJsonCache.h"
#include "engine/assets/TemplateBuilder.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

namespace engine {

ObjectTemplate::ObjectTemplate(std::string name, nlohmann::json json, std::string file)
    : ObjectTemplate(std::move(name), std::make_shared<const nlohmann::json>(std::move(json)), std::move(file)) {}

ObjectTemplate::ObjectTemplate(std::string name, std::shared_ptr<const nlohmann::json> json, std::string file)
    : Object(std::move(name)), json_(std::move(json)), file_(std::move(file)) {}

std::unique_ptr<ObjectTemplate> ObjectTemplate::FromJson(std::string name, std::string_view json, std::string file,
                                                         std::vector<std::string>* errors) {
  return FromParsed(std::move(name), ParsedJsonCache::Parse(json), std::move(file), errors);
}

std::unique_ptr<ObjectTemplate> ObjectTemplate::FromParsed(std::string name, std::shared_ptr<const nlohmann::json> doc,
                                                           std::string file, std::vector<std::string>* errors) {
  // Holds name and file by reference, so it must not be called once they are moved from.
  auto fail = [&](const std::string& why) {
    std::string line = (file.empty() ? name : file) + ": " + why;
    if (errors) {
      errors->push_back(line);
    } else {
      Debug::LogError(line);
    }
    return nullptr;
  };
  if (!doc) return fail("not valid JSON");
  const nlohmann::json& j = *doc;
  // [{...},{...}] and {"roots":[{...}]} both count as a list of roots; an object without "roots"
  // is itself the single root.
  const bool roots = j.is_array() || (j.is_object() && j.contains("roots"));
  if (!j.is_object() && !j.is_array()) return fail("a template is a JSON object");
  if (roots) {
    const auto& list = j.is_array() ? j : j.at("roots");
    if (!list.is_array()) return fail("roots: not a list");
    for (std::size_t i = 0; i < list.size(); ++i) {
      if (!list[i].is_object()) return fail("roots[" + std::to_string(i) + "]: not an object");
    }
  }
  // The file is the label handed to the builder, so a template without one goes by its name.
  if (file.empty()) file = name;
  return std::make_unique<ObjectTemplate>(std::move(name), std::move(doc), std::move(file));
}

bool ObjectTemplate::HasSeveralRoots() const { return json_->is_array() || json_->contains("roots"); }

// The pointers lead into the shared document and hold while this template keeps it.
std::vector<const nlohmann::json*> ObjectTemplate::Roots() const {
  std::vector<const nlohmann::json*> out;
  if (!HasSeveralRoots()) {
    out.push_back(json_.get());
    return out;
  }
  const auto& list = json_->is_array() ? *json_ : json_->at("roots");
  for (const auto& r : list) out.push_back(&r);
  return out;
}

GameObject* ObjectTemplate::Instantiate(Transform* parent) const {
  auto roots = InstantiateRoots(parent);
  return roots.empty() ? nullptr : roots.front();
}

std::vector<GameObject*> ObjectTemplate::InstantiateRoots(Transform* parent) const {
  std::vector<GameObject*> out;
  // Declared before the lookup and the builder, so it is destroyed after both.
  ConstructionScope scope;  // Awake waits until every field and reference is set
  AssetLookup::Scope lookup(local_);
  TemplateBuilder builder(file_, TemplateBuilder::Mode::Build);
  builder.EnterTemplate(this);
  auto roots = Roots();
  for (std::size_t i = 0; i < roots.size(); ++i) {
    // The second of several roots is labelled "roots[1]"; a single root gets an empty label.
    std::string where = HasSeveralRoots() ? "roots[" + std::to_string(i) + "]" : "";
    // A root the builder returns null for is left out, so the result can be shorter than the list,
    // and Instantiate gives the first one built.
    if (GameObject* g = builder.Node(*roots[i], parent, where, nullptr)) out.push_back(g);
  }
  // Runs after the loop, when the builder has been through all the roots, so a reference may point
  // into a later one.
  builder.ResolveReferences();
  return out;
}

GameObject* Instantiate(const ObjectTemplate& original, Transform* parent) { return original.Instantiate(parent); }

}  // namespace engine
