// Text drawn glyph by glyph as a mesh, and the mesh effects designers put on
// it: two- and three-colour gradients and the outline preparation.

#include <gtest/gtest.h>

#include "engine/assets/Material.h"
#include "engine/render/Screen.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "tests/ui/widgets/WidgetFixture.h"
#include "ui/effects/OutlineScript.h"
#include "ui/effects/TextVerticalGradient.h"

namespace uitest {
namespace {

using namespace GameFramework;
using engine::Color32;
using engine::UIVertex;

// These tests look at vertices instead of pixels. They take a mesh from a label or build one by
// hand, run the effect on it directly and read positions, colours and texture coordinates back.
// ModifyMesh changes the VertexHelper in place, so a second call works on the result of the first.
// The two-colour gradient only recolours vertices, the three-colour one replaces each quad by
// bands, and the outline works on a plain triangle stream.
class TextEffectsTest : public WidgetTest {
 protected:
  engine::Text* Label(const std::string& text) {
    auto* rt = Box("Label", &canvas->transform(), {600, 100});
    auto* t = rt->gameObject().AddComponent<engine::Text>();
    t->SetFontSize(40);
    t->SetText(text);
    return t;
  }
  const engine::DrawMesh* MeshOf(const engine::DrawList& list, engine::Graphic* g) {
    for (auto& m : list.Meshes())
      if (m.sourceId == g->gameObject().GetInstanceID()) return &m;
    return nullptr;
  }
};

TEST_F(TextEffectsTest, AMeshEffectTurnsTextIntoOneQuadPerGlyphWithoutSpaces) {
  auto* t = Label("ab c<color=#ff0000>d</color>");
  EXPECT_FALSE(t->WantsMesh());
  EXPECT_TRUE(Draw().Meshes().empty()) << "plain text keeps drawing as runs";
  t->gameObject().AddComponent<TextVerticalGradientTwoColor>();
  engine::VertexHelper vh;
  t->BuildGlyphMesh(vh);
  // The space and the colour tags give no quads: four glyphs make 4 x 4 = 16 corners and 4 x 6 =
  // 24 indices.
  EXPECT_EQ(vh.currentVertCount(), 16);  // a, b, c, d
  EXPECT_EQ(vh.currentIndexCount(), 24);
  std::vector<UIVertex> stream;
  vh.GetUIVertexStream(stream);
  // Stream order per glyph: top-left, top-right, bottom-right, bottom-right, bottom-left, top-left.
  EXPECT_LT(stream[0].position.x, stream[1].position.x);
  EXPECT_GT(stream[1].position.y, stream[2].position.y);
  EXPECT_EQ(stream[2].position.x, stream[3].position.x);
  EXPECT_EQ(stream[5].position.x, stream[0].position.x);
  auto list = Draw();
  // All glyphs share one mesh, and the text reported for it keeps the space but not the tags.
  ASSERT_EQ(list.Meshes().size(), 1u);
  EXPECT_EQ(list.AllText(), "ab cd");
  EXPECT_GE(list.Meshes()[0].texture, 0);
}

TEST_F(TextEffectsTest, TwoColourGradientRunsFromBottomThroughItsMidpointToTop) {
  engine::VertexHelper vh;
  auto vert = [](float y) {
    UIVertex v;
    v.position = {0, y, 0};
    return v;
  };
  // The gradient needs only heights, so loose vertices without triangles will do. They span 0 to
  // 100; the one at 25 serves the shifted midpoint below.
  for (float y : {0.0f, 50.0f, 100.0f, 25.0f}) vh.AddVert(vert(y));
  auto* t = Label("x");
  auto* g = t->gameObject().AddComponent<TextVerticalGradientTwoColor>();
  g->ModifyMesh(vh);
  UIVertex v;
  vh.PopulateUIVertex(v, 0);
  EXPECT_EQ(v.color, (Color32{0, 0, 0, 255}));
  vh.PopulateUIVertex(v, 1);
  // Halfway between 0 and 255 is 127.5, which is cut to 127, not rounded up.
  EXPECT_EQ(v.color, (Color32{127, 127, 127, 255}));
  vh.PopulateUIVertex(v, 2);
  EXPECT_EQ(v.color, (Color32{255, 255, 255, 255}));
  g->center = 0.25f;  // the midpoint a quarter of the way up
  g->ModifyMesh(vh);
  vh.PopulateUIVertex(v, 3);
  EXPECT_EQ(v.color, (Color32{127, 127, 127, 255}));
  // At the lower limit of center even the top vertex, white until now, takes the bottom colour.
  g->center = 0;
  g->ModifyMesh(vh);
  vh.PopulateUIVertex(v, 2);
  EXPECT_EQ(v.color, (Color32{0, 0, 0, 255}));
  g->SetEnabled(false);
  g->center = 1;
  g->ModifyMesh(vh);
  // Black is what the pass with center 0 left behind, so a skipped pass must leave it there.
  vh.PopulateUIVertex(v, 2);
  EXPECT_EQ(v.color, (Color32{0, 0, 0, 255})) << "does nothing while inactive";
}

TEST_F(TextEffectsTest, ThreeColourGradientCutsEveryGlyphIntoFiveBands) {
  auto* t = Label("abc");
  t->gameObject().AddComponent<TextVerticalGradientThreeColor>();
  engine::VertexHelper vh;
  t->BuildGlyphMesh(vh);
  t->gameObject().GetComponent<TextVerticalGradientThreeColor>()->ModifyMesh(vh);
  // Three glyphs x 5 bands x 2 triangles x 3 corners = 90. Corners are no longer shared, so
  // vertices and indices are equal in number.
  EXPECT_EQ(vh.currentVertCount(), 90);
  EXPECT_EQ(vh.currentIndexCount(), 90);  // 30 triangles
  std::vector<UIVertex> s;
  vh.GetUIVertexStream(s);
  // The glyph keeps the text colour at its top and bottom; the bands between
  // carry the set colours (blue at 0.3 of the height).
  EXPECT_EQ(s[0].color, (Color32{255, 255, 255, 255}));
  // Each band fills six entries from the top down: 2 is the lower right of the first band, 14 = 12
  // + 2 that of the third, and 28 = 24 + 4 the lower left of the last, the glyph's bottom.
  EXPECT_EQ(s[2].color, (Color32{255, 0, 0, 255}));
  EXPECT_EQ(s[14].color, (Color32{0, 0, 255, 255}));
  const float bottom = s[28].position.y, top = s[0].position.y;
  EXPECT_NEAR(s[14].position.y, bottom + (top - bottom) * 0.3f, 0.01f);
}

TEST_F(TextEffectsTest, OutlineWidthFollowsTheScreenAndTheSetUpIsChecked) {
  struct Case {
    int w, h;
    float width;
  } cases[] = {{1080, 1920, 4}, {540, 1920, 2}, {1080, 960, 2}};
  for (auto c : cases) {
    engine::Screen::SetResolution(c.w, c.h);
    auto* t = Label("ab");
    t->gameObject().AddComponent<engine::Outline>()->effectColor = {0, 0, 1, 1};
    engine::Material mat(OutlineScript::kShader);
    t->SetMaterial(&mat);
    auto* o = t->gameObject().AddComponent<OutlineScript>();
    // Start is called by hand because no frame runs here. It needs the material and the Outline in
    // place, since it copies the width and the Outline's colour into the material.
    o->Start();
    EXPECT_FLOAT_EQ(o->OutlineWidth(), c.width) << c.w << "x" << c.h;
    EXPECT_FLOAT_EQ(mat.GetFloat("_OutlineWidth"), c.width);
    EXPECT_EQ(mat.GetColor("_OutlineColor"), (engine::Color{0, 0, 1, 1}));
    EXPECT_EQ(t->canvas()->additionalShaderChannels() & 3, 3);
    // The material is local to this pass, so the text must let go of it before it is destroyed.
    t->SetMaterial(nullptr);
    engine::GameObject::DestroyImmediate(&t->gameObject());
  }
  auto* t = Label("ab");
  engine::Material other("UI/Default");
  t->SetMaterial(&other);
  t->gameObject().AddComponent<OutlineScript>()->Start();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Shader is Not Unlit/OutlineShader"), lines.end());
  // With the wrong shader Start logs and leaves the material alone. The canvas is shared by all
  // the labels, so its channels still show the loop's work.
  EXPECT_FALSE(other.HasProperty("_OutlineWidth"));
  EXPECT_EQ(t->canvas()->additionalShaderChannels(), 3) << "left as the last set-up made it";
  t->SetMaterial(nullptr);
}

TEST_F(TextEffectsTest, OutlineGrowsEachTriangleOutwardAndKeepsItsTextureBox) {
  // One glyph quad 10 wide and 20 high, uv 0.1..0.3 by 0.5..0.9.
  UIVertex tl, tr, br, bl;
  tl.position = {0, 20, 0}, tl.uv0 = {0.1f, 0.9f, 0, 0};
  tr.position = {10, 20, 0}, tr.uv0 = {0.3f, 0.9f, 0, 0};
  br.position = {10, 0, 0}, br.uv0 = {0.3f, 0.5f, 0, 0};
  bl.position = {0, 0, 0}, bl.uv0 = {0.1f, 0.5f, 0, 0};
  // Two triangles in stream order, with the shared corners top-left and bottom-right written out
  // twice.
  std::vector<UIVertex> s{tl, tr, br, br, bl, tl};
  OutlineScript::GrowTriangles(s, 2);
  EXPECT_FLOAT_EQ(s[0].position.x, -2);
  EXPECT_FLOAT_EQ(s[0].position.y, 22);
  EXPECT_FLOAT_EQ(s[2].position.x, 12);
  EXPECT_FLOAT_EQ(s[2].position.y, -2);
  // The texture moves with the corner: 0.02 per unit across, 0.02 per unit up.
  EXPECT_NEAR(s[0].uv0.x, 0.06f, 1e-5);
  EXPECT_NEAR(s[0].uv0.y, 0.94f, 1e-5);
  EXPECT_NEAR(s[2].uv0.x, 0.34f, 1e-5);
  EXPECT_NEAR(s[2].uv0.y, 0.46f, 1e-5);
  // uv1 holds the lower corner of the glyph's original texture box and uv2 the upper one; both
  // must stay as they were before the growth, on every vertex.
  for (auto& v : s) {
    EXPECT_FLOAT_EQ(v.uv1.x, 0.1f);
    EXPECT_FLOAT_EQ(v.uv2.y, 0.9f);
  }
}

}  // namespace
}  // namespace uitest
