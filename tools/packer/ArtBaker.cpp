/*
 * Turns the SVG art of a game folder into PNG, JPG and sprite sheet files held in memory. BakeArt
 * reads the palette once, then runs BakeAtlas per atlas folder and BakeTextures over the texture
 * tree; both send each source through ApplyPalette, hash the result, and rasterize with librsvg
 * and cairo only when the cache has no entry under that hash. Atlas sprites also pass through
 * PackRects and Blit to land in one sheet. Results, sprite names and used cache keys gather in one
 * BakedArt, and faults gather in a shared list, so one bad source does not stop the rest.
 */
#include "tools/packer/ArtBaker.h"

#include <cairo.h>
#include <unistd.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>

#include "framework/ciphers/MD5Utils.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace fs = std::filesystem;

namespace packer {

namespace {

using Bytes = std::vector<std::uint8_t>;
// Bumped when the baking itself changes, so cached results are not reused.
constexpr const char* kBakeVersion = "art-3";

// Pixel (x, y) starts at byte (y * w + x) * 4, with no gap between rows; Blit and the encoders
// rely on that.
struct Image {
  int w = 0, h = 0;
  std::vector<std::uint8_t> rgba;  // straight alpha, top row first
};

// Opened as binary so the hashed bytes are exactly those on disk. When the file cannot be opened,
// `out` keeps its old content, which LoadCache makes use of.
bool ReadText(const fs::path& p, std::string& out) {
  std::ifstream in(p, std::ios::binary);
  if (!in) return false;
  out.assign(std::istreambuf_iterator<char>(in), {});
  return true;
}

// The size test comes first because s.size() - tail.size() is unsigned and would wrap for a
// shorter string.
bool EndsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Write callback for stb, which may deliver one image in several pieces, so each call appends
// instead of assigning.
void AppendBytes(void* ctx, void* data, int size) {
  auto* out = static_cast<Bytes*>(ctx);
  auto* p = static_cast<std::uint8_t*>(data);
  out->insert(out->end(), p, p + size);
}

Bytes EncodePng(const Image& img) {
  Bytes out;
  stbi_write_png_to_func(AppendBytes, &out, img.w, img.h, 4, img.rgba.data(), img.w * 4);
  return out;
}

Bytes EncodeJpg(const Image& img) {
  // JPEG has no alpha: flatten onto white.
  std::vector<std::uint8_t> rgb(static_cast<std::size_t>(img.w) * img.h * 3);
  for (std::size_t i = 0, n = static_cast<std::size_t>(img.w) * img.h; i < n; ++i) {
    int a = img.rgba[i * 4 + 3];
    // Blends each channel with white by its alpha: a channel of 100 at alpha 51 gives (100 * 51 +
    // 255 * 204) / 255 = 224, and alpha 0 gives pure white whatever the colour.
    for (int c = 0; c < 3; ++c) rgb[i * 3 + c] = static_cast<std::uint8_t>((img.rgba[i * 4 + c] * a + 255 * (255 - a)) / 255);
  }
  Bytes out;
  stbi_write_jpg_to_func(AppendBytes, &out, img.w, img.h, 3, rgb.data(), 92);
  return out;
}

// Cairo's premultiplied native-endian ARGB → straight RGBA.
Image FromSurface(cairo_surface_t* s) {
  // Cairo may still hold pending drawing; the flush must come before the pixel memory is read
  // directly.
  cairo_surface_flush(s);
  Image img;
  img.w = cairo_image_surface_get_width(s);
  img.h = cairo_image_surface_get_height(s);
  int stride = cairo_image_surface_get_stride(s);
  const unsigned char* data = cairo_image_surface_get_data(s);
  img.rgba.resize(static_cast<std::size_t>(img.w) * img.h * 4);
  for (int y = 0; y < img.h; ++y) {
    // Rows are found by the stride, in bytes, because cairo may pad a row beyond w * 4. The copy
    // in `rgba` drops that padding.
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
    for (int x = 0; x < img.w; ++x) {
      std::uint32_t p = row[x];
      unsigned a = p >> 24, r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
      // Divides the alpha back out, rounding to nearest: alpha 128 with a stored red of 64 gives
      // (64 * 255 + 64) / 128 = 128. Alpha 0 is left out to avoid dividing by zero, and at 255 the
      // stored colour is already the straight one.
      if (a > 0 && a < 255) {
        r = std::min(255u, (r * 255 + a / 2) / a);
        g = std::min(255u, (g * 255 + a / 2) / a);
        b = std::min(255u, (b * 255 + a / 2) / a);
      }
      std::uint8_t* o = &img.rgba[(static_cast<std::size_t>(y) * img.w + x) * 4];
      o[0] = static_cast<std::uint8_t>(r);
      o[1] = static_cast<std::uint8_t>(g);
      o[2] = static_cast<std::uint8_t>(b);
      o[3] = static_cast<std::uint8_t>(a);
    }
  }
  return img;
}

// Owns one reference to the librsvg handle, so each early return in Render releases it. Pass it by
// reference: a copy would release the same reference a second time.
struct Handle {
  RsvgHandle* h = nullptr;
  ~Handle() {
    if (h) g_object_unref(h);
  }
};

// Loads the text and reports the document size in pixels. If the size is refused, `handle` still
// owns the loaded document and the caller's destructor frees it.
bool OpenSvg(const std::string& svg, const std::string& where, Handle& handle, double& docW, double& docH,
             std::vector<std::string>& errors) {
  GError* err = nullptr;
  handle.h = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &err);
  if (!handle.h) {
    errors.push_back(where + ": not a readable SVG (" + (err ? err->message : "unknown") + ")");
    if (err) g_error_free(err);
    return false;
  }
  // Fixes how physical units become pixels (1in is 96 pixels), so it has to be set before the size
  // is asked for and before anything is drawn.
  rsvg_handle_set_dpi(handle.h, 96.0);
  gboolean has = FALSE;
  // The query fails when the size cannot be expressed in pixels by itself, as with a percentage
  // width; there would be nothing to derive the bitmap size from.
  if (!rsvg_handle_get_intrinsic_size_in_pixels(handle.h, &docW, &docH) || docW <= 0 || docH <= 0) has = FALSE;
  else has = TRUE;
  if (!has) {
    errors.push_back(where + ": the <svg> element needs a width and height in pixels");
    return false;
  }
  return true;
}

// Renders the whole document, or the element `id` cropped to its bounds.
bool Render(const std::string& svg, const std::string& id, const std::string& where, Image& out,
            std::vector<std::string>& errors) {
  Handle handle;
  double docW = 0, docH = 0;
  if (!OpenSvg(svg, where, handle, docW, docH, errors)) return false;
  RsvgRectangle doc{0, 0, docW, docH};
  double ox = 0, oy = 0, w = docW, h = docH;
  GError* err = nullptr;
  if (!id.empty()) {
    RsvgRectangle ink, logical;
    if (!rsvg_handle_get_geometry_for_layer(handle.h, ("#" + id).c_str(), &doc, &ink, &logical, &err)) {
      errors.push_back(where + ": sprite " + id + ": no bounds (" + (err ? err->message : "empty") + ")");
      if (err) g_error_free(err);
      return false;
    }
    // Grows the bounds outward to whole pixels so partly covered edge pixels are kept: x 10.3 with
    // width 20.5 ends at 30.8, giving ox = 10 and w = 31 - 10 = 21.
    ox = std::floor(logical.x);
    oy = std::floor(logical.y);
    w = std::ceil(logical.x + logical.width) - ox;
    h = std::ceil(logical.y + logical.height) - oy;
  }
  int iw = static_cast<int>(std::lround(w)), ih = static_cast<int>(std::lround(h));
  // Checked before the surface is created, so a zero or huge size becomes a named fault. The 4096
  // limit equals the largest sheet side BakeAtlas allows, though padding can still keep such a
  // sprite from fitting.
  if (iw <= 0 || ih <= 0 || iw > 4096 || ih > 4096) {
    errors.push_back(where + (id.empty() ? "" : ": sprite " + id) + ": size " + std::to_string(iw) + "x" +
                     std::to_string(ih) + " outside 1..4096");
    return false;
  }
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, iw, ih);
  cairo_t* cr = cairo_create(surface);
  // Keeps the document's own size, so nothing is scaled, and shifts it so the element's top left
  // corner falls on pixel (0, 0). For a whole document ox and oy are 0.
  RsvgRectangle viewport{-ox, -oy, docW, docH};
  gboolean ok = id.empty() ? rsvg_handle_render_document(handle.h, cr, &viewport, &err)
                           : rsvg_handle_render_layer(handle.h, cr, ("#" + id).c_str(), &viewport, &err);
  cairo_destroy(cr);
  if (!ok) {
    errors.push_back(where + ": cannot render" + (id.empty() ? "" : " sprite " + id) + " (" +
                     (err ? err->message : "unknown") + ")");
    if (err) g_error_free(err);
    cairo_surface_destroy(surface);
    return false;
  }
  out = FromSurface(surface);
  cairo_surface_destroy(surface);
  return true;
}

