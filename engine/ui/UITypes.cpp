/*
 * Tells the type registry how the UI components are written to and read from JSON. The enum tables
 * and the to_json and from_json pairs come first and teach the JSON library the value types;
 * UITypeRegistration::Run then ties each component class to a type name, a base and its keys,
 * mostly by pointer to member. RegisterUITypes is the way in and skips Run when the registry is
 * already filled. The type names and keys are the data format: a member can be renamed freely, but
 * a new key no longer matches data written with the old one.
 */
#include "engine/ui/UITypes.h"

#include <nlohmann/json.hpp>

#include "engine/core/MathJson.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Animation.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {

// Enums are written by name; an unknown name reads as the first one.
NLOHMANN_JSON_SERIALIZE_ENUM(RenderMode, {{RenderMode::ScreenSpaceOverlay, "ScreenSpaceOverlay"},
                                          {RenderMode::ScreenSpaceCamera, "ScreenSpaceCamera"},
                                          {RenderMode::WorldSpace, "WorldSpace"}})
NLOHMANN_JSON_SERIALIZE_ENUM(CanvasScaler::ScaleMode, {{CanvasScaler::ScaleMode::ConstantPixelSize, "ConstantPixelSize"},
                                                        {CanvasScaler::ScaleMode::ScaleWithScreenSize, "ScaleWithScreenSize"},
                                                        {CanvasScaler::ScaleMode::ConstantPhysicalSize, "ConstantPhysicalSize"}})
NLOHMANN_JSON_SERIALIZE_ENUM(CanvasScaler::ScreenMatchMode,
                             {{CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, "MatchWidthOrHeight"},
                              {CanvasScaler::ScreenMatchMode::Expand, "Expand"},
                              {CanvasScaler::ScreenMatchMode::Shrink, "Shrink"}})
NLOHMANN_JSON_SERIALIZE_ENUM(Image::Type, {{Image::Type::Simple, "Simple"}, {Image::Type::Sliced, "Sliced"},
                                           {Image::Type::Tiled, "Tiled"}, {Image::Type::Filled, "Filled"}})
NLOHMANN_JSON_SERIALIZE_ENUM(Image::FillMethod, {{Image::FillMethod::Horizontal, "Horizontal"},
                                                 {Image::FillMethod::Vertical, "Vertical"},
                                                 {Image::FillMethod::Radial90, "Radial90"},
                                                 {Image::FillMethod::Radial180, "Radial180"},
                                                 {Image::FillMethod::Radial360, "Radial360"}})
NLOHMANN_JSON_SERIALIZE_ENUM(TextAnchor, {{TextAnchor::UpperLeft, "UpperLeft"}, {TextAnchor::UpperCenter, "UpperCenter"},
                                          {TextAnchor::UpperRight, "UpperRight"}, {TextAnchor::MiddleLeft, "MiddleLeft"},
                                          {TextAnchor::MiddleCenter, "MiddleCenter"}, {TextAnchor::MiddleRight, "MiddleRight"},
                                          {TextAnchor::LowerLeft, "LowerLeft"}, {TextAnchor::LowerCenter, "LowerCenter"},
                                          {TextAnchor::LowerRight, "LowerRight"}})
NLOHMANN_JSON_SERIALIZE_ENUM(FontStyle, {{FontStyle::Normal, "Normal"}, {FontStyle::Bold, "Bold"},
                                         {FontStyle::Italic, "Italic"}, {FontStyle::BoldAndItalic, "BoldAndItalic"}})
NLOHMANN_JSON_SERIALIZE_ENUM(HorizontalWrapMode, {{HorizontalWrapMode::Wrap, "Wrap"}, {HorizontalWrapMode::Overflow, "Overflow"}})
NLOHMANN_JSON_SERIALIZE_ENUM(VerticalWrapMode, {{VerticalWrapMode::Truncate, "Truncate"}, {VerticalWrapMode::Overflow, "Overflow"}})
NLOHMANN_JSON_SERIALIZE_ENUM(Selectable::Transition, {{Selectable::Transition::ColorTint, "ColorTint"},
                                                      {Selectable::Transition::None, "None"}})
NLOHMANN_JSON_SERIALIZE_ENUM(Slider::Direction, {{Slider::Direction::LeftToRight, "LeftToRight"},
                                                 {Slider::Direction::RightToLeft, "RightToLeft"},
                                                 {Slider::Direction::BottomToTop, "BottomToTop"},
                                                 {Slider::Direction::TopToBottom, "TopToBottom"}})
