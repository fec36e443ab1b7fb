/*
 * Fills and tints the layer images of prepared tube pictures from text. InitGifAnimTools pairs the
 * joined strings with the pictures by index, finds each layer holder and calls ReadData, which
 * colours one layer per entry through PictureColor.
 */
#include "game/board/views/GifAnimTool.h"

#include <array>
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/board/core/BoardText.h"

namespace Tolvane {

engine::Color GifAnimTool::PictureColor(int colorId) {
  static constexpr std::array<std::uint32_t, 12> kRgb = {0xFA5A48, 0xFAB148, 0x8D96B3, 0xFF80A4, 0xC848FA, 0x486FFA,
                                                         0x48D6FA, 0x83FA48, 0xFAF049, 0x48FAC2, 0xC77E59, 0xCFD9EC};
  // Ids count from 1, so id 1 reads index 0. ReadData turns unreadable entries into 0, which ends
  // up white here.
  if (colorId < 1 || colorId > static_cast<int>(kRgb.size())) return engine::Color::white();
  const std::uint32_t rgb = kRgb[static_cast<std::size_t>(colorId - 1)];
  // 0xFA5A48 splits into 250, 90 and 72, giving about 0.98, 0.35 and 0.28.
  return engine::Color(static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
                       static_cast<float>(rgb & 0xFF) / 255.0f, 1.0f);
}

void GifAnimTool::ReadData() {
  auto* holder = objWaters.Get();
  if (!holder) return;
  std::vector<engine::Image*> layers;
  // The search also returns an image on the holder itself, which would otherwise take the first
  // layer's place and shift the colours.
  for (auto* img : holder->GetComponentsInChildren<engine::Image>(true))
    if (&img->gameObject() != holder) layers.push_back(img);
  // Emptying every layer first clears leftovers of an earlier run when the new string is shorter.
  for (auto* img : layers) img->SetFillAmount(0);
  if (data.empty() || data == "#") return;
  const auto parts = BoardText::SplitText(data, '/');
  for (std::size_t i = 0; i < parts.size() && i < layers.size(); ++i) {
    int id = 0;
    if (!BoardText::TryParseInt(parts[i], id)) id = 0;
    layers[i]->SetColor(PictureColor(id));
    layers[i]->SetFillAmount(1);
  }
}

void GifCreatorTool::InitGifAnimTools() {
  const auto parts = BoardText::SplitText(datas, ';');
  const auto tools = gameObject().GetComponentsInChildren<GifAnimTool>(true);
  for (std::size_t i = 0; i < tools.size(); ++i) {
    auto* t = tools[i];
    // The prepared picture keeps its layers four levels down: child 0, 2, 0, 0.
    engine::Transform* at = &t->transform();
    // Once a step is missing the pointer stays null, and ReadData then returns without touching
    // that picture.
    for (int child : {0, 2, 0, 0}) at = at && at->childCount() > child ? at->GetChild(child) : nullptr;
    t->objWaters = at ? &at->gameObject() : nullptr;
    t->data = i < parts.size() ? std::string(parts[i]) : std::string();
    t->ReadData();
  }
}

}  // namespace Tolvane
