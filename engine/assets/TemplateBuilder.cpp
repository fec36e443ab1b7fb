/*
 * Turns a layout's JSON into a tree of game objects, or in check mode builds a throwaway tree to
 * find mistakes. Node creates an object, Apply writes its keys, and Components and further Node
 * calls fill in what lies below. References to objects and assets are only queued during the walk;
 * ResolveReferences must run after it, while the JSON and the objects still exist. Mistakes are
 * collected with their place in the JSON, and the walk carries on past them, so one run can report
 * several.
 */
#include "engine/assets/TemplateBuilder.h"

#include <algorithm>

#include "engine/assets/AssetLookup.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/TemplateRect.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

namespace {

// Counts templates open at once, not objects. Reaching it is reported in the same words as a real
// cycle.
constexpr int kMaxTemplateDepth = 16;
// Deeper trees are refused: every level costs stack in the walks over them.
constexpr int kMaxNodeDepth = 128;
// In the order of TemplateBuilder::NodeKey.
constexpr std::string_view kNodeKeys[] = {"name", "active", "tag", "layer", "rect", "position", "rotation", "scale",
                                          "components", "children", "template"};
// The index of a name here is also its slot in NodeKeys, so a new key must be added at the same
// position in both the list and the enum.
constexpr std::size_t kNodeKeyCount = std::size(kNodeKeys);
// Types tried, in order, for a reference written as an asset name.
const char* const kRefTypes[] = {"Sprite", "Material", "Font", "AudioClip", "Texture2D",
                                 "TextAsset", "SpriteAtlas", "GameObject", "AssetBundleManifest"};

// A field whose name is taken by the component's own "type" key is written
// in a layout under another key.
struct FieldKey {
  // Applies to the named component and to types derived from it.
  const char* component;
  const char* key;
  const char* field;
};
// In an Image, "type" names the component, so the field called type is written under the key
// "imageType".
const FieldKey kRenamedFieldKeys[] = {{"Image", "imageType", "type"}};

// Keys that begin with "//" are notes in a layout and are skipped without an error.
bool IsComment(const std::string& key) { return key.rfind("//", 0) == 0; }

// Extends a JSON path for messages: "children[2]" and "rect" give "children[2].rect". The root has
// an empty path, so its keys stand alone.
std::string Join(const std::string& where, const std::string& key) { return where.empty() ? key : where + "." + key; }

// fill is the value of a missing component, 1 for a scale and 0 otherwise: [2, 3] reads as (2, 3,
// 1) for a scale and (2, 3, 0) for a position. On failure out is left as it was.
bool ReadVector3(const nlohmann::json& j, Vector3& out, float fill) {
  if (j.is_number()) {
    if (fill != 1.0f) return false;  // a lone number is a uniform scale only
    float f = j.get<float>();
    out = {f, f, f};
    return true;
  }
  if (j.is_array() && (j.size() == 2 || j.size() == 3)) {
    for (const auto& x : j) {
      if (!x.is_number()) return false;
    }
    out = {j[0].get<float>(), j[1].get<float>(), j.size() == 3 ? j[2].get<float>() : (fill == 1.0f ? 1.0f : 0.0f)};
    return true;
  }
  if (j.is_object()) {
    for (auto& [k, v] : j.items()) {
      if ((k != "x" && k != "y" && k != "z") || !v.is_number()) return false;
    }
    float d = fill == 1.0f ? 1.0f : 0.0f;
    out = {j.value("x", d), j.value("y", d), j.value("z", d)};
    return true;
  }
  return false;
}

bool IsRectObject(const GameObject* g) { return g && dynamic_cast<RectTransform*>(&g->transform()); }

// Matches by IsA, so the name of a base type finds a derived component; with several matches the
// first in component order wins.
Component* FindComponentNamed(GameObject& g, const std::string& type) {
  auto& reg = TypeRegistry::Instance();
  for (int i = 0; i < g.ComponentCount(); ++i) {
    Component* c = g.ComponentAt(i);
    if (c && c->IsAlive() && reg.IsA(c->TypeName(), type)) return c;
  }
  return nullptr;
}

// True when the field now refers to something.
bool FieldIsSet(const FieldInfo& f, const Component& c) {
  // The probe turns an object the field holds into true, so a null result means that the field is
  // empty. The object itself never has to be expressed as JSON.
  FieldContext probe;
  probe.writeRef = [](const Object*) { return nlohmann::json(true); };
  return !f.read(c, probe).is_null();
}

}  // namespace