NLOHMANN_JSON_SERIALIZE_ENUM(Scrollbar::Direction, {{Scrollbar::Direction::LeftToRight, "LeftToRight"},
                                                    {Scrollbar::Direction::RightToLeft, "RightToLeft"},
                                                    {Scrollbar::Direction::BottomToTop, "BottomToTop"},
                                                    {Scrollbar::Direction::TopToBottom, "TopToBottom"}})
NLOHMANN_JSON_SERIALIZE_ENUM(ScrollRect::MovementType, {{ScrollRect::MovementType::Elastic, "Elastic"},
                                                        {ScrollRect::MovementType::Unrestricted, "Unrestricted"},
                                                        {ScrollRect::MovementType::Clamped, "Clamped"}})
NLOHMANN_JSON_SERIALIZE_ENUM(InputField::ContentType, {{InputField::ContentType::Standard, "Standard"},
                                                       {InputField::ContentType::IntegerNumber, "IntegerNumber"},
                                                       {InputField::ContentType::DecimalNumber, "DecimalNumber"},
                                                       {InputField::ContentType::Alphanumeric, "Alphanumeric"},
                                                       {InputField::ContentType::Password, "Password"}})
NLOHMANN_JSON_SERIALIZE_ENUM(InputField::LineType, {{InputField::LineType::SingleLine, "SingleLine"},
                                                    {InputField::LineType::MultiLineSubmit, "MultiLineSubmit"},
                                                    {InputField::LineType::MultiLineNewline, "MultiLineNewline"}})
NLOHMANN_JSON_SERIALIZE_ENUM(GridLayoutGroup::Corner, {{GridLayoutGroup::Corner::UpperLeft, "UpperLeft"},
                                                       {GridLayoutGroup::Corner::UpperRight, "UpperRight"},
                                                       {GridLayoutGroup::Corner::LowerLeft, "LowerLeft"},
                                                       {GridLayoutGroup::Corner::LowerRight, "LowerRight"}})
NLOHMANN_JSON_SERIALIZE_ENUM(GridLayoutGroup::Axis, {{GridLayoutGroup::Axis::Horizontal, "Horizontal"},
                                                     {GridLayoutGroup::Axis::Vertical, "Vertical"}})
NLOHMANN_JSON_SERIALIZE_ENUM(GridLayoutGroup::Constraint, {{GridLayoutGroup::Constraint::Flexible, "Flexible"},
                                                           {GridLayoutGroup::Constraint::FixedColumnCount, "FixedColumnCount"},
                                                           {GridLayoutGroup::Constraint::FixedRowCount, "FixedRowCount"}})
NLOHMANN_JSON_SERIALIZE_ENUM(ContentSizeFitter::FitMode, {{ContentSizeFitter::FitMode::Unconstrained, "Unconstrained"},
                                                          {ContentSizeFitter::FitMode::MinSize, "MinSize"},
                                                          {ContentSizeFitter::FitMode::PreferredSize, "PreferredSize"}})
NLOHMANN_JSON_SERIALIZE_ENUM(AspectRatioFitter::AspectMode,
                             {{AspectRatioFitter::AspectMode::None, "None"},
                              {AspectRatioFitter::AspectMode::WidthControlsHeight, "WidthControlsHeight"},
                              {AspectRatioFitter::AspectMode::HeightControlsWidth, "HeightControlsWidth"},
                              {AspectRatioFitter::AspectMode::FitInParent, "FitInParent"},
                              {AspectRatioFitter::AspectMode::EnvelopeParent, "EnvelopeParent"}})

