#pragma once
// What one frame draws: quads and text runs in drawing order, in screen pixels
// with the origin at the bottom-left and y pointing up (the UI's screen space).
// Built by the canvases each frame, presented by a RenderBackend, kept by the
// headless backend so tests can read what would have been drawn.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class Texture2D;

struct DrawVertex {
  float x = 0, y = 0;  // screen position
  float u = 0, v = 0;  // texture coordinates, 0..1, v up
};

struct DrawColor {
  float r = 1, g = 1, b = 1, a = 1;
  friend bool operator==(const DrawColor&, const DrawColor&) = default;
};

// Clip area in screen pixels; nothing outside it is drawn. The box is always
// set; a mask under a turned parent also keeps its turned rectangle (`quad`,
// corners counter-clockwise), and only what lies inside both is drawn. An
// inverted clip draws only outside the box (a hole cut by the masks above).
struct DrawClip {
  bool enabled = false;
  float xMin = 0, yMin = 0, xMax = 0, yMax = 0;
  bool inverted = false;
  bool rotated = false;
  float quad[8] = {};  // x0, y0, x1, y1, ... when rotated

  bool Contains(float x, float y) const {
    if (!enabled) return true;
    bool in = x >= xMin && x <= xMax && y >= yMin && y <= yMax;
    if (in && rotated && !inverted) in = QuadContains(x, y);
    return inverted ? !in : in;
  }
  bool QuadContains(float x, float y) const;
  // The box is narrowed; of two turned rectangles the inner one (o) is kept.
  // An inverted clip is kept as it is (a hole is not narrowed further).
  DrawClip Intersect(const DrawClip& o) const;
  // The clip of a rectangle given by its four screen corners in order around
  // it: a plain box when it lies square on the screen, else a turned one.
  static DrawClip OfCorners(const float x[4], const float y[4]);
  friend bool operator==(const DrawClip&, const DrawClip&) = default;
};

// How a material changes the picture. Grey, light and flash are the tints the
// game's grey, light and flash materials ask for (flash: a white sheen falling
// off from the upper-left corner); anything else draws as plain colour.
enum class DrawTint : std::uint8_t { None, Grey, Light, Flash };

struct DrawMaterial {
  std::string shader;
  DrawTint tint = DrawTint::None;
  std::vector<std::pair<std::string, float>> floats;  // material properties
  std::vector<std::pair<std::string, DrawColor>> colors;
  // The "_MaskTex" texture (index into DrawList::Textures(), -1 = none): its
  // alpha, stretched over each quad, cuts the quad to a shape.
  int mask = -1;
  float Float(const std::string& name, float fallback = 0) const;
  DrawColor Colour(const std::string& name, DrawColor fallback = {}) const;
};

// Texture pixels the backend may upload: RGBA8, top row first, as images are
// decoded. `id` identifies the texture (its instance id)
// and `version` changes whenever its pixels do, so backends can cache uploads.
// A texture drawn from a `Texture2D` names it as `source` and leaves `rgba`
// empty: its pixels are decoded only when a backend asks for them.
struct DrawTexture {
  int id = 0;
  int width = 0, height = 0;
  const std::uint8_t* rgba = nullptr;
  std::uint64_t version = 0;
  const Texture2D* source = nullptr;
  // The pixels (decoding the source on first use); null for none.
  const std::uint8_t* Pixels() const;
};

struct DrawQuad {
  // Corners in the order bottom-left, top-left, top-right, bottom-right.
  DrawVertex v[4];
  DrawColor color;
  int texture = -1;   // index into DrawList::Textures(); -1 = plain colour
  int material = -1;  // index into DrawList::Materials(); -1 = default
  DrawClip clip;
  int sourceId = 0;  // instance id of the graphic that made it (tests, debugging)
};

// One line (or piece of a line) of text in one colour and one font.
struct DrawText {
  std::string text;  // UTF-8
  std::string font;  // font file path or family key known to the backend
  int fontIndex = 0; // face inside a collection file
  float size = 14;   // pixel size
  float x = 0, y = 0;  // baseline start, screen space
  float scale = 1;   // world scale applied to the run
  float angle = 0;   // degrees, counter-clockwise
  float width = 0;   // laid-out advance width
  DrawColor color;
  DrawClip clip;
  int material = -1;
  bool bold = false;
  int sourceId = 0;
};

// Triangles with a colour per corner: text built glyph by glyph, so mesh
// effects (gradients, outlines) can change it. uv1 and uv2 carry what a
// material's shader may ask for (an outline's glyph box).
struct DrawMeshVertex {
  float x = 0, y = 0;  // screen position
  float u = 0, v = 0;  // texture coordinates, v up
  DrawColor color;
  float uv1[2] = {}, uv2[2] = {};
};

struct DrawMesh {
  std::vector<DrawMeshVertex> vertices;
  std::vector<int> indices;  // three per triangle
  int texture = -1;
  int material = -1;
  DrawClip clip;
  std::string text;  // what it spells, for tests and tools
  int sourceId = 0;
};

class DrawList {
 public:
  enum class Kind : std::uint8_t { Quad, Text, Mesh };
  struct Command {
    Kind kind;
    int index;
  };

  void Clear();
  void SetScreenSize(int width, int height) {
    width_ = width;
    height_ = height;
  }
  int Width() const { return width_; }
  int Height() const { return height_; }

  void AddQuad(const DrawQuad& q);
  void AddText(DrawText t);
  void AddMesh(DrawMesh m);
  // Returns the index of the texture, adding it once per id per list.
  int AddTexture(const DrawTexture& t);
  int AddMaterial(DrawMaterial m);

  const std::vector<Command>& Commands() const { return commands_; }
  const std::vector<DrawQuad>& Quads() const { return quads_; }
  const std::vector<DrawText>& Texts() const { return texts_; }
  const std::vector<DrawMesh>& Meshes() const { return meshes_; }
  const std::vector<DrawTexture>& Textures() const { return textures_; }
  const std::vector<DrawMaterial>& Materials() const { return materials_; }

  // Every text run and text mesh joined, in drawing order (tests read what a
  // screen shows).
  std::string AllText() const;

 private:
  int width_ = 0, height_ = 0;
  std::vector<Command> commands_;
  std::vector<DrawQuad> quads_;
  std::vector<DrawText> texts_;
  std::vector<DrawMesh> meshes_;
  std::vector<DrawTexture> textures_;
  std::vector<DrawMaterial> materials_;
};

}  // namespace engine
