/*
 * Checks the assets that are built straight from bytes without a bundle: sounds, fonts, sprite
 * atlases, materials and textures, and the manager that passes on atlas requests. Inputs are
 * mostly made in memory, by the byte builders or as inline JSON, while the font test reads system
 * fonts and is skipped when one is missing. Bad input is expected to give null or false and to
 * leave an existing object as it was. Tests that listen to the log remove their listener
 * themselves, since its callback refers to local variables.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>

#include "AssetTestUtil.h"
#include "engine/assets/AudioClip.h"
#include "engine/assets/Font.h"
#include "engine/assets/Material.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/assets/SpriteAtlasManager.h"
#include "engine/core/Debug.h"

using namespace engine;

namespace {

std::vector<std::uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

// A file that cannot be opened gives an empty vector, which the font test uses to detect a missing
// font.
std::vector<std::uint8_t> ReadFile(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), {}};
}

class AssetsPlain : public ::testing::Test {
 protected:
  void SetUp() override { Debug::SetConsoleEnabled(false); }
};

// samples() counts frames, not single values: six values in two channels are 3, and 3 / 8000 is
// the length in seconds.
TEST_F(AssetsPlain, WavHeadersGiveLengthAndSamplesReadAsFloats) {
  // Stereo 16-bit: 3 frames.
  auto clip = AudioClip::FromBytes("beep", assettest::MakeWav(2, 8000, 16, {0, 16384, -32768, 32767, 8192, -8192}));
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->format(), AudioFormat::Wav);
  EXPECT_EQ(clip->channels(), 2);
  EXPECT_EQ(clip->frequency(), 8000);
  EXPECT_EQ(clip->samples(), 3);
  EXPECT_FLOAT_EQ(clip->length(), 3.0f / 8000);
  std::vector<float> out(4, 9.0f);
  // The offset is in frames as well, so 1 skips the first two values. The rest is divided by
  // 32768: -32768 gives -1, 32767 just under 1, and 8192 gives 0.25.
  ASSERT_TRUE(clip->GetData(out, 1));
  EXPECT_FLOAT_EQ(out[0], -1.0f);
  EXPECT_NEAR(out[1], 1.0f, 1e-4);
  EXPECT_FLOAT_EQ(out[2], 0.25f);
  EXPECT_FLOAT_EQ(out[3], -0.25f);

  auto mono8 = AudioClip::FromBytes("m", assettest::MakeWav(1, 22050, 8, {0, 64, -128}));
  ASSERT_NE(mono8, nullptr);
  EXPECT_EQ(mono8->samples(), 3);
  std::vector<float> one(1);
  mono8->GetData(one, 1);
  // The 8-bit value 64 is stored as 192 and read back as (192 - 128) / 128 = 0.5.
  EXPECT_FLOAT_EQ(one[0], 0.5f);
}

TEST_F(AssetsPlain, OggLengthComesFromTheLastPageGranule) {
  // The last granule is 88200 + 441 = 88641 samples, and divided by 44100 that is 2.01 seconds.
  auto clip = AudioClip::FromBytes("music", assettest::MakeOgg(2, 44100, {0, 0, 44100, 88200 + 441}));
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->format(), AudioFormat::Ogg);
  EXPECT_EQ(clip->channels(), 2);
  EXPECT_EQ(clip->frequency(), 44100);
  EXPECT_EQ(clip->samples(), 88641);
  EXPECT_NEAR(clip->length(), 2.01f, 1e-4);
  std::vector<float> out(2);
  // The samples of a compressed clip cannot be read out this way; only its header data is
  // available.
  EXPECT_FALSE(clip->GetData(out, 0));

  // A stream cut inside its last page keeps what was read.
  auto cut = assettest::MakeOgg(1, 48000, {48000, 96000});
  // One byte less makes the last page incomplete, so its granule of 96000 is ignored and the
  // length comes from the page before, 48000.
  cut.resize(cut.size() - 1);
  auto partial = AudioClip::FromBytes("cut", cut);
  ASSERT_NE(partial, nullptr);
  EXPECT_EQ(partial->samples(), 48000);
}

TEST_F(AssetsPlain, BrokenSoundsAreRefused) {
  auto wav = assettest::MakeWav(1, 8000, 16, {1, 2, 3});
  auto noFmt = wav;
  std::memcpy(noFmt.data() + 24, "junk", 4);  // the fmt chunk's id
  auto oddBits = assettest::MakeWav(1, 8000, 16, {1});
  // 24 is where the fmt chunk starts, 8 skips its id and size, and 14 skips the fields before the
  // bit depth.
  oddBits[24 + 8 + 14] = 12;  // bits per sample
  auto ogg = assettest::MakeOgg(1, 8000, {10});
  auto notVorbis = ogg;
  // The page header takes 28 bytes and the packet begins with a type byte, so this overwrites the
  // "v" of "vorbis".
  notVorbis[28 + 1] = 'X';
  std::vector<std::pair<const char*, std::vector<std::uint8_t>>> cases = {
      {"empty", {}},
      {"text", Bytes("hello world, not a sound")},
      {"riff only", std::vector<std::uint8_t>(wav.begin(), wav.begin() + 12)},
      {"no fmt chunk", noFmt},
      {"12-bit samples", oddBits},
      {"ogg header cut", std::vector<std::uint8_t>(ogg.begin(), ogg.begin() + 30)},
      {"not vorbis", notVorbis},
  };
  for (auto& [what, bytes] : cases) EXPECT_EQ(AudioClip::FromBytes("x", bytes), nullptr) << what;
}

// The family name is read from the font's own tables; when they cannot be read, the font is still
// accepted under the asset's name.
TEST_F(AssetsPlain, FontsNameTheirFamily) {
  struct Case {
    const char* path;
    const char* family;
  };
  for (const Case& c : {Case{"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "DejaVu Sans"},
                        Case{"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", "WenQuanYi Micro Hei"}}) {
    auto bytes = ReadFile(c.path);
    // Skipping leaves the whole test, not just this case. The code after the loop therefore runs
    // only if DejaVuSans.ttf was read, which the cuts of up to 300 bytes rely on.
    if (bytes.empty()) GTEST_SKIP() << c.path << " missing";
    auto font = Font::FromBytes("f", bytes);
    ASSERT_NE(font, nullptr) << c.path;
    EXPECT_EQ(font->familyName(), c.family);
    EXPECT_EQ(font->bytes().size(), bytes.size());
  }
  EXPECT_EQ(Font::FromBytes("x", Bytes("not a font at all")), nullptr);
  auto dejavu = ReadFile("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
  for (std::size_t cut : {std::size_t(4), std::size_t(20), std::size_t(300)}) {
    // A cut font is no crash; the name falls back to the asset's.
    auto f = Font::FromBytes("Cut", std::vector<std::uint8_t>(dejavu.begin(), dejavu.begin() + cut));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->familyName(), "Cut");
  }
}

// A bad sprite is dropped with an error of its own while the others stay. In the 8x4 picture
// "outside" would reach from x = 6 to 10, and the last entry has no name, hence 2 sprites and 2
// errors.
TEST_F(AssetsPlain, AtlasSheetCutsSpritesAndSkipsBadOnes) {
  auto png = assettest::MakePng(8, 4, [](int x, int y) { return Color32(x < 4 ? 255 : 0, 0, y * 60, 255); });
  std::string sheet = R"({"texture":"atlas.png","pixelsPerUnit":50,"sprites":[
      {"name":"left","rect":[0,0,4,4],"border":[1,1,1,1]},
      {"name":"right","rect":[4,0,4,4],"pivot":[0,1]},
      {"name":"outside","rect":[6,0,4,4]},
      {"rect":[0,0,1,1]}]})";
  std::vector<std::string> errors;
  int id = Debug::AddListener([&](const std::string& m, const std::string&, LogType t) {
    if (t == LogType::Error) errors.push_back(m);
  });
  // The atlas gets its picture through this callback, by the name the sheet gives; returning false
  // means there is no such picture.
  auto atlas = SpriteAtlas::FromSheet("Common", Bytes(sheet), [&](const std::string& n, std::vector<std::uint8_t>& out) {
    if (n != "atlas.png") return false;
    out = png;
    return true;
  });
  Debug::RemoveListener(id);
  ASSERT_NE(atlas, nullptr);
  EXPECT_EQ(atlas->spriteCount(), 2);
  EXPECT_EQ(errors.size(), 2u);
  Sprite* right = atlas->GetSprite("right");
  ASSERT_NE(right, nullptr);
  EXPECT_EQ(right->rect(), Rect(4, 0, 4, 4));
  EXPECT_EQ(right->pivot(), Vector2(0, 1));
  EXPECT_FLOAT_EQ(right->pixelsPerUnit(), 50);
  EXPECT_EQ(right->texture(), atlas->texture());
  // The right half has no red, and row 3 gives 3 * 60 = 180 in blue, so sprites and sheet use the
  // same top-left origin.
  EXPECT_EQ(Color32(right->texture()->GetPixel(4, 3)), Color32(0, 0, 180, 255));
  EXPECT_EQ(atlas->GetSprite("left")->border(), Vector4(1, 1, 1, 1));
  EXPECT_EQ(atlas->GetSprite("missing"), nullptr);
  EXPECT_TRUE(atlas->CanBindTo(right));

  // Never supplies a picture, so even the sheet with a proper texture name cannot become an atlas.
  auto none = [](const std::string&, std::vector<std::uint8_t>&) { return false; };
  for (const char* bad : {"", "[]", "{}", R"({"texture":"atlas.png"})", R"({"texture":5})"}) {
    EXPECT_EQ(SpriteAtlas::FromSheet("bad", Bytes(bad), none), nullptr) << bad;
  }
}

// Colours may be hex text or number lists: "#FF000080" has alpha 128 / 255, and a list of three
// numbers gets alpha 1. Reading a property that is missing or of another kind as a float gives 0.
TEST_F(AssetsPlain, MaterialsReadTheirPropertyBagAndCopyIt) {
  auto m = Material::FromJson("UILight", Bytes(R"({"shader":"UI/Light","floats":{"_Bright":1.5},
      "colors":{"_Color":"#FF000080","_Tint":[0,1,0]},"vectors":{"_Rect":[1,2,3,4]}})"));
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->shaderName(), "UI/Light");
  EXPECT_FLOAT_EQ(m->GetFloat("_Bright"), 1.5f);
  EXPECT_TRUE(m->HasProperty("_Bright"));
  EXPECT_FALSE(m->HasProperty("_Missing"));
  EXPECT_FLOAT_EQ(m->GetFloat("_Missing"), 0.0f);
  EXPECT_FLOAT_EQ(m->GetFloat("_Color"), 0.0f) << "a colour does not read as a float";
  EXPECT_EQ(m->color(), Color(1, 0, 0, 128 / 255.0f));
  EXPECT_EQ(m->GetColor("_Tint"), Color(0, 1, 0, 1));
  EXPECT_EQ(m->GetVector("_Rect"), Vector4(1, 2, 3, 4));

  // The copy has its own property values and its own instance id, so changing it must leave m
  // alone.
  Material copy(*m);
  copy.SetFloat("_Bright", 3);
  EXPECT_FLOAT_EQ(m->GetFloat("_Bright"), 1.5f);
  EXPECT_EQ(copy.shaderName(), "UI/Light");
  EXPECT_NE(copy.GetInstanceID(), m->GetInstanceID());

  // In order: no JSON, floats that is not an object, a float given as text, a colour with invalid
  // hex digits, and a vector with too few numbers. Each refuses the whole material.
  for (const char* bad : {"nope", R"({"floats":[1]})", R"({"floats":{"a":"x"}})", R"({"colors":{"a":"#GG0000"}})",
                          R"({"vectors":{"a":[1]}})"}) {
    EXPECT_EQ(Material::FromJson("bad", Bytes(bad)), nullptr) << bad;
  }
}

TEST_F(AssetsPlain, TexturePixelBlocksStayInsideTheTexture) {
  Texture2D t(4, 3, "t");
  std::vector<Color> block(4, Color::red());
  // Covers x 2 to 3 and y 1 to 2, ending exactly at the corner of the 4x3 texture; (1, 1) lies
  // outside and keeps the white a new texture starts with.
  t.SetPixels(2, 1, 2, 2, block);
  EXPECT_EQ(t.GetPixel(3, 2), Color::red());
  EXPECT_EQ(t.GetPixel(1, 1), Color::white());
  EXPECT_EQ(t.GetPixels(2, 1, 2, 2).size(), 4u);
  // A block that sticks out is not clipped: this one would need x = 4, so the result is empty
  // instead of partly filled.
  EXPECT_TRUE(t.GetPixels(3, 1, 2, 2).empty());
  EXPECT_TRUE(t.GetPixels(-1, 0, 1, 1).empty());
  t.SetPixels(3, 2, 2, 2, block);  // refused
  EXPECT_EQ(t.GetPixel(3, 2), Color::red());
  EXPECT_FALSE(t.LoadImage(Bytes("not a png")));
  EXPECT_EQ(t.width(), 4);

  // JPEGs whose Huffman tables list more codes than a table holds are refused
  // before the decoder could write past the table.
  std::vector<std::uint8_t> longTable = {0xFF, 0xD8, 0xFF, 0xC4, 0x01, 0x13, 0x00};
  // Sixteen counts of 255 claim 4080 codes, many more than the 300 value bytes that follow.
  for (int k = 0; k < 16; ++k) longTable.push_back(0xFF);
  longTable.resize(longTable.size() + 300, 0x01);
  longTable.insert(longTable.end(), {0xFF, 0xD9});
  const std::vector<std::uint8_t> fillBytesAndShortSegment = {0xFF, 0xFF, 0xD8, 0xFF, 0xC4, 0x25,
                                                              0xE0, 0x10, 0x00, 0x00, 0x06, 0xFD};
  for (const auto& jpeg : {longTable, fillBytesAndShortSegment}) {
    EXPECT_FALSE(t.LoadImage(jpeg));
  }
  EXPECT_EQ(t.width(), 4);
}

// A picture the texture does not take is dropped with one line saying which and why.
TEST_F(AssetsPlain, ADroppedPictureSaysWhichAndWhyOnce) {
  // A PNG signature and a first chunk claiming 9000 x 16 pixels.
  std::vector<std::uint8_t> huge = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R',
                                    0, 0, 0x23, 0x28, 0, 0, 0, 16, 8, 6, 0, 0, 0};
  struct Case {
    std::vector<std::uint8_t> bytes;
    const char* why;
  } cases[] = {
      {Bytes("GIF89a, not a png"), "is dropped: it is not a PNG or JPEG picture"},
      {{}, "is dropped: it holds no bytes"},
      {huge, "is dropped: it is 9000x16, larger than 8192 on a side"},
  };
  // The huge picture is only 29 bytes and has no pixel data, so its refusal has to come from the
  // size stated in its header. The listener takes messages of all types, so a second line of
  // whatever kind would break the count.
  for (const auto& c : cases) {
    std::vector<std::string> lines;
    int id = Debug::AddListener([&](const std::string& m, const std::string&, LogType) { lines.push_back(m); });
    Texture2D t(2, 2, "icon");
    EXPECT_FALSE(t.LoadImage(c.bytes));
    // Removed before the ASSERT, which may leave the test and would otherwise keep a callback to
    // the destroyed lines vector.
    Debug::RemoveListener(id);
    ASSERT_EQ(lines.size(), 1u) << c.why;
    EXPECT_NE(lines[0].find("the picture icon of " + std::to_string(c.bytes.size()) + " bytes " + c.why),
              std::string::npos)
        << lines[0];
    EXPECT_EQ(t.width(), 2) << "the texture keeps what it had";
  }
}

// A request is handed to the listeners together with a callback, and a listener may keep that
// callback and answer after RequestAtlas has returned. The manager's state is shared, so it is
// reset before and after.
TEST_F(AssetsPlain, AtlasRequestsReachListenersThatMayAnswerLater) {
  SpriteAtlasManager::Reset();
  // The false result tells the caller that no answer will come.
  EXPECT_FALSE(SpriteAtlasManager::RequestAtlas("Common", [](SpriteAtlas*) {})) << "nobody listens";
  SpriteAtlasManager::Callback pending;
  std::string tag;
  int id = SpriteAtlasManager::atlasRequested().Add([&](const std::string& t, const SpriteAtlasManager::Callback& cb) {
    tag = t;
    // Keeps a copy of the callback, so the request stays open until the test calls it below.
    pending = cb;
  });
  std::vector<SpriteAtlas*> registered;
  SpriteAtlasManager::atlasRegistered().Add([&](SpriteAtlas* a) { registered.push_back(a); });
  SpriteAtlas* got = nullptr;
  EXPECT_TRUE(SpriteAtlasManager::RequestAtlas("Common", [&](SpriteAtlas* a) { got = a; }));
  EXPECT_EQ(tag, "Common");
  // Calling an empty callback would throw, so the test stops here if the listener was not reached.
  ASSERT_TRUE(pending);
  SpriteAtlas atlas("Common");
  pending(&atlas);
  EXPECT_EQ(got, &atlas);
  EXPECT_EQ(registered, std::vector<SpriteAtlas*>{&atlas});
  // A null answer still reaches the requester, which is why got changes back to null, but it is
  // not announced as a registered atlas.
  pending(nullptr);
  EXPECT_EQ(got, nullptr);
  EXPECT_EQ(registered.size(), 1u) << "a null answer binds nothing";
  SpriteAtlasManager::atlasRequested().Remove(id);
  SpriteAtlasManager::Reset();
}

}  // namespace