// Smallest power of two not below v: 100 gives 128, 128 stays 128, and anything up to 1 gives 1.
int NextPow2(int v) {
  int p = 1;
  while (p < v) p <<= 1;
  return p;
}

// Copies the sprite into the sheet and repeats its edge pixels once outward,
// so filtering at the sprite's border never reads a neighbour.
void Blit(const Image& src, Image& sheet, int dx, int dy) {
  auto at = [&](int x, int y) { return &sheet.rgba[(static_cast<std::size_t>(y) * sheet.w + x) * 4]; };
  // Runs one step past each side and clamps the source row and column. A sprite 4 rows high placed
  // at dy = 2 fills sheet rows 1 to 6: row 1 repeats its first row and row 6 its last, and the
  // corners are repeated likewise. Needs a source of at least 1x1.
  for (int y = -1; y <= src.h; ++y) {
    int sy = std::clamp(y, 0, src.h - 1), ty = dy + y;
    // With a padding of 0 the outer ring can fall off the sheet; those pixels are dropped.
    if (ty < 0 || ty >= sheet.h) continue;
    for (int x = -1; x <= src.w; ++x) {
      int sx = std::clamp(x, 0, src.w - 1), tx = dx + x;
      if (tx < 0 || tx >= sheet.w) continue;
      std::copy_n(&src.rgba[(static_cast<std::size_t>(sy) * src.w + sx) * 4], 4, at(tx, ty));
    }
  }
}

