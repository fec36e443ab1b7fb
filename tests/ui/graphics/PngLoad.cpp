/*
 * Decodes an image file into four bytes per pixel with stb_image; if decoding fails or SDL support
 * is not built in, it returns false and leaves rgba untouched.
 */
#include <string>
#include <vector>

#ifdef TOLVANE_WITH_SDL
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#include <stb_image.h>
#endif

namespace uitest {

bool LoadPng(const std::string& path, int& w, int& h, std::vector<unsigned char>& rgba) {
#ifdef TOLVANE_WITH_SDL
  int n = 0;
  unsigned char* data = stbi_load(path.c_str(), &w, &h, &n, 4);
  if (!data) return false;
  rgba.assign(data, data + static_cast<size_t>(w) * h * 4);
  stbi_image_free(data);
  return true;
#else
  (void)path, (void)w, (void)h, (void)rgba;
  return false;
#endif
}

}  // namespace uitest
