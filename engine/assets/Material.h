#pragma once
// A shader name and a bag of named properties (floats, colours, vectors,
// textures). Copying a material copies its bag; the copy is a new object.

#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "engine/assets/Texture2D.h"
#include "engine/core/Color.h"
#include "engine/core/Vector4.h"

namespace engine {

class Material : public Object {
 public:
  static constexpr const char* kAssetType = "Material";
  explicit Material(std::string shaderName = "UI/Default", std::string name = {});
  // A copy of another material's shader and properties.
  Material(const Material& source);

  // Reads the JSON form (docs/bundle-format.md, "Material"); texture names are
  // resolved through `textures` when given. Null with a log line on bad JSON.
  using TextureLookup = std::function<Texture2D*(const std::string& name)>;
  static std::unique_ptr<Material> FromJson(std::string name, std::span<const std::uint8_t> json,
                                            const TextureLookup& textures = {});

  const std::string& shaderName() const { return shader_; }
  void SetShader(std::string shader) { shader_ = std::move(shader); }
  int renderQueue() const { return renderQueue_; }
  void SetRenderQueue(int q) { renderQueue_ = q; }

  bool HasProperty(const std::string& name) const { return props_.count(name) != 0; }
  void SetFloat(const std::string& name, float v) { props_[name] = v; }
  void SetInt(const std::string& name, int v) { props_[name] = static_cast<float>(v); }
  void SetColor(const std::string& name, Color c) { props_[name] = c; }
  void SetVector(const std::string& name, Vector4 v) { props_[name] = v; }
  void SetTexture(const std::string& name, Texture2D* t) { props_[name] = Ref<Texture2D>(t); }
  // Missing or differently typed properties read as 0, clear, zero, null.
  float GetFloat(const std::string& name) const;
  int GetInt(const std::string& name) const { return static_cast<int>(GetFloat(name)); }
  Color GetColor(const std::string& name) const;
  Vector4 GetVector(const std::string& name) const;
  Texture2D* GetTexture(const std::string& name) const;
  std::vector<std::string> GetPropertyNames() const;

  // The "_Color" and "_MainTex" shortcuts.
  Color color() const { return HasProperty("_Color") ? GetColor("_Color") : Color::white(); }
  void SetColor(Color c) { SetColor("_Color", c); }
  Texture2D* mainTexture() const { return GetTexture("_MainTex"); }
  void SetMainTexture(Texture2D* t) { SetTexture("_MainTex", t); }

  void CopyPropertiesFromMaterial(const Material& other) { props_ = other.props_; }

  using Value = std::variant<float, Color, Vector4, Ref<Texture2D>>;
  const std::map<std::string, Value>& properties() const { return props_; }

 private:
  std::string shader_;
  int renderQueue_ = 3000;
  std::map<std::string, Value> props_;
};

}  // namespace engine