// One sprite still to be drawn. Sprites from the same sheet file each carry the full text of that
// file and differ in `id`, which tells Render what to crop to.
struct SpriteSource {
  std::string name;
  std::string where;
  std::string svg;  // palette applied
  std::string id;   // element of a sheet; empty: the whole file
};

// Expects an object "colours" of name to string. On a fault it returns what was read so far, and
// ApplyPalette then reports each colour it cannot find, so one missing palette can yield many
// faults.
std::map<std::string, std::string> ReadPalette(const fs::path& file, std::vector<std::string>& errors) {
  std::map<std::string, std::string> palette;
  std::string text;
  if (!ReadText(file, text)) {
    errors.push_back(file.string() + ": missing (the art's colours)");
    return palette;
  }
  try {
    auto j = nlohmann::json::parse(text);
    for (auto& [k, v] : j.at("colours").items()) palette[k] = v.get<std::string>();
  } catch (const std::exception& e) {
    errors.push_back(file.string() + ": " + e.what());
  }
  return palette;
}

// Directory iteration has no fixed order; sorting makes the atlas hash and the order of faults the
// same on each run. A missing folder gives an empty list.
std::vector<std::string> SortedFiles(const fs::path& dir, const std::string& ext) {
  std::vector<std::string> out;
  if (!fs::is_directory(dir)) return out;
  for (auto& e : fs::directory_iterator(dir))
    if (e.is_regular_file() && EndsWith(e.path().filename().string(), ext)) out.push_back(e.path().filename().string());
  std::sort(out.begin(), out.end());
  return out;
}