// Records in both modes but logs only when building. It does not stop anything; callers decide
// whether to skip the value, the component or the node.
void TemplateBuilder::Error(const std::string& where, const std::string& message) {
  std::string line = file_ + ": " + (where.empty() ? "" : where + ": ") + message;
  errors_.push_back(line);
  if (mode_ == Mode::Build) Debug::LogError(line);
}

// Returns null only when the node is not an object or lies too deep. Other mistakes still give an
// object, so the tree keeps its shape.
GameObject* TemplateBuilder::Node(const nlohmann::json& node, Transform* parent, const std::string& where,
                                  GameObject* base) {
  if (!node.is_object()) {
    Error(where, "a node is a JSON object");
    return nullptr;
  }
  if (depth_ >= kMaxNodeDepth) {
    Error(where, "objects nest deeper than " + std::to_string(kMaxNodeDepth) + " levels");
    return nullptr;
  }
  // Restores the count on every way out of Node. A nested template uses two levels, one for the
  // node that names it and one for its own root, since both go through Node.
  struct Depth {
    int& d;
    explicit Depth(int& x) : d(x) { ++d; }
    ~Depth() { --d; }
  } depth(depth_);
  // One walk over the keys finds every known one (and reports the rest).
  NodeKeys keys;
  for (auto it = node.begin(); it != node.end(); ++it) {
    const std::string& key = it.key();
    std::size_t k = 0;
    while (k < kNodeKeyCount && key != kNodeKeys[k]) ++k;
    if (k < kNodeKeyCount) {
      // Only the address is kept, so the JSON must stay alive and unchanged while the keys are in
      // use.
      keys.slot[k] = &it.value();
    } else if (!IsComment(key)) {
      Error(Join(where, key), "unknown key of an object");
    }
  }
  if (keys.Has(NodeKey::Template)) return FromTemplate(keys, parent, where, base);
  std::string name = "GameObject";
  if (const nlohmann::json* n = keys.Get(NodeKey::Name)) {
    if (n->is_string()) {
      name = n->get<std::string>();
    } else {
      Error(Join(where, "name"), "not a text");
    }
  }
  // A child of a UI object becomes a UI object even without a "rect" of its own.
  const bool rect = keys.Has(NodeKey::Rect) || (parent && IsRectObject(&parent->gameObject()));
  GameObject* g = GameObject::Create(std::move(name), parent, rect ? std::make_unique<RectTransform>() : nullptr);
  // Without a base from above, this object is the one that paths in its whole subtree count from.
  Apply(*g, keys, where, base ? base : g, true);
  return g;
}

