/*
 * Registers the framework's components with the engine's type registry under string names,
 * together with the fields that can be read and written by name. Plain members go through Field;
 * values that need conversion, checking or a setter go through Property with a pair of lambdas.
 * The JSON helpers serve those lambdas for colours and language font settings.
 * RegisterUIFrameworkTypes runs everything in one pass, engine types first and framework modules
 * last.
 */
#include "ui/install/UIFrameworkTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/UITypes.h"
#include "framework/GameFrameEntry.h"
#include "ui/core/UIModule.h"
#include "ui/core/ScreenFitting.h"
#include "framework/settings/ReleaseVerSwitch.h"
#include "game/foundation/effects/SetParSystemCol.h"
#include "ui/core/ModelClick.h"
#include "ui/core/ModelOutlet.h"
#include "ui/core/SpriteAtlasList.h"
#include "ui/graphics/Atlas.h"
#include "ui/core/UIOutlet.h"
#include "ui/core/UtilityHelper.h"
#include "ui/effects/EffectModule.h"
#include "ui/effects/OutlineScript.h"
#include "ui/effects/TextVerticalGradient.h"
#include "ui/graphics/ReverseMark.h"
#include "ui/graphics/UIPolygonImage.h"
#include "ui/graphics/VFXClip_M.h"
#include "ui/input/BtnChildGray.h"
#include "ui/input/ButtonScale.h"
#include "ui/input/DragEventListener.h"
#include "ui/input/EventListener.h"
#include "ui/input/LongPressEventTrigger.h"
#include "ui/input/UIExtension.h"
#include "ui/lang/LangComponents.h"
#include "ui/lang/LangModule.h"
#include "ui/widgets/BgSkinChange.h"
#include "ui/widgets/ImageText.h"
#include "ui/widgets/SmallWidgets.h"