void WriteFileAtomically(const fs::path& p, const std::string& bytes);

// The .img file decides whether an entry exists. A missing .json still counts as a hit while the
// caller's `sheet` is empty, so a caller that needs the sheet must test it for emptiness itself,
// as BakeAtlas does.
bool LoadCache(const std::string& cacheDir, const std::string& key, Bytes& png, std::string& sheet) {
  if (cacheDir.empty()) return false;
  std::string png64;
  fs::path base = fs::path(cacheDir) / key;
  if (!ReadText(base.string() + ".img", png64)) return false;
  png.assign(png64.begin(), png64.end());
  return ReadText(base.string() + ".json", sheet) || sheet.empty();
}

// The process id in the temporary name keeps packers running at once from writing into each
// other's file. Failure is not reported to the caller; the file at `p` then stays as it was.
void WriteFileAtomically(const fs::path& p, const std::string& bytes) {
  fs::path tmp = p.string() + ".tmp" + std::to_string(::getpid());
  {
    // The inner scope closes the stream, and with it writes out buffered bytes, before the rename
    // puts the file in place.
    std::ofstream out(tmp, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) return;
  }
  std::error_code ec;
  fs::rename(tmp, p, ec);
  if (ec) fs::remove(tmp, ec);
}

void StoreCache(const std::string& cacheDir, const std::string& key, const Bytes& png, const std::string& sheet) {
  if (cacheDir.empty()) return;
  std::error_code ec;
  fs::create_directories(cacheDir, ec);
  fs::path base = fs::path(cacheDir) / key;
  // The sheet goes first because LoadCache takes the .img file as the sign of an entry: whoever
  // finds the image should find its sheet as well.
  WriteFileAtomically(base.string() + ".json", sheet);
  WriteFileAtomically(base.string() + ".img", std::string(png.begin(), png.end()));
}

