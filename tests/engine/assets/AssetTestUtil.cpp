/*
 * Builds small PNG, WAV and Ogg byte streams in memory, so the tests need no sample files.
 * Pictures are encoded by stb_image_write, whose implementation is compiled into this source with
 * static linkage. The sound builders write their headers field by field through the little-endian
 * Put helpers, and tests patch bytes at fixed positions in the results, so the order and size of
 * the fields must stay as they are.
 */
#include "AssetTestUtil.h"

#include <cstring>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#endif
#include <stb_image_write.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace assettest {

// f is a plain function pointer, so only lambdas without captures can be passed.
std::vector<std::uint8_t> MakePng(int w, int h, engine::Color32 (*f)(int x, int y)) {
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w) * h * 4);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      engine::Color32 c = f(x, y);
      // Rows are packed without padding, four bytes per pixel: with w = 3, pixel (2, 1) starts at
      // (1 * 3 + 2) * 4 = 20. The last argument of the encoder call, w * 4, states the same row
      // length.
      std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * w + x) * 4];
      p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
    }
  }
  std::vector<std::uint8_t> out;
  stbi_write_png_to_func(
      [](void* ctx, void* data, int size) {
        auto* o = static_cast<std::vector<std::uint8_t>*>(ctx);
        // Appends, so the result is complete even if the encoder hands over its output in several
        // pieces.
        o->insert(o->end(), static_cast<std::uint8_t*>(data), static_cast<std::uint8_t*>(data) + size);
      },
      &out, w, h, 4, rgba.data(), w * 4);
  return out;
}

namespace {
// Stores the low byte first and ignores bits above 16; Put32 and Put64 build on it, low half
// first.
void Put16(std::vector<std::uint8_t>& v, std::uint32_t x) {
  v.push_back(std::uint8_t(x));
  v.push_back(std::uint8_t(x >> 8));
}
void Put32(std::vector<std::uint8_t>& v, std::uint32_t x) {
  Put16(v, x & 0xFFFF);
  Put16(v, x >> 16);
}
void Put64(std::vector<std::uint8_t>& v, std::uint64_t x) {
  Put32(v, std::uint32_t(x));
  Put32(v, std::uint32_t(x >> 32));
}
// Copies exactly four characters without the terminating zero.
void Tag(std::vector<std::uint8_t>& v, const char* t) { v.insert(v.end(), t, t + 4); }
}  // namespace

// Samples are interleaved by channel, so their number should be a multiple of channels. Only 8 and
// 16 bits write sample data.
std::vector<std::uint8_t> MakeWav(int channels, int rate, int bits, const std::vector<int>& samples) {
  std::vector<std::uint8_t> data;
  for (int s : samples) {
    // 8-bit WAV samples are unsigned around 128: 0 is stored as 128, 64 as 192 and -128 as 0.
    if (bits == 8) data.push_back(std::uint8_t(s + 128));
    if (bits == 16) Put16(data, std::uint16_t(std::int16_t(s)));
  }
  std::vector<std::uint8_t> v;
  Tag(v, "RIFF");
  // Counts everything after this field: 48 bytes of tags and headers plus the data. Six 16-bit
  // samples give 60, in a file of 68 bytes.
  Put32(v, 4 + 8 + 16 + 8 + 4 + 8 + std::uint32_t(data.size()));
  Tag(v, "WAVE");
  Tag(v, "LIST");  // a chunk to skip
  Put32(v, 4);
  Tag(v, "INFO");
  Tag(v, "fmt ");
  Put32(v, 16);
  Put16(v, 1);
  Put16(v, channels);
  Put32(v, rate);
  // Bytes per second, then bytes per frame: stereo 16-bit at 8000 Hz gives 32000 and 4.
  Put32(v, rate * channels * bits / 8);
  Put16(v, channels * bits / 8);
  Put16(v, bits);
  Tag(v, "data");
  Put32(v, std::uint32_t(data.size()));
  v.insert(v.end(), data.begin(), data.end());
  return v;
}

std::vector<std::uint8_t> MakeOgg(int channels, int rate, const std::vector<std::uint64_t>& granules) {
  std::vector<std::uint8_t> v;
  // Writes a 27-byte page header, one segment length and the body, so a body starts 28 bytes into
  // its page. Sequence number and checksum are left at zero, so the stream suits only readers that
  // do not check them.
  auto page = [&](std::uint64_t granule, const std::vector<std::uint8_t>& body) {
    Tag(v, "OggS");
    v.push_back(0);
    v.push_back(0);
    Put64(v, granule);
    Put32(v, 0x1234);
    Put32(v, 0);
    Put32(v, 0);
    v.push_back(1);
    // One byte holds the whole length, and in Ogg a value of 255 means the packet continues, so a
    // body must be shorter than 255 bytes.
    v.push_back(std::uint8_t(body.size()));
    v.insert(v.end(), body.begin(), body.end());
  };
  std::vector<std::uint8_t> id = {1, 'v', 'o', 'r', 'b', 'i', 's'};
  Put32(id, 0);
  id.push_back(std::uint8_t(channels));
  Put32(id, rate);
  Put32(id, 0);
  Put32(id, 0);
  Put32(id, 0);
  id.push_back(0xB8);
  id.push_back(1);
  page(0, id);
  for (auto g : granules) page(g, {0x05, 0x06});
  return v;
}

}  // namespace assettest