// Builds the named template in place of the node, then lays the node's own keys over the result.
// Ownership of the position in the tree stays with the outer node: the template's root is created
// directly under parent.
GameObject* TemplateBuilder::FromTemplate(const NodeKeys& keys, Transform* parent,
                                          const std::string& where, GameObject* base) {
  const auto& ref = *keys.Get(NodeKey::Template);
  std::string key = Join(where, "template");
  GameObject* g = nullptr;
  if (!ref.is_string() || ref.get<std::string>().empty()) {
    Error(key, "not a template name");
  } else if (mode_ == Mode::Check) {
    if (templateExists && !templateExists(ref.get<std::string>())) Error(key, "no template named " + ref.get<std::string>());
    sawTemplate_ = true;
  } else {
    std::string name = ref.get<std::string>();
    auto* tpl = dynamic_cast<ObjectTemplate*>(AssetLookup::Find(name, ObjectTemplate::kAssetType));
    if (!tpl) {
      // Compares the template objects themselves, so a cycle through several templates is caught
      // as well as a direct one.
      Error(key, "no template named " + name);
    } else if (std::find(stack_.begin(), stack_.end(), static_cast<const void*>(tpl)) != stack_.end() ||
               static_cast<int>(stack_.size()) >= kMaxTemplateDepth) {
      Error(key, "template " + name + " contains itself");
    } else if (tpl->HasSeveralRoots()) {
      Error(key, "template " + name + " has several roots");
    } else {
      // Everything set up from here to the pop belongs to the nested template alone: the stack
      // entry, its lookup, and the file named in errors. Paths in messages start again from an
      // empty one.
      stack_.push_back(tpl);
      documents_.push_back(tpl->document());  // its references point into it until they are resolved
      AssetLookup::Scope lookup(tpl->localLookup());
      std::string savedFile = file_;
      file_ = tpl->file();
      // The null base makes the template's own paths count from its root, wherever it is nested.
      // Keys laid over it by the outer node use the outer base instead.
      g = Node(tpl->json(), parent, "", nullptr);
      file_ = savedFile;
      stack_.pop_back();
    }
  }
  // Reached after every error above and always in check mode. The name falls back from "name" to
  // the template's name and then to "GameObject".
  if (!g) {
    // Keep the tree whole: a named empty object stands in for what is missing.
    const bool rect = keys.Has(NodeKey::Rect) || (parent && IsRectObject(&parent->gameObject()));
    const nlohmann::json* n = keys.Get(NodeKey::Name);
    std::string name = n && n->is_string() ? n->get<std::string>()
                       : ref.is_string()   ? ref.get<std::string>()
                                           : "GameObject";
    g = GameObject::Create(std::move(name), parent, rect ? std::make_unique<RectTransform>() : nullptr);
    Apply(*g, keys, where, base ? base : g, true);
    return g;
  }
  // Not fresh: keys that are absent leave what the template set, components it has are edited, and
  // "children" are added to those already there.
  Apply(*g, keys, where, base ? base : g, false);
  return g;
}

// Writes the keys in a fixed order, whatever their order in the JSON. Components come before
// children, and "active" is applied last, once the subtree is in place. A bad value is reported
// and skipped without affecting the other keys.
void TemplateBuilder::Apply(GameObject& g, const NodeKeys& keys, const std::string& where, GameObject* base,
                            bool fresh) {
  // A fresh object already has the name it was made with.
  if (auto it = keys.Get(NodeKey::Name);
      it && it->is_string() && (!fresh || g.Name() != it->get_ref<const std::string&>())) {
    g.SetName(it->get<std::string>());
  }
  if (auto it = keys.Get(NodeKey::Tag)) {
    if (it->is_string()) {
      g.SetTag(it->get<std::string>());
    } else {
      Error(Join(where, "tag"), "not a text");
    }
  }
  if (auto it = keys.Get(NodeKey::Layer)) {
    if (it->is_number_integer() && it->get<int>() >= 0 && it->get<int>() < 32) {
      g.SetLayer(it->get<int>());
    } else {
      Error(Join(where, "layer"), "not a layer number 0-31");
    }
  }
  auto* rectTransform = dynamic_cast<RectTransform*>(&g.transform());
  if (auto it = keys.Get(NodeKey::Rect)) {
    std::string why;
    auto desc = TemplateRect::Parse(*it, &why);
    if (!desc) {
      Error(Join(where, "rect"), why);
    } else if (!rectTransform) {
      Error(Join(where, "rect"), "the object has no rect (its template is not a UI object)");
    } else {
      desc->ApplyTo(*rectTransform);
    }
  } else if (rectTransform && fresh) {
    // A fresh UI object without a "rect" gets the defaults, centred and 100 by 100. Over a nested
    // template this is skipped, or the template's own rect would be lost.
    TemplateRect{}.ApplyTo(*rectTransform);
  }
  if (auto it = keys.Get(NodeKey::Position)) {
    Vector3 v;
    if (rectTransform) {
      Error(Join(where, "position"), "a UI object is placed by its rect (x, y)");
    } else if (!ReadVector3(*it, v, 0.0f)) {
      Error(Join(where, "position"), "not [x, y, z]");
    } else {
      g.transform().SetLocalPosition(v);
    }
  }
  if (auto it = keys.Get(NodeKey::Rotation)) {
    Vector3 e;
    // Must come before ReadVector3, which refuses a lone number when fill is 0. So 90 means (0, 0,
    // 90).
    if (it->is_number()) {
      g.transform().SetLocalEulerAngles({0, 0, it->get<float>()});
    } else if (ReadVector3(*it, e, 0.0f)) {
      g.transform().SetLocalEulerAngles(e);
    } else {
      Error(Join(where, "rotation"), "not degrees about z or [x, y, z]");
    }
  }
  if (auto it = keys.Get(NodeKey::Scale)) {
    Vector3 s;
    if (ReadVector3(*it, s, 1.0f)) {
      g.transform().SetLocalScale(s);
    } else {
      Error(Join(where, "scale"), "not a number or [x, y, z]");
    }
  }
  if (auto it = keys.Get(NodeKey::Components)) {
    if (it->is_array()) {
      Components(g, *it, Join(where, "components"), base, fresh);
    } else {
      Error(Join(where, "components"), "not a list");
    }
  }
  if (auto it = keys.Get(NodeKey::Children)) {
    if (it->is_array()) {
      for (std::size_t i = 0; i < it->size(); ++i) {
        // A child that could not be made is simply absent, and its siblings are still built. All
        // share the base passed down.
        Node((*it)[i], &g.transform(), Join(where, "children[" + std::to_string(i) + "]"), base);
      }
    } else {
      Error(Join(where, "children"), "not a list");
    }
  }
  if (auto it = keys.Get(NodeKey::Active)) {
    if (it->is_boolean()) {
      g.SetActive(it->get<bool>());
    } else {
      Error(Join(where, "active"), "not true or false");
    }
  }
}

