#pragma once
// Bakes the SVG art of a game folder into the sources the packer packs:
//   Art/Palette.json                      named colours; sources write var(--name)
//   Art/Atlases/<Atlas>/<sprite>.svg      one sprite, rasterized at its own size
//   Art/Atlases/<Atlas>/<any>.sheet.svg   several sprites: every <g class="sprite" id="name">
//   Art/Atlases/<Atlas>/Atlas.json        optional: {"padding": 2, "sprites": {"name": {"border": [l,b,r,t], "pivot": [x,y]}}}
//   Art/Textures/<path>.svg               one texture: Textures/<path>.png, or
//                                         Textures/<path> when <path> already ends in .png or .jpg
// An atlas becomes UIAtlas/<Atlas>.spriteatlas.json with UIAtlas/<Atlas>.png,
// its sprites shelf-packed into one padded power-of-two sheet.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace packer {

struct BakedArt {
  // Path relative to the game folder → bytes, as if the file were in content/.
  std::map<std::string, std::vector<std::uint8_t>> files;
  // Atlas name → its sprite names, in sheet order.
  std::map<std::string, std::vector<std::string>> atlases;
  // Cache entries this bake read or wrote (the rest are stale).
  std::vector<std::string> cacheKeys;
};

struct ArtOptions {
  std::string gameDir;   // content/<Game>
  std::string cacheDir;  // baked results by source hash; empty: no cache
};

// Removes the files of `dir` whose name, up to its first dot, is not in `keep`.
void PruneCache(const std::string& dir, const std::vector<std::string>& keep);

// Writes a file beside its place and renames it there, so packers running at
// once never read half a file.
void WriteAtomically(const std::string& path, const std::vector<std::uint8_t>& bytes);

// Faults go to `errors`, one line each naming the file.
BakedArt BakeArt(const ArtOptions& options, std::vector<std::string>& errors);

// Replaces every var(--name) by the palette's colour; unknown names are faults.
std::string ApplyPalette(const std::string& svg, const std::map<std::string, std::string>& palette,
                         const std::string& where, std::vector<std::string>& errors);

struct PackedRect {
  int x = 0, y = 0, w = 0, h = 0;
};
// Places rects of the given sizes in the smallest power-of-two sheet (at most
// maxSide a side) with `padding` pixels of space around each; false when they
// do not fit.
bool PackRects(const std::vector<std::pair<int, int>>& sizes, int padding, int maxSide, int& sheetW, int& sheetH,
               std::vector<PackedRect>& out);

}  // namespace packer