inline void to_json(nlohmann::json& j, const RectOffset& o) {
  // Pairs that begin with a string make the library build an object, not an array. The conversion
  // has to stay in this namespace, where the library finds it by the type of its argument.
  j = {{"left", o.left}, {"right", o.right}, {"top", o.top}, {"bottom", o.bottom}};
}
inline void from_json(const nlohmann::json& j, RectOffset& o) {
  // A missing key reads as 0 and replaces what o held: an object with just left 8 gives 8, 0, 0,
  // 0. A value that is not an object throws, and so does text where a number belongs.
  o.left = j.value("left", 0);
  o.right = j.value("right", 0);
  o.top = j.value("top", 0);
  o.bottom = j.value("bottom", 0);
}
inline void to_json(nlohmann::json& j, const ColorBlock& c) {
  // Each key here has its partner in from_json below; a field added to one and not the other is
  // lost between writing and reading.
  j = {{"normalColor", c.normalColor},   {"highlightedColor", c.highlightedColor}, {"pressedColor", c.pressedColor},
       {"selectedColor", c.selectedColor}, {"disabledColor", c.disabledColor},   {"colorMultiplier", c.colorMultiplier},
       {"fadeDuration", c.fadeDuration}};
}
inline void from_json(const nlohmann::json& j, ColorBlock& c) {
  // Missing keys fall back to a fresh ColorBlock and not to what c held, so a block that gives
  // just pressedColor gets the default values for the rest.
  ColorBlock d;
  c.normalColor = j.value("normalColor", d.normalColor);
  c.highlightedColor = j.value("highlightedColor", d.highlightedColor);
  c.pressedColor = j.value("pressedColor", d.pressedColor);
  c.selectedColor = j.value("selectedColor", d.selectedColor);
  c.disabledColor = j.value("disabledColor", d.disabledColor);
  c.colorMultiplier = j.value("colorMultiplier", d.colorMultiplier);
  c.fadeDuration = j.value("fadeDuration", d.fadeDuration);
}