// Caches unknown names too, as an entry with null info, so repeated misses do not search the
// registry again. Callers may hold the returned pointer while other types are added, since an
// unordered_map does not move its elements when it grows.
TemplateBuilder::TypeEntry* TemplateBuilder::Type(const std::string& name) {
  auto it = types_.find(name);
  if (it != types_.end()) return it->second.info ? &it->second : nullptr;
  auto& reg = TypeRegistry::Instance();
  TypeEntry entry;
  entry.info = reg.Find(name);
  if (entry.info) {
    entry.fields = reg.AllFields(*entry.info);
    for (std::size_t k = 0; k < std::size(kRenamedFieldKeys); ++k)
      if (reg.IsA(name, kRenamedFieldKeys[k].component)) entry.renamed.push_back(k);
  }
  it = types_.emplace(name, std::move(entry)).first;
  return it->second.info ? &it->second : nullptr;
}

// True when the object's transform is of the named type or derives from it, so an entry naming a
// base type of a RectTransform edits that transform instead of adding a component. The answer is
// remembered per transform type.
bool TemplateBuilder::IsTransformOf(TypeEntry& type, const Component& transform) {
  const TypeInfo* t = TypeRegistry::Instance().FindFor(transform);
  for (const auto& [known, is] : type.transforms)
    if (known == t) return is;
  const bool is = t && TypeRegistry::Instance().IsA(t->name, type.info->name);
  type.transforms.emplace_back(t, is);
  return is;
}