namespace GameFramework {
namespace {

// Writes the channels as an array in the order r, g, b, a, which FromJson expects: opaque orange
// becomes [255, 128, 0, 255].
nlohmann::json ToJson(engine::Color32 c) { return {c.r, c.g, c.b, c.a}; }

// Accepts a colour whole or not at all. [255, 128, 0] has three entries and [255, 300, 0, 255] has
// one out of range, so both give the fallback.
engine::Color32 FromJson(const nlohmann::json& j, engine::Color32 fallback) {
  if (!j.is_array() || j.size() != 4) return fallback;
  // The integer test comes first, so get<int> never meets a string or null; a fraction such as 0.5
  // is refused as well.
  for (const auto& e : j)
    if (!e.is_number_integer() || e.get<int>() < 0 || e.get<int>() > 255) return fallback;
  return {j[0].get<std::uint8_t>(), j[1].get<std::uint8_t>(), j[2].get<std::uint8_t>(), j[3].get<std::uint8_t>()};
}

// Enums are stored as their integer values, so renumbering ELangType would change the meaning of
// saved data.
nlohmann::json AtribsToJson(const std::vector<LangeAtrib>& list) {
  // Starting from an explicit array makes an empty list come out as [] and not as null.
  nlohmann::json out = nlohmann::json::array();
  for (const auto& a : list)
    out.push_back({{"eLangType", static_cast<int>(a.eLangType)},
                   {"bestFit", a.bestFit},
                   {"fontStyle", static_cast<int>(a.fontStyle)},
                   {"lineSpacing", a.lineSpacing}});
  return out;
}

// Builds a new list from the JSON. Input that is not an array gives an empty list, and entries
// that are not objects are skipped, so the result can be shorter than the input.
std::vector<LangeAtrib> AtribsFromJson(const nlohmann::json& j) {
  std::vector<LangeAtrib> out;
  if (!j.is_array()) return out;
  for (const auto& e : j) {
    if (!e.is_object()) continue;
    LangeAtrib a;
    // A missing key takes the default given here: 0, false, 0 and 1.0 for the four members.
    a.eLangType = static_cast<ELangType>(e.value("eLangType", 0));
    a.bestFit = e.value("bestFit", false);
    int style = e.value("fontStyle", 0);
    // Only 0 to 3 are cast to a font style; a stored 7 becomes 0.
    a.fontStyle = static_cast<engine::FontStyle>(style >= 0 && style <= 3 ? style : 0);
    a.lineSpacing = e.value("lineSpacing", 1.0f);
    out.push_back(a);
  }
  return out;
}

}  // namespace

// Fills the registry and connects UtilityHelper to the default font. The font is handed over as a
// lambda, so it is looked up when somebody asks for it and not during registration.
void RegisterUIFrameworkTypes() {
  // Comes before the framework's classes, some of which name engine::Image or engine::Text as
  // their base.
  engine::RegisterUITypes();
  Tolvane::SetParSystemCol::RegisterType();
  // The font that texts of a language without one of its own change to.
  Tolvane::UtilityHelper::defaultFont = [] { return UIExtension::defaultFont(); };
  auto& r = engine::TypeRegistry::Instance();
  r.Register<ModelClick, engine::Behaviour>("ModelClick").Field("needCheck", &ModelClick::needCheck);
  // The registered names are independent of the C++ members: "Nodes" maps to nodePaths here, as
  // "Objects" maps to objectPaths in UIOutlet. Renaming a member leaves the name alone; changing
  // the string changes what data must use.
  r.Register<ModelOutlet, engine::Behaviour>("ModelOutlet")
      .Field("Names", &ModelOutlet::names)
      .Field("Nodes", &ModelOutlet::nodePaths);
  r.Register<SpriteAtlasList, engine::Behaviour>("SpriteAtlasList");
  r.Register<AtlasSystem::AtlasSprite, engine::Behaviour>("AtlasSprite")
      .Field("atlasName", &AtlasSystem::AtlasSprite::atlasName)
      .Field("spriteName", &AtlasSystem::AtlasSprite::spriteName);
  // Test-only objects of a layout carry it to stay hidden in release builds.
  r.Register<ReleaseVerSwitch, engine::Behaviour>("ReleaseVerSwitch");
  r.Register<TimerHelper, engine::Behaviour>("TimerHelper");
  r.Register<UIOutlet, engine::Behaviour>("UIOutlet")
      .Field("Names", &UIOutlet::names)
      .Field("Types", &UIOutlet::types)
      .Field("Objects", &UIOutlet::objectPaths);
  // No fields are registered, since the callbacks are std::function members that code assigns at
  // run time.
  r.Register<EventListener, engine::Behaviour>("EventListener");
  r.Register<DragEventListener, engine::Behaviour>("DragEventListener");
  r.Register<LongPressEventTrigger, engine::Behaviour>("LongPressEventTrigger")
      .Field("durationThreshold", &LongPressEventTrigger::durationThreshold)
      .Field("moveDisCancel", &LongPressEventTrigger::moveDisCancel);
  // Names LongPressEventTrigger as its base, where the threshold and move distance are registered,
  // and adds no fields of its own.
  r.Register<LongPressOrClickEventTrigger, LongPressEventTrigger>("LongPressOrClickEventTrigger");
  r.Register<UILangText, engine::Behaviour>("UILangText").Field("key", &UILangText::key);
  // Registered after UILangText, its base, which carries the key field.
  r.Register<GFUILangText, UILangText>("GFUILangText");
  r.Register<MLangImage, engine::Behaviour>("MLangImage")
      .Field("key", &MLangImage::key)
      .Field("autoSetSize", &MLangImage::autoSetSize);
  // The list of structs goes through the two converters. Setting it replaces the whole list, so a
  // value that is not an array empties it, whereas a bad gradient colour below keeps the old one.
  r.Register<LangFontFit, engine::Behaviour>("LangFontFit")
      .Property(
          "langeAtribs", [](const LangFontFit& c) { return AtribsToJson(c.langeAtribs); },
          [](LangFontFit& c, const nlohmann::json& j) { c.langeAtribs = AtribsFromJson(j); });
  r.Register<FontBold, engine::Behaviour>("FontBold");
  r.Register<ApplicationLang, engine::Behaviour>("ApplicationLang")
      .Field("langKey", &ApplicationLang::langKey)
      .Field("applicationContent", &ApplicationLang::applicationContent)
      .Field("isFormatLang", &ApplicationLang::isFormatLang);
  r.Register<FitTextTool, engine::Behaviour>("FitTextTool")
      .Field("maxW", &FitTextTool::maxW)
      .Field("maxH", &FitTextTool::maxH)
      .Field("fitWdith", &FitTextTool::fitWdith)
      .Field("fitHeight", &FitTextTool::fitHeight);

  r.Register<ReverseMark, engine::Image>("ReverseMark");
  r.Register<UIPolygonImage, engine::Image>("UIPolygonImage");
  // An engine class, registered here beside UIPolygonImage and not by a framework class of its
  // own.
  r.Register<engine::PolygonCollider2D, engine::Behaviour>("PolygonCollider2D")
      .Field("points", &engine::PolygonCollider2D::points)
      .Field("offset", &engine::PolygonCollider2D::offset);
  // The colour is a plain field, but the width is read and written through its accessors, so
  // setting it by name takes the same path as a call from code.
  r.Register<OutlineScript, engine::Behaviour>("OutlineScript")
      .Field("OutlineColor", &OutlineScript::OutlineColor)
      .Property(
          "outlineWidth", [](const OutlineScript& c) { return nlohmann::json(c.OutlineWidth()); },
          [](OutlineScript& c, const nlohmann::json& j) {
            // A value that is not a number is ignored and the current width stays.
            if (j.is_number()) c.SetOutlineWidth(j.get<float>());
          });
  // Each setter passes the current colour as the fallback, so a malformed value leaves that colour
  // unchanged.
  r.Register<TextVerticalGradientTwoColor, engine::Behaviour>("TextVerticalGradientTwoColor")
      .Property(
          "topColor", [](const TextVerticalGradientTwoColor& c) { return ToJson(c.topColor); },
          [](TextVerticalGradientTwoColor& c, const nlohmann::json& j) { c.topColor = FromJson(j, c.topColor); })
      .Property(
          "bottomColor", [](const TextVerticalGradientTwoColor& c) { return ToJson(c.bottomColor); },
          [](TextVerticalGradientTwoColor& c, const nlohmann::json& j) { c.bottomColor = FromJson(j, c.bottomColor); })
      .Field("center", &TextVerticalGradientTwoColor::center);
  // These colours are registered as plain fields, so the range checks of FromJson do not apply to
  // them.
  r.Register<TextVerticalGradientThreeColor, engine::Behaviour>("TextVerticalGradientThreeColor")
      .Field("colorTop", &TextVerticalGradientThreeColor::colorTop)
      .Field("colorCenterTop", &TextVerticalGradientThreeColor::colorCenterTop)
      .Field("colorCenter", &TextVerticalGradientThreeColor::colorCenter)
      .Field("colorBottomTop", &TextVerticalGradientThreeColor::colorBottomTop);
  r.Register<ImageText, engine::Text>("ImageText")
      .Field("OffsetY", &ImageText::OffsetY)
      .Property(
          "m_dicSprite", [](const ImageText& t) { return nlohmann::json(t.SpriteDictionaryAssets()); },
          [](ImageText& t, const nlohmann::json& j) {
            // Expects an object that maps strings to strings. Any other kind of JSON value sets an
            // empty dictionary, which replaces the earlier entries and does not keep them.
            t.SetSpriteDictionary(j.is_object() ? j.get<std::map<std::string, std::string>>()
                                                : std::map<std::string, std::string>{});
          })
      .Field("linkColor", &ImageText::linkColor);
  r.Register<VFXClip_M, engine::Behaviour>("VFXClip_M");
  r.Register<VFXClip, engine::Behaviour>("VFXClip");
  r.Register<BtnChildGray, engine::Behaviour>("BtnChildGray")
      .Field("isOpenGrayAnim", &BtnChildGray::isOpenGrayAnim)
      .Field("isOpenScaleAnim", &BtnChildGray::isOpenScaleAnim);
  // The value set for showPressed holds only until the first pointer down on an object with a
  // Selectable, when CheckInteractable overwrites it.
  r.Register<ButtonScale, engine::Behaviour>("ButtonScale")
      .Field("tweenTarget", &ButtonScale::tweenTarget)
      .Field("showHover", &ButtonScale::showHover)
      .Field("hoverScale", &ButtonScale::hoverScale)
      .Field("hoverDuration", &ButtonScale::hoverDuration)
      .Field("showPressed", &ButtonScale::showPressed)
      .Field("pressedScale", &ButtonScale::pressedScale)
      .Field("pressedDuration", &ButtonScale::pressedDuration)
      .Field("IsRepeating", &ButtonScale::IsRepeating);
  r.Register<CanvasAdaptive, engine::Behaviour>("CanvasAdaptive")
      .Field("widthControlsHeightFactor", &CanvasAdaptive::widthControlsHeightFactor)
      .Field("heightControlsWidthFactor", &CanvasAdaptive::heightControlsWidthFactor)
      .Field("isHeightCtrWidthFixedWidth", &CanvasAdaptive::isHeightCtrWidthFixedWidth);
  r.Register<AdaptiveBangs, engine::Behaviour>("AdaptiveBangs")
      .Field("IsNeedAdaptiveBangs", &AdaptiveBangs::IsNeedAdaptiveBangs)
      .Field("IsDoubleEnded", &AdaptiveBangs::IsDoubleEnded);
  r.Register<UIBGScaler, engine::Behaviour>("UIBGScaler").Field("textureOriginSize", &UIBGScaler::textureOriginSize);
  r.Register<ScreenFitCamera, engine::Behaviour>("ScreenFitCamera")
      .Field("designWidth", &ScreenFitCamera::designWidth)
      .Field("designHeight", &ScreenFitCamera::designHeight);
  r.Register<CameraAdjust, engine::Behaviour>("CameraAdjust")
      .Field("ManualWidth", &CameraAdjust::ManualWidth)
      .Field("ManualHeight", &CameraAdjust::ManualHeight);
  // Registers its own fields and is handed the same registry.
  BgSkinChange::Register(r);

  RegisterSmallWidgetTypes();
  // Modules are registered with GameFrameEntry and not in the type registry used above.
  GameFrameEntry::RegisterModuleType<UIModule>();
  GameFrameEntry::RegisterModuleType<LangModule>();
  GameFrameEntry::RegisterModuleType<EffectModule>();
}

}  // namespace GameFramework
