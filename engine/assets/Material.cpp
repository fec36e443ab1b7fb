/*
 * Looks up a material's named properties and loads a material from JSON. The properties sit in one
 * map of variants, and a getter returns a neutral default when the name is missing or holds a type
 * it cannot use. FromJson applies floats, colors, vectors and textures in that order; a malformed
 * section or entry logs an error and gives up the whole material, while a texture that is not
 * found only warns.
 */
#include "engine/assets/Material.h"

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"

namespace engine {

Material::Material(std::string shaderName, std::string name) : Object(std::move(name)), shader_(std::move(shaderName)) {}

// The base is built from the name alone, so the copy is a new Object; the properties are copied,
// and both materials refer to the same textures.
Material::Material(const Material& source)
    : Object(source.Name()), shader_(source.shader_), renderQueue_(source.renderQueue_), props_(source.props_) {}

float Material::GetFloat(const std::string& name) const {
  auto it = props_.find(name);
  if (it == props_.end()) return 0.0f;
  if (auto f = std::get_if<float>(&it->second)) return *f;
  return 0.0f;
}

Color Material::GetColor(const std::string& name) const {
  auto it = props_.find(name);
  if (it == props_.end()) return Color::clear();
  if (auto c = std::get_if<Color>(&it->second)) return *c;
  // Colours and vectors stand in for each other: a vector (1, 0.5, 0, 1) reads as r 1, g 0.5, b 0,
  // a 1. GetVector does the reverse.
  if (auto v = std::get_if<Vector4>(&it->second)) return {v->x, v->y, v->z, v->w};
  return Color::clear();
}

Vector4 Material::GetVector(const std::string& name) const {
  auto it = props_.find(name);
  if (it == props_.end()) return {};
  if (auto v = std::get_if<Vector4>(&it->second)) return *v;
  if (auto c = std::get_if<Color>(&it->second)) return {c->r, c->g, c->b, c->a};
  return {};
}

Texture2D* Material::GetTexture(const std::string& name) const {
  auto it = props_.find(name);
  if (it == props_.end()) return nullptr;
  if (auto t = std::get_if<Ref<Texture2D>>(&it->second)) return t->Get();
  return nullptr;
}

std::vector<std::string> Material::GetPropertyNames() const {
  std::vector<std::string> out;
  for (const auto& [k, v] : props_) out.push_back(k);
  return out;
}

std::unique_ptr<Material> Material::FromJson(std::string name, std::span<const std::uint8_t> json,
                                             const TextureLookup& textures) {
  // The final false turns off parse exceptions; bad input yields a discarded value, tested next.
  auto j = nlohmann::json::parse(json.begin(), json.end(), nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    Debug::LogError("Material " + name + ": not a JSON object");
    return nullptr;
  }
  // Returns a plain nullptr, which converts to the return type, so a check can log and leave in
  // one statement; the half-filled m is freed on the way out.
  auto bad = [&](const std::string& what) {
    Debug::LogError("Material " + name + ": " + what);
    return nullptr;
  };
  auto m = std::make_unique<Material>(j.value("shader", std::string("UI/Default")), name);
  // A renderQueue that is not an integer, such as 2.5, is passed over and not treated as an error.
  if (j.contains("renderQueue") && j["renderQueue"].is_number_integer()) m->SetRenderQueue(j["renderQueue"].get<int>());
  // Accepts three or four numbers and fills a missing fourth with last: [1, 0.5, 0] gets alpha 1
  // as a colour but w 0 as a vector. On false, out may be partly written, so it must not be used.
  auto four = [](const nlohmann::json& a, float out[4], float last) {
    if (!a.is_array() || a.size() < 3 || a.size() > 4) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
      if (!a[i].is_number()) return false;
      out[i] = a[i].get<float>();
    }
    if (a.size() == 3) out[3] = last;
    return true;
  };
  if (auto it = j.find("floats"); it != j.end()) {
    if (!it->is_object()) return bad("\"floats\" is not an object");
    for (auto& [k, v] : it->items()) {
      if (!v.is_number()) return bad("float " + k + " is not a number");
      m->SetFloat(k, v.get<float>());
    }
  }
  if (auto it = j.find("colors"); it != j.end()) {
    if (!it->is_object()) return bad("\"colors\" is not an object");
    for (auto& [k, v] : it->items()) {
      float c[4];
      if (v.is_string()) {
        auto parsed = Color::FromHtml(v.get<std::string>());
        if (!parsed) return bad("colour " + k + " is not #RRGGBB[AA]");
        m->SetColor(k, *parsed);
      } else if (four(v, c, 1.0f)) {
        m->SetColor(k, Color(c[0], c[1], c[2], c[3]));
      } else {
        return bad("colour " + k + " is malformed");
      }
    }
  }
  if (auto it = j.find("vectors"); it != j.end()) {
    if (!it->is_object()) return bad("\"vectors\" is not an object");
    for (auto& [k, v] : it->items()) {
      float c[4];
      if (!four(v, c, 0.0f)) return bad("vector " + k + " is malformed");
      m->SetVector(k, Vector4(c[0], c[1], c[2], c[3]));
    }
  }
  if (auto it = j.find("textures"); it != j.end()) {
    if (!it->is_object()) return bad("\"textures\" is not an object");
    for (auto& [k, v] : it->items()) {
      if (!v.is_string()) return bad("texture " + k + " is not a name");
      // With no lookup supplied, t is null just as when the name is unknown.
      Texture2D* t = textures ? textures(v.get<std::string>()) : nullptr;
      if (!t) Debug::LogWarning("Material " + name + ": texture " + v.get<std::string>() + " not found");
      m->SetTexture(k, t);
    }
  }
  return m;
}

}  // namespace engine