// An entry that cannot be used is reported and skipped, and the rest of the list goes on.
void TemplateBuilder::Components(GameObject& g, const nlohmann::json& list, const std::string& where,
                                 GameObject* base, bool fresh) {
  for (std::size_t i = 0; i < list.size(); ++i) {
    const auto& desc = list[i];
    std::string at = where + "[" + std::to_string(i) + "]";
    const nlohmann::json* typeKey = nullptr;
    if (desc.is_object()) {
      if (auto t = desc.find("type"); t != desc.end() && t->is_string()) typeKey = &*t;
    }
    if (!typeKey) {
      Error(at, "a component is an object with a \"type\"");
      continue;
    }
    const std::string& type = typeKey->get_ref<const std::string&>();
    TypeEntry* entry = Type(type);
    if (!entry) {
      Error(Join(at, "type"), "unknown component type " + type);
      continue;
    }
    const TypeInfo* info = entry->info;
    Component* c = nullptr;
    // The transform, and (over a nested template) a component it already has, are changed in place.
    if (IsTransformOf(*entry, g.transform())) c = &g.transform();
    // On a fresh object two entries of one type give two components. Over a nested template both
    // would edit the first match.
    if (!c && !fresh) c = FindComponentNamed(g, type);
    if (!c) {
      if (!info->create) {
        Error(Join(at, "type"), type + " cannot be added (it is abstract)");
        continue;
      }
      c = g.AddComponent(info->create());
    }
    if (!c) {
      Error(Join(at, "type"), type + " could not be added");
      continue;
    }
    // Only fields named in the entry are written; the others keep the values the component already
    // has.
    for (auto item = desc.begin(); item != desc.end(); ++item) {
      const std::string& key = item.key();
      const auto& value = item.value();
      if (key == "type" || IsComment(key)) continue;
      std::string_view fieldName = key;
      for (std::size_t k : entry->renamed) {
        if (key == kRenamedFieldKeys[k].key) fieldName = kRenamedFieldKeys[k].field;
      }
      auto f = std::find_if(entry->fields.begin(), entry->fields.end(),
                            [fieldName](const FieldInfo* x) { return x->name == fieldName; });
      if (f == entry->fields.end()) {
        Error(Join(at, key), "unknown field of " + type);
        continue;
      }
      const bool renamed = fieldName != key;
      // The target may be a later sibling or an object not yet made, so writing waits for
      // ResolveReferences. The queue holds a pointer to the JSON value, not a copy.
      if ((*f)->isReference) {
        if (mode_ == Mode::Check) CheckReference(value, Join(at, key));
        refs_.push_back({Ref<Component>(c), *f, &value, Ref<GameObject>(base), Join(at, key)});
        continue;
      }
      // A value of the wrong kind throws while being converted; catching it here costs only this
      // field.
      try {
        (*f)->write(*c, value, FieldContext{});
        // Enum names read back as written; a misspelt one would fall back to the first.
        if (renamed && (*f)->read(*c, FieldContext{}) != value)
          Error(Join(at, key), "bad value for " + type + "." + key + " (" + value.dump() + ")");
      } catch (const std::exception& e) {
        Error(Join(at, key), "bad value for " + type + "." + key + " (" + e.what() + ")");
      }
    }
  }
}

// Checks the form of a reference, and for an asset that the name exists, not that it fits the
// field. Null is valid and clears the field. Whether a path leads anywhere is left to
// ResolveReferences.
void TemplateBuilder::CheckReference(const nlohmann::json& value, const std::string& where) {
  if (value.is_null()) return;
  if (value.is_string()) {
    if (assetExists && !assetExists(value.get<std::string>())) Error(where, "no asset named " + value.get<std::string>());
    return;
  }
  if (value.is_object() && value.contains("path") && value["path"].is_string() &&
      (!value.contains("component") || value["component"].is_string())) {
    for (auto& [k, v] : value.items()) {
      if (k != "path" && k != "component") Error(Join(where, k), "unknown key of a reference");
    }
    return;
  }
  Error(where, "a reference is an asset name or {\"path\": ...}");
}