// Works in three stages: collect sprites and hash everything that shapes the result, return the
// cached pair if there is one, else render, pack and write the sheet. `sources`, `images`, `sizes`
// and `rects` share one index throughout.
void BakeAtlas(const fs::path& dir, const std::string& atlas, const std::map<std::string, std::string>& palette,
               const ArtOptions& opt, BakedArt& baked, std::vector<std::string>& errors) {
  nlohmann::json settings = nlohmann::json::object();
  std::string settingsText;
  if (ReadText(dir / "Atlas.json", settingsText)) {
    try {
      settings = nlohmann::json::parse(settingsText);
      if (!settings.is_object()) throw std::runtime_error("not an object");
    } catch (const std::exception& e) {
      errors.push_back((dir / "Atlas.json").string() + ": " + e.what());
      return;
    }
  }
  std::vector<SpriteSource> sources;
  std::string hashInput = std::string(kBakeVersion) + "\n" + atlas + "\n" + settingsText;
  // Matches an opening g tag whose class is exactly "sprite" in double quotes; class="sprite big"
  // does not match. Static, so both patterns are compiled once.
  static const std::regex spriteGroup(R"re(<g\b[^>]*\bclass="sprite"[^>]*>)re");
  static const std::regex idAttr(R"re(\bid="([^"]+)")re");
  for (const auto& file : SortedFiles(dir, ".svg")) {
    std::string raw, where = (dir / file).string();
    if (!ReadText(dir / file, raw)) {
      errors.push_back(where + ": cannot read");
      continue;
    }
    std::string svg = ApplyPalette(raw, palette, where, errors);
    // The text is hashed after the palette is applied, so changing a colour rebakes only the art
    // that uses it. The file name goes in too, since it names the sprite.
    hashInput += "\n" + file + "\n" + svg;
    if (EndsWith(file, ".sheet.svg")) {
      int found = 0;
      for (std::sregex_iterator it(svg.begin(), svg.end(), spriteGroup), end; it != end; ++it) {
        std::smatch m;
        // Needs a variable of its own: the match results point into this string and are read after
        // the search.
        std::string tag = it->str();
        if (!std::regex_search(tag, m, idAttr)) {
          errors.push_back(where + ": a sprite group without an id");
          continue;
        }
        sources.push_back({m[1].str(), where, svg, m[1].str()});
        ++found;
      }
      if (!found) errors.push_back(where + ": a sheet without any <g class=\"sprite\" id=...>");
    } else {
      // SortedFiles guarantees the ".svg" ending, so cutting four characters turns "coin.svg" into
      // "coin".
      sources.push_back({file.substr(0, file.size() - 4), where, svg, ""});
    }
  }
  // Sorting by name settles the sprite order in the sheet and in `atlases`, and brings equal names
  // together, which the neighbour comparison below depends on.
  std::sort(sources.begin(), sources.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
  for (std::size_t i = 1; i < sources.size(); ++i)
    if (sources[i].name == sources[i - 1].name)
      errors.push_back(sources[i].where + ": sprite " + sources[i].name + " is drawn twice in atlas " + atlas +
                       " (also " + sources[i - 1].where + ")");
  if (sources.empty()) {
    errors.push_back(dir.string() + ": atlas " + atlas + " has no sprites");
    return;
  }
  // Names and key are recorded before the cache lookup, so a hit reports the same sprites as a
  // fresh bake and its entry survives PruneCache.
  auto& names = baked.atlases[atlas];
  for (const auto& s : sources) names.push_back(s.name);

  const std::string key = GameFramework::MD5Utils::MD5(hashInput);
  baked.cacheKeys.push_back(key);
  const std::string texRel = "UIAtlas/" + atlas + ".png", sheetRel = "UIAtlas/" + atlas + ".spriteatlas.json";
  Bytes png;
  std::string sheetText;
  if (LoadCache(opt.cacheDir, key, png, sheetText) && !png.empty() && !sheetText.empty()) {
    baked.files[texRel] = png;
    baked.files[sheetRel] = Bytes(sheetText.begin(), sheetText.end());
    return;
  }

  std::vector<Image> images(sources.size());
  std::vector<std::pair<int, int>> sizes;
  for (std::size_t i = 0; i < sources.size(); ++i) {
    // A sprite that fails becomes one transparent pixel, which keeps the indexes aligned and lets
    // the remaining sprites be checked in the same run.
    if (!Render(sources[i].svg, sources[i].id, sources[i].where, images[i], errors)) images[i] = Image{1, 1, {0, 0, 0, 0}};
    sizes.push_back({images[i].w, images[i].h});
  }
  // The default of 2 leaves one pixel for each of two neighbouring sprites' repeated edges; with
  // less, Blit would write both into the same pixels.
  int padding = settings.value("padding", 2);
  int sheetW = 0, sheetH = 0;
  std::vector<PackedRect> rects;
  if (!PackRects(sizes, padding, 4096, sheetW, sheetH, rects)) {
    errors.push_back(dir.string() + ": atlas " + atlas + " does not fit one 4096x4096 sheet");
    return;
  }
  Image sheet{sheetW, sheetH, std::vector<std::uint8_t>(static_cast<std::size_t>(sheetW) * sheetH * 4, 0)};
  nlohmann::json sprites = nlohmann::json::array();
  const nlohmann::json spriteSettings = settings.value("sprites", nlohmann::json::object());
  for (std::size_t i = 0; i < sources.size(); ++i) {
    Blit(images[i], sheet, rects[i].x, rects[i].y);
    nlohmann::json s = {{"name", sources[i].name}, {"rect", {rects[i].x, rects[i].y, rects[i].w, rects[i].h}}};
    if (spriteSettings.contains(sources[i].name)) {
      const auto& extra = spriteSettings[sources[i].name];
      // Only these three settings reach the sheet; other keys under a sprite are ignored.
      for (const char* k : {"border", "pivot", "pixelsPerUnit"})
        if (extra.contains(k)) s[k] = extra[k];
      if (extra.contains("border")) {
        const auto& b = extra["border"];
        // Opposite borders together may use up the sprite but not exceed it: on a sprite 20 wide,
        // left 8 and right 12 pass, while 8 and 13 are a fault.
        if (!b.is_array() || b.size() != 4 || b[0].get<int>() + b[2].get<int>() > rects[i].w ||
            b[1].get<int>() + b[3].get<int>() > rects[i].h)
          errors.push_back((dir / "Atlas.json").string() + ": sprite " + sources[i].name +
                           ": border wants [left, bottom, right, top] inside the sprite");
      }
    }
    sprites.push_back(s);
  }
  // The reverse check: settings whose sprite is misspelt or was removed are reported instead of
  // silently having no effect.
  for (const auto& [name, extra] : spriteSettings.items())
    if (std::none_of(sources.begin(), sources.end(), [&](const auto& s) { return s.name == name; }))
      errors.push_back((dir / "Atlas.json").string() + ": settings for sprite " + name + ", which is not drawn");
  nlohmann::json sheetJson = {{"texture", atlas + ".png"},
                              {"pixelsPerUnit", settings.value("pixelsPerUnit", 100)},
                              {"sprites", sprites}};
  png = EncodePng(sheet);
  sheetText = sheetJson.dump(1);
  StoreCache(opt.cacheDir, key, png, sheetText);
  baked.files[texRel] = png;
  baked.files[sheetRel] = Bytes(sheetText.begin(), sheetText.end());
}

void BakeTextures(const fs::path& root, const std::map<std::string, std::string>& palette, const ArtOptions& opt,
                  BakedArt& baked, std::vector<std::string>& errors) {
  if (!fs::is_directory(root)) return;
  std::vector<fs::path> files;
  for (auto& e : fs::recursive_directory_iterator(root))
    if (e.is_regular_file() && e.path().extension() == ".svg") files.push_back(e.path());
  std::sort(files.begin(), files.end());
  for (const auto& p : files) {
    std::string rel = fs::relative(p, root).generic_string();
    // The inner extension picks the format: "bg/sky.jpg.svg" becomes "bg/sky.jpg", while
    // "bg/sky.svg" becomes "bg/sky" and then "bg/sky.png".
    std::string target = rel.substr(0, rel.size() - 4);
    bool jpg = EndsWith(target, ".jpg");
    if (!jpg && !EndsWith(target, ".png")) target += ".png";
    std::string raw, where = p.string();
    if (!ReadText(p, raw)) {
      errors.push_back(where + ": cannot read");
      continue;
    }
    std::string svg = ApplyPalette(raw, palette, where, errors);
    // The target is part of the key because its ending selects the encoder: the same drawing as
    // .jpg and as .png needs two entries.
    const std::string key = GameFramework::MD5Utils::MD5(std::string(kBakeVersion) + "\ntexture\n" + target + "\n" + svg);
    baked.cacheKeys.push_back(key);
    Bytes bytes;
    std::string unused;
    // An empty cached image counts as a miss and is baked again.
    if (!LoadCache(opt.cacheDir, key, bytes, unused) || bytes.empty()) {
      Image img;
      if (!Render(svg, "", where, img, errors)) continue;
      bytes = jpg ? EncodeJpg(img) : EncodePng(img);
      StoreCache(opt.cacheDir, key, bytes, "");
    }
    baked.files["Textures/" + target] = std::move(bytes);
  }
}

}  // namespace

void WriteAtomically(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::error_code ec;
  fs::create_directories(fs::path(path).parent_path(), ec);
  WriteFileAtomically(path, std::string(bytes.begin(), bytes.end()));
}

// Does nothing for an empty or missing folder, so running without a cache needs no special case at
// the caller.
void PruneCache(const std::string& dir, const std::vector<std::string>& keep) {
  std::error_code ec;
  if (dir.empty() || !fs::is_directory(dir, ec)) return;
  std::set<std::string> wanted(keep.begin(), keep.end());
  for (auto& e : fs::directory_iterator(dir, ec)) {
    std::string name = e.path().filename().string();
    // Cutting at the first dot maps "ab12.img" and "ab12.json" to the one key "ab12". A name
    // without a dot, as the sound cache uses, is compared whole.
    if (!wanted.count(name.substr(0, name.find('.')))) fs::remove(e.path(), ec);
  }
}

// Copies the text between matches and puts the colour in place of each match. Inserted colours are
// not searched again, so a palette value that itself holds var(--x) stays as written.
std::string ApplyPalette(const std::string& svg, const std::map<std::string, std::string>& palette,
                         const std::string& where, std::vector<std::string>& errors) {
  static const std::regex var(R"(var\(--([A-Za-z0-9_-]+)\))");
  std::string out;
  auto last = svg.cbegin();
  for (std::sregex_iterator it(svg.begin(), svg.end(), var), end; it != end; ++it) {
    out.append(last, svg.cbegin() + it->position());
    auto c = palette.find((*it)[1].str());
    if (c == palette.end()) {
      errors.push_back(where + ": colour " + (*it)[1].str() + " is not in the palette");
      // A loud magenta keeps the SVG drawable, so rendering can go on and find further faults.
      out += "#FF00FF";
    } else {
      out += c->second;
    }
    last = svg.cbegin() + it->position() + it->length();
  }
  out.append(last, svg.cend());
  return out;
}

bool PackRects(const std::vector<std::pair<int, int>>& sizes, int padding, int maxSide, int& sheetW, int& sheetH,
               std::vector<PackedRect>& out) {
  std::vector<std::size_t> order(sizes.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  // Tallest first keeps shelves full; ties by name order for a stable sheet.
  std::stable_sort(order.begin(), order.end(), [&](auto a, auto b) { return sizes[a].second > sizes[b].second; });
  long long bestArea = -1;
  // Tries each power-of-two width from 32 up, fills shelves from left to right, and keeps the best
  // sheet. If none fits, the output arguments keep what they held.
  for (int w = 32; w <= maxSide; w <<= 1) {
    std::vector<PackedRect> rects(sizes.size());
    int x = padding, y = padding, shelf = 0;
    bool fits = true;
    for (auto i : order) {
      int sw = sizes[i].first, sh = sizes[i].second;
      // Too wide even for an empty shelf, so this width is given up. It also means that the first
      // sprite on a new shelf always fits in width.
      if (sw + 2 * padding > w) {
        fits = false;
        break;
      }
      // Starts a new shelf below the tallest sprite of the current one. With width 32, padding 2
      // and three 10x10 sprites, two sit at x = 2 and 14; the third would end at 26 + 10 + 2 = 38,
      // so it goes to (2, 14). The height needed is 26, rounded to 32.
      if (x + sw + padding > w) {
        y += shelf + padding;
        x = padding;
        shelf = 0;
      }
      // Stored under the original index, not the sorted one, so `out` lines up with `sizes`.
      rects[i] = {x, y, sw, sh};
      x += sw + padding;
      shelf = std::max(shelf, sh);
    }
    if (!fits) continue;
    int h = NextPow2(y + shelf + padding);
    if (h > maxSide) continue;
    long long area = static_cast<long long>(w) * h;
    // The squarer sheet wins a tie in area.
    if (bestArea < 0 || area < bestArea || (area == bestArea && std::abs(w - h) < std::abs(sheetW - sheetH))) {
      bestArea = area;
      sheetW = w;
      sheetH = h;
      out = rects;
    }
  }
  return bestArea > 0;
}

BakedArt BakeArt(const ArtOptions& opt, std::vector<std::string>& errors) {
  BakedArt baked;
  const fs::path art = fs::path(opt.gameDir) / "Art";
  // A game without an Art folder is valid and bakes to nothing, without a fault.
  if (!fs::is_directory(art)) return baked;
  auto palette = ReadPalette(art / "Palette.json", errors);
  const fs::path atlases = art / "Atlases";
  if (fs::is_directory(atlases)) {
    std::vector<std::string> names;
    for (auto& e : fs::directory_iterator(atlases))
      if (e.is_directory()) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    for (const auto& a : names) BakeAtlas(atlases / a, a, palette, opt, baked, errors);
  }
  BakeTextures(art / "Textures", palette, opt, baked, errors);
  return baked;
}

}  // namespace packer
