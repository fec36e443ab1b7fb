#include "tests/support/OffscreenRender.h"

#include "engine/ui/UISystem.h"
#include "tests/support/UiShot.h"

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

namespace testsupport {

bool OffscreenRender::Start(int width, int height) {
  Stop();
  width_ = width;
  height_ = height;
  backend_ = engine::CreateRenderBackend(engine::RenderBackendKind::Offscreen);
  engine::RenderSettings settings;
  settings.width = width;
  settings.height = height;
  if (!backend_ || !backend_->Init(settings)) {
    backend_.reset();
    return false;
  }
  return true;
}

void OffscreenRender::Stop() {
  if (backend_) backend_->Shutdown();
  backend_.reset();
}

std::string OffscreenRender::Shoot(engine::DrawList& list, const std::string& file) {
  if (!backend_) {
    ADD_FAILURE() << "the offscreen renderer is not running";
    return "";
  }
  backend_->Present(list);
  const std::string png = ShotPath("", file);
  if (!backend_->SaveScreenshot(png)) {
    ADD_FAILURE() << "the shot could not be written: " << png;
    return "";
  }
  return png;
}

std::string OffscreenRender::ShootUi(const std::string& file) {
  engine::UISystem::Instance().UpdateLayout();
  engine::DrawList list;
  engine::UISystem::Instance().BuildDrawList(list);
  return Shoot(list, file);
}

Shot OffscreenRender::Load(const std::string& png) {
  Shot s;
  int n = 0;
  if (unsigned char* data = stbi_load(png.c_str(), &s.w, &s.h, &n, 4)) {
    s.rgba.assign(data, data + static_cast<std::size_t>(s.w) * static_cast<std::size_t>(s.h) * 4);
    stbi_image_free(data);
  } else {
    s.w = s.h = 0;
  }
  return s;
}

}  // namespace testsupport