// A struct rather than a free function, so that component classes can name it as a friend, as
// Text, Toggle and ToggleGroup do, and let it take pointers to their private members.
struct UITypeRegistration {
  static void Run() {
    // Each base registered in Run comes before the types that name it, such as Graphic before
    // Image and Selectable before Button; a new type belongs after its base.
    auto& r = TypeRegistry::Instance();
    using J = nlohmann::json;
    // Given as getter and setter pairs and not as members, so that loaded values go through the
    // same setters that code uses. get<Vector2>() throws on a value it cannot convert.
    r.Register<RectTransform, Transform>("RectTransform")
        .Property("anchorMin", [](const RectTransform& t) { return J(t.anchorMin()); },
                  [](RectTransform& t, const J& j) { t.SetAnchorMin(j.get<Vector2>()); })
        .Property("anchorMax", [](const RectTransform& t) { return J(t.anchorMax()); },
                  [](RectTransform& t, const J& j) { t.SetAnchorMax(j.get<Vector2>()); })
        .Property("pivot", [](const RectTransform& t) { return J(t.pivot()); },
                  [](RectTransform& t, const J& j) { t.SetPivot(j.get<Vector2>()); })
        .Property("sizeDelta", [](const RectTransform& t) { return J(t.sizeDelta()); },
                  [](RectTransform& t, const J& j) { t.SetSizeDelta(j.get<Vector2>()); })
        .Property("anchoredPosition", [](const RectTransform& t) { return J(t.anchoredPosition()); },
                  [](RectTransform& t, const J& j) { t.SetAnchoredPosition(j.get<Vector2>()); });
    // Lists the settings alone: the fit state and renderOrder_ are worked out by UISystem at run
    // time. The sorting layer is kept by name and turned into a place in the list when the order
    // is collected, so reordering the project's layers needs no change to a saved canvas.
    r.Register<Canvas, Behaviour>("Canvas")
        .Field("renderMode", &Canvas::renderMode_)
        .Field("worldCamera", &Canvas::worldCamera_)
        .Field("planeDistance", &Canvas::planeDistance_)
        .Field("sortingOrder", &Canvas::sortingOrder_)
        .Field("overrideSorting", &Canvas::overrideSorting_)
        .Field("sortingLayerName", &Canvas::sortingLayerName_);
    // This scaleFactor is the scaler's own setting; the factor a canvas is fitted with is read
    // from the Canvas after the scaler has run.
    r.Register<CanvasScaler, Behaviour>("CanvasScaler")
        .Field("uiScaleMode", &CanvasScaler::uiScaleMode)
        .Field("scaleFactor", &CanvasScaler::scaleFactor)
        .Field("referenceResolution", &CanvasScaler::referenceResolution)
        .Field("screenMatchMode", &CanvasScaler::screenMatchMode)
        .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight)
        .Field("referencePixelsPerUnit", &CanvasScaler::referencePixelsPerUnit);
    r.Register<Animation, Behaviour>("Animation").Field("playAutomatically", &Animation::playAutomatically);
    // The walk in UISystem combines alpha by multiplying and blocksRaycasts by a logical and;
    // ignoreParentGroups makes both start afresh from this group.
    r.Register<CanvasGroup, Behaviour>("CanvasGroup")
        .Field("alpha", &CanvasGroup::alpha_)
        .Field("interactable", &CanvasGroup::interactable_)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts_)
        .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups_);
    r.Register<GraphicRaycaster, Behaviour>("GraphicRaycaster").Field("ignoreReversedGraphics", &GraphicRaycaster::ignoreReversedGraphics);
    r.Register<EventSystem, Behaviour>("EventSystem").Field("pixelDragThreshold", &EventSystem::pixelDragThreshold);

    // Image, RawImage and Text name Graphic as their base and do not list these keys again.
    // raycastTarget and maskable act separately: with the first off a graphic is still drawn, with
    // the second off it is drawn and hit outside the masks above it.
    r.Register<Graphic, Behaviour>("Graphic")
        .Field("color", &Graphic::color_)
        .Field("raycastTarget", &Graphic::raycastTarget_)
        .Field("raycastPadding", &Graphic::raycastPadding_)
        .Field("maskable", &Graphic::maskable_)
        .Field("material", &Graphic::material_);
    // type and fillMethod are written as names through the enum tables above; without a table the
    // library would write an enum as its number. Two keys differ from their members:
    // alphaHitTestMinimumThreshold fills alphaHitThreshold_ and pixelsPerUnitMultiplier fills
    // ppuMultiplier_.
    r.Register<Image, Graphic>("Image")
        .Field("sprite", &Image::sprite_)
        .Field("type", &Image::type_)
        .Field("preserveAspect", &Image::preserveAspect_)
        .Field("fillCenter", &Image::fillCenter_)
        .Field("fillMethod", &Image::fillMethod_)
        .Field("fillAmount", &Image::fillAmount_)
        .Field("fillClockwise", &Image::fillClockwise_)
        .Field("fillOrigin", &Image::fillOrigin_)
        .Field("alphaHitTestMinimumThreshold", &Image::alphaHitThreshold_)
        .Field("pixelsPerUnitMultiplier", &Image::ppuMultiplier_);
    r.Register<RawImage, Graphic>("RawImage").Field("texture", &RawImage::texture_).Field("uvRect", &RawImage::uvRect_);
    // Several keys are longer than their members: supportRichText is richText_,
    // resizeTextForBestFit is bestFit_ and horizontalOverflow is hWrap_. The values go straight
    // into the members, past SetText, SetFont and SetFontSize, so work done in those setters does
    // not cover loaded texts. A new Text starts at size 14, with a best-fit range of 10 to 40.
    r.Register<Text, Graphic>("Text")
        .Field("text", &Text::text_)
        .Field("font", &Text::font_)
        .Field("fontSize", &Text::fontSize_)
        .Field("fontStyle", &Text::fontStyle_)
        .Field("alignment", &Text::alignment_)
        .Field("supportRichText", &Text::richText_)
        .Field("resizeTextForBestFit", &Text::bestFit_)
        .Field("resizeTextMinSize", &Text::minSize_)
        .Field("resizeTextMaxSize", &Text::maxSize_)
        .Field("lineSpacing", &Text::lineSpacing_)
        .Field("horizontalOverflow", &Text::hWrap_)
        .Field("verticalOverflow", &Text::vWrap_);
    r.Register<Mask, Behaviour>("Mask").Field("showMaskGraphic", &Mask::showMaskGraphic_);
    // Four separate numbers measured inwards from the edges, in the rectangle's local units; a
    // negative one widens the area.
    r.Register<RectMask2D, Behaviour>("RectMask2D")
        .Field("paddingLeft", &RectMask2D::paddingLeft)
        .Field("paddingBottom", &RectMask2D::paddingBottom)
        .Field("paddingRight", &RectMask2D::paddingRight)
        .Field("paddingTop", &RectMask2D::paddingTop);
    // DrawEntry paints the graphic once more in effectColor for each copy, so these values shape
    // the copies and not the graphic itself.
    r.Register<Shadow, Behaviour>("Shadow")
        .Field("effectColor", &Shadow::effectColor)
        .Field("effectDistance", &Shadow::effectDistance)
        .Field("useGraphicAlpha", &Shadow::useGraphicAlpha);
    // Outline lists no keys of its own and names Shadow as its base. The separate type name is
    // what tells the two apart in data.
    r.Register<Outline, Shadow>("Outline");

    // Base of the button, toggle, dropdown, slider, scrollbar and input field below, which list
    // just what they add. colors goes through the ColorBlock pair above, so colours left out are
    // filled from the defaults.
    r.Register<Selectable, Behaviour>("Selectable")
        .Field("interactable", &Selectable::interactable_)
        .Field("transition", &Selectable::transition)
        .Field("colors", &Selectable::colors)
        .Field("targetGraphic", &Selectable::targetGraphic_);
    r.Register<Button, Selectable>("Button");
    // isOn is set as a member, past Toggle::Set, so loading it neither asks the group nor calls
    // onValueChanged. Toggle::OnEnable brings the group in line: it registers the toggle and, if
    // it is on, turns the others off without notice. Of two toggles loaded as on in one group, the
    // one enabled last stays on.
    r.Register<Toggle, Selectable>("Toggle")
        .Field("isOn", &Toggle::isOn_)
        .Field("group", &Toggle::group_)
        .Field("graphic", &Toggle::graphic_);
    // The key is template but the member is template_, because the bare word is reserved in C++.
    r.Register<Dropdown, Selectable>("Dropdown")
        .Field("value", &Dropdown::value_)
        .Field("captionText", &Dropdown::captionText)
        .Field("captionImage", &Dropdown::captionImage)
        .Field("template", &Dropdown::template_)
        .Field("itemText", &Dropdown::itemText)
        .Field("itemImage", &Dropdown::itemImage)
        // Option texts; their pictures are set by code.
        .Property(
            "options",
            [](const Dropdown& d) {
              // Starts as an explicit array, so a dropdown with no options is written as an empty
              // array and not as null.
              nlohmann::json out = nlohmann::json::array();
              for (const auto& o : d.options) out.push_back(o.text);
              return out;
            },
            [](Dropdown& d, const nlohmann::json& j) {
              d.options.clear();
              // Anything but an array leaves the list empty. An entry that is not text becomes an
              // option with empty text, so the later ones keep their places: A, 3, B gives three
              // options, the second blank. The empty braces leave the picture unset.
              if (j.is_array())
                for (const auto& t : j) d.options.push_back({t.is_string() ? t.get<std::string>() : std::string(), {}});
            });
    // The toggles have no key here: each Toggle holds the reference to its group and adds itself
    // in OnEnable, so toggles_ is rebuilt at run time.
    r.Register<ToggleGroup, Behaviour>("ToggleGroup").Field("allowSwitchOff", &ToggleGroup::allowSwitchOff);
    r.Register<Slider, Selectable>("Slider")
        .Field("fillRect", &Slider::fillRect_)
        .Field("handleRect", &Slider::handleRect_)
        .Field("direction", &Slider::direction_)
        .Field("minValue", &Slider::min_)
        .Field("maxValue", &Slider::max_)
        .Field("wholeNumbers", &Slider::whole_)
        .Field("value", &Slider::value_);
    r.Register<Scrollbar, Selectable>("Scrollbar")
        .Field("handleRect", &Scrollbar::handleRect_)
        .Field("direction", &Scrollbar::direction_)
        .Field("value", &Scrollbar::value_)
        .Field("size", &Scrollbar::size_)
        .Field("numberOfSteps", &Scrollbar::steps_);
    r.Register<ScrollRect, Behaviour>("ScrollRect")
        .Field("content", &ScrollRect::content_)
        .Field("viewport", &ScrollRect::viewport_)
        .Field("horizontal", &ScrollRect::horizontal)
        .Field("vertical", &ScrollRect::vertical)
        .Field("movementType", &ScrollRect::movementType)
        .Field("elasticity", &ScrollRect::elasticity)
        .Field("inertia", &ScrollRect::inertia)
        .Field("decelerationRate", &ScrollRect::decelerationRate)
        .Field("scrollSensitivity", &ScrollRect::scrollSensitivity)
        .Field("horizontalScrollbar", &ScrollRect::hBar_)
        .Field("verticalScrollbar", &ScrollRect::vBar_);
    // contentType and lineType are read by name, and a misspelt one becomes Standard or
    // SingleLine, the first in their tables.
    r.Register<InputField, Selectable>("InputField")
        .Field("text", &InputField::text_)
        .Field("characterLimit", &InputField::characterLimit)
        .Field("contentType", &InputField::contentType)
        .Field("lineType", &InputField::lineType)
        .Field("readOnly", &InputField::readOnly)
        .Field("textComponent", &InputField::textComponent_)
        .Field("placeholder", &InputField::placeholder_);

    r.Register<LayoutElement, Behaviour>("LayoutElement")
        .Field("ignoreLayout", &LayoutElement::ignoreLayout_)
        .Field("minWidth", &LayoutElement::minWidth_)
        .Field("minHeight", &LayoutElement::minHeight_)
        .Field("preferredWidth", &LayoutElement::preferredWidth_)
        .Field("preferredHeight", &LayoutElement::preferredHeight_)
        .Field("flexibleWidth", &LayoutElement::flexibleWidth_)
        .Field("flexibleHeight", &LayoutElement::flexibleHeight_)
        .Field("layoutPriority", &LayoutElement::layoutPriority_);
    // padding goes through the RectOffset pair above, so sides left out of the data read as 0.
    r.Register<LayoutGroup, Behaviour>("LayoutGroup")
        .Field("padding", &LayoutGroup::padding_)
        .Field("childAlignment", &LayoutGroup::childAlignment_);
    // Holds the six keys common to the horizontal and vertical groups, so the two registrations
    // below add none. GridLayoutGroup has its own spacing and names LayoutGroup directly.
    r.Register<HorizontalOrVerticalLayoutGroup, LayoutGroup>("HorizontalOrVerticalLayoutGroup")
        .Field("spacing", &HorizontalOrVerticalLayoutGroup::spacing_)
        .Field("childForceExpandWidth", &HorizontalOrVerticalLayoutGroup::childForceExpandWidth)
        .Field("childForceExpandHeight", &HorizontalOrVerticalLayoutGroup::childForceExpandHeight)
        .Field("childControlWidth", &HorizontalOrVerticalLayoutGroup::childControlWidth)
        .Field("childControlHeight", &HorizontalOrVerticalLayoutGroup::childControlHeight)
        .Field("reverseArrangement", &HorizontalOrVerticalLayoutGroup::reverseArrangement);
    r.Register<HorizontalLayoutGroup, HorizontalOrVerticalLayoutGroup>("HorizontalLayoutGroup");
    r.Register<VerticalLayoutGroup, HorizontalOrVerticalLayoutGroup>("VerticalLayoutGroup");
    r.Register<GridLayoutGroup, LayoutGroup>("GridLayoutGroup")
        .Field("cellSize", &GridLayoutGroup::cellSize)
        .Field("spacing", &GridLayoutGroup::spacing)
        .Field("startCorner", &GridLayoutGroup::startCorner)
        .Field("startAxis", &GridLayoutGroup::startAxis)
        .Field("constraint", &GridLayoutGroup::constraint)
        .Field("constraintCount", &GridLayoutGroup::constraintCount);
    // RegisterUITypes looks up this type name to tell whether Run has been done; renaming or
    // dropping it means changing that check as well.
    r.Register<ContentSizeFitter, Behaviour>("ContentSizeFitter")
        .Field("horizontalFit", &ContentSizeFitter::horizontalFit_)
        .Field("verticalFit", &ContentSizeFitter::verticalFit_);
    // CollectOrder compares sortingLayerName and sortingOrder with those of the canvases to place
    // the renderer between them; on a tie the canvas is drawn first. A renderer with no sprite is
    // left out.
    r.Register<SpriteRenderer, Behaviour>("SpriteRenderer")
        .Field("sprite", &SpriteRenderer::sprite_)
        .Field("color", &SpriteRenderer::color_)
        .Field("flipX", &SpriteRenderer::flipX_)
        .Field("flipY", &SpriteRenderer::flipY_)
        .Field("sortingLayerName", &SpriteRenderer::sortingLayerName_)
        .Field("sortingOrder", &SpriteRenderer::sortingOrder_);
    r.Register<AspectRatioFitter, Behaviour>("AspectRatioFitter")
        .Field("aspectMode", &AspectRatioFitter::aspectMode_)
        .Field("aspectRatio", &AspectRatioFitter::aspectRatio_);
  }
};

void RegisterUITypes() {
  // Repeated calls are fine: Run is skipped while the registry knows ContentSizeFitter, and goes
  // again if the registry has been emptied since. The particle type sits outside this check, so
  // its RegisterType is called each time.
  if (!TypeRegistry::Instance().Find("ContentSizeFitter")) UITypeRegistration::Run();
  ParticleSystem::RegisterType();
}

}  // namespace engine