void TemplateBuilder::ResolveReferences() {
  AssetLookup::Memo memo;  // a layout names the same atlases and fonts over and over
  auto refs = std::move(refs_);
  refs_.clear();
  for (auto& r : refs) {
    Component* c = r.component.Get();
    // The component may have been destroyed since it was queued; the reference is then dropped
    // without an error.
    if (!c) continue;
    const nlohmann::json& value = *r.value;
    // Writes one candidate; 1 when the field took it, 0 when it does not fit, -1 on a bad value.
    auto attempt = [&](Object* candidate) {
      // The context answers the field's request for an object with the candidate, whatever the
      // JSON says. Reading the field back then shows whether it accepted the type.
      FieldContext ctx;
      ctx.readRef = [candidate](const nlohmann::json&) { return candidate; };
      try {
        r.field->write(*c, value, ctx);
      } catch (const std::exception& e) {
        Error(r.where, std::string("bad reference (") + e.what() + ")");
        return -1;
      }
      // Writing null always counts as success, since an empty field is what was asked for.
      return (!candidate || FieldIsSet(*r.field, *c)) ? 1 : 0;
    };
    const std::string fieldName = c->TypeName() + "." + r.field->name;
    if (value.is_null()) {
      attempt(nullptr);
    } else if (value.is_object() && value.contains("path") && value["path"].is_string()) {
      GameObject* base = r.base.Get();
      std::string path = value["path"].get<std::string>();
      // An empty path or "." means the base itself. A base that is gone ends up as a path not
      // found.
      Transform* t = !base ? nullptr : (path.empty() || path == ".") ? &base->transform() : base->transform().Find(path);
      if (!t) {
        // Nested templates are not expanded when checking, so paths into them cannot be told.
        if (mode_ == Mode::Build || !sawTemplate_) Error(r.where, "no object at the path \"" + path + "\"");
        continue;
      }
      GameObject& target = t->gameObject();
      std::vector<Object*> candidates;
      if (value.contains("component") && value["component"].is_string()) {
        if (Component* k = FindComponentNamed(target, value["component"].get<std::string>())) candidates.push_back(k);
      } else {
        // The object goes first, then its components in order, so a field takes the first of them
        // that fits.
        candidates.push_back(&target);
        for (int i = 0; i < target.ComponentCount(); ++i) candidates.push_back(target.ComponentAt(i));
      }
      int result = 0;
      for (Object* o : candidates) {
        // Both 1 and -1 end the search; going on after a bad value would report it again for each
        // candidate.
        if ((result = attempt(o)) != 0) break;
      }
      if (result == 0) Error(r.where, "the object at \"" + path + "\" does not fit the field " + fieldName);
    } else if (value.is_string() && mode_ == Mode::Build) {
      // Types are tried one by one, so only what is needed gets loaded.
      std::string name = value.get<std::string>();
      bool found = false;
      int result = 0;
      // One name can belong to assets of several types. If the Sprite of that name does not fit,
      // the Material is tried next, and so on; found keeps "no such asset" apart from "wrong
      // type".
      for (const char* type : kRefTypes) {
        Object* o = AssetLookup::Find(name, type);
        if (!o) continue;
        found = true;
        if ((result = attempt(o)) != 0) break;
      }
      if (!found) {
        Error(r.where, "no asset named " + name);
      } else if (result == 0) {
        Error(r.where, "the asset " + name + " does not fit the field " + fieldName);
      }
    }
  }
}

// Runs the same code as a real build on a scratch tree. JSON that gives no template returns at
// once, with just the parser's errors.
std::vector<std::string> ValidateTemplate(const std::string& file, std::string_view json,
                                          std::function<bool(const std::string&)> assetExists,
                                          std::function<bool(const std::string&)> templateExists) {
  std::vector<std::string> errors;
  auto tpl = ObjectTemplate::FromJson(file, json, file, &errors);
  if (!tpl) return errors;
  TemplateBuilder builder(file, TemplateBuilder::Mode::Check);
  builder.assetExists = std::move(assetExists);
  builder.templateExists = std::move(templateExists);
  std::vector<Ref<GameObject>> scratch;
  {
    // Objects built to try the field values are gone before any Awake would run.
    ConstructionScope scope;
    const auto& j = tpl->json();
    if (tpl->HasSeveralRoots()) {
      const auto& list = j.is_array() ? j : j["roots"];
      for (std::size_t i = 0; i < list.size(); ++i) {
        // Each root is its own base, so a path cannot start from another root.
        scratch.emplace_back(builder.Node(list[i], nullptr, "roots[" + std::to_string(i) + "]", nullptr));
      }
    } else {
      scratch.emplace_back(builder.Node(j, nullptr, "", nullptr));
    }
    // Must follow all roots and precede their destruction, because queued references to destroyed
    // components are skipped and their mistakes would go unseen.
    builder.ResolveReferences();
    for (auto& g : scratch) {
      // A root that Node refused is null here and has nothing to destroy.
      if (g) Object::DestroyImmediate(g.Get());
    }
  }
  return builder.errors();
}

}  // namespace engine
