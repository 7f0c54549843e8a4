/*
 * Describes the interface components to the type registry: each gets a string name, an optional
 * base type and a list of named members bound by member pointer. DeclareUiTypes is the single
 * entry point; it declares the placement, canvas and event types itself, then hands the same
 * registry to the three helpers for graphics, selectable widgets and layout. Nothing is stored
 * here, so all results live in the ComponentTypes passed in. The strings are the names data refers
 * to, so renaming a C++ member leaves them intact, while changing a string changes the data
 * format.
 */
#include "host/ui/UiComponentTypes.h"

#include "host/resources/ComponentTypes.h"
#include "host/ui/Button.h"
#include "host/ui/Canvas.h"
#include "host/ui/CanvasGroup.h"
#include "host/ui/Dropdown.h"
#include "host/ui/EventSystem.h"
#include "host/ui/EventTrigger.h"
#include "host/ui/Graphic.h"
#include "host/ui/GraphicRaycaster.h"
#include "host/ui/InputField.h"
#include "host/ui/LayoutGroup.h"
#include "host/ui/Mask.h"
#include "host/ui/ObjectFields.h"
#include "host/ui/RectTransform.h"
#include "host/ui/ScrollRect.h"
#include "host/ui/Selectable.h"
#include "host/ui/Slider.h"
#include "host/ui/Toggle.h"
#include "host/ui/WorldText.h"

namespace host {

namespace {

// Within this helper a base is declared ahead of the types that inherit it; keep that order when
// adding a graphic.
void DeclareGraphics(ComponentTypes& types) {
    // Declared ahead of Image, whose fillMethod member takes one of these values. A new enumerator
    // needs its own pair here to have a name.
    types.Enum<FillMethod>(
        {{"Horizontal", FillMethod::Horizontal}, {"Vertical", FillMethod::Vertical}, {"Radial360", FillMethod::Radial360}});
    types.Component<Graphic>("Graphic").Field("color", &Graphic::color).Field("raycastTarget", &Graphic::raycastTarget);
    types.Component<Text>("Text").Inherits<Graphic>().Field("text", &Text::text).Field("fontSize", &Text::fontSize);
    // The sprite goes through Asset, unlike the plain values beside it, and RawImage's texture
    // does the same.
    types.Component<Image>("Image")
        .Inherits<Graphic>()
        .Asset("sprite", &Image::sprite)
        .Field("fillMethod", &Image::fillMethod)
        .Field("fillAmount", &Image::fillAmount)
        .Field("preserveAspect", &Image::preserveAspect);
    // The rectangle is declared as four separate numbers, so each part has its own name in data.
    types.Component<RawImage>("RawImage")
        .Inherits<Graphic>()
        .Asset("texture", &RawImage::texture)
        .Field("uvX", &RawImage::uvX)
        .Field("uvY", &RawImage::uvY)
        .Field("uvWidth", &RawImage::uvWidth)
        .Field("uvHeight", &RawImage::uvHeight);
    // Declared without Graphic as a base, so color is listed here again instead of being
    // inherited. The layer name goes through SortingLayer, as it does for Canvas.
    types.Component<WorldText>("WorldText")
        .Field("text", &WorldText::text)
        .Field("color", &WorldText::color)
        .Field("fontSize", &WorldText::fontSize)
        .SortingLayer("sortingLayerName", &WorldText::sortingLayerName)
        .Field("sortingOrder", &WorldText::sortingOrder);
    // Adds no names of its own: what can be set on it is what WorldText declares.
    types.Component<FloatingNumber>("FloatingNumber").Inherits<WorldText>();
}

void DeclareSelectables(ComponentTypes& types) {
    // The widgets below inherit these two entries, so a member added here becomes part of their
    // declarations too.
    types.Component<Selectable>("Selectable")
        .Field("interactable", &Selectable::interactable)
        .Field("targetGraphic", &Selectable::targetGraphic);
    // The data name onClick is bound to onClickBindings, the member for template bindings, not to
    // an event that code listeners join. The onValueChanged entries below follow the same pattern.
    types.Component<Button>("Button").Inherits<Selectable>().Field("onClick", &Button::onClickBindings);
    // The on/off state has no entry: a Toggle starts off and is switched through its setters or a
    // click.
    types.Component<Toggle>("Toggle")
        .Inherits<Selectable>()
        .Field("graphicOn", &Toggle::graphicOn)
        .Field("onValueChanged", &Toggle::onValueChangedBindings);
    // itemTemplate and listContent belong to the opened list; UiDriver::SelectOption addresses the
    // option rows as children of listContent.
    types.Component<Dropdown>("Dropdown")
        .Inherits<Selectable>()
        .Field("options", &Dropdown::options)
        .Field("captionText", &Dropdown::captionText)
        .Field("itemTemplate", &Dropdown::itemTemplate)
        .Field("listContent", &Dropdown::listContent)
        .Field("onValueChanged", &Dropdown::onValueChangedBindings);
    // Declares the range and rounding flag, but no entry for a current value.
    types.Component<Slider>("Slider")
        .Inherits<Selectable>()
        .Field("minValue", &Slider::minValue)
        .Field("maxValue", &Slider::maxValue)
        .Field("wholeNumbers", &Slider::wholeNumbers)
        .Field("onValueChanged", &Slider::onValueChangedBindings);
    types.Component<InputField>("InputField").Inherits<Selectable>().Field("characterLimit", &InputField::characterLimit);
}

void DeclareLayout(ComponentTypes& types) {
    // A Record and not a Component, since Padding is a plain value held inside another type. It
    // comes before LayoutGroup, which has a padding member.
    types.Record<Padding>("Padding")
        .Field("left", &Padding::left)
        .Field("right", &Padding::right)
        .Field("top", &Padding::top)
        .Field("bottom", &Padding::bottom);
    types.Component<LayoutElement>("LayoutElement")
        .Field("ignoreLayout", &LayoutElement::ignoreLayout)
        .Field("preferredWidth", &LayoutElement::preferredWidth)
        .Field("preferredHeight", &LayoutElement::preferredHeight)
        .Field("flexibleWidth", &LayoutElement::flexibleWidth)
        .Field("flexibleHeight", &LayoutElement::flexibleHeight);
    // Shared by the three groups that follow, which add only what is particular to them.
    types.Component<LayoutGroup>("LayoutGroup")
        .Field("padding", &LayoutGroup::padding)
        .Field("spacing", &LayoutGroup::spacing)
        .Field("fitContent", &LayoutGroup::fitContent);
    types.Component<HorizontalLayoutGroup>("HorizontalLayoutGroup").Inherits<LayoutGroup>();
    types.Component<VerticalLayoutGroup>("VerticalLayoutGroup")
        .Inherits<LayoutGroup>()
        .Field("childForceExpandWidth", &VerticalLayoutGroup::childForceExpandWidth);
    // Has a cellSpacing of its own beside the spacing entry inherited from LayoutGroup; the two
    // names are separate members.
    types.Component<GridLayoutGroup>("GridLayoutGroup")
        .Inherits<LayoutGroup>()
        .Field("cellSize", &GridLayoutGroup::cellSize)
        .Field("cellSpacing", &GridLayoutGroup::cellSpacing)
        .Field("constraintCount", &GridLayoutGroup::constraintCount);
    types.Component<ScrollRect>("ScrollRect")
        .Field("content", &ScrollRect::content)
        .Field("viewport", &ScrollRect::viewport)
        .Field("horizontal", &ScrollRect::horizontal)
        .Field("vertical", &ScrollRect::vertical);
}

}  // namespace

// The registry is filled by plain calls in sequence, and the types declared here come before those
// of the helpers.
void DeclareUiTypes(ComponentTypes& types) {
    types.Component<RectTransform>("RectTransform")
        .Field("anchorMin", &RectTransform::anchorMin)
        .Field("anchorMax", &RectTransform::anchorMax)
        .Field("anchoredPosition", &RectTransform::anchoredPosition)
        .Field("sizeDelta", &RectTransform::sizeDelta)
        .Field("pivot", &RectTransform::pivot);
    types.Component<Canvas>("Canvas")
        .Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
        .Field("worldSpace", &Canvas::worldSpace)
        .Field("drawnByMainCamera", &Canvas::drawnByMainCamera)
        .Field("planeDistance", &Canvas::planeDistance)
        .Field("overrideSorting", &Canvas::overrideSorting)
        .SortingLayer("sortingLayerName", &Canvas::sortingLayerName)
        .Field("sortingOrder", &Canvas::sortingOrder);
    types.Component<CanvasGroup>("CanvasGroup")
        .Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
    types.Component<Mask>("Mask").Field("showMaskGraphic", &Mask::showMaskGraphic);
    // No members to set, but the declaration gives the type a name. UiRules skips a canvas in
    // raycasts unless an enabled one sits on it.
    types.Component<GraphicRaycaster>("GraphicRaycaster");
    types.Component<EventSystem>("EventSystem");
    types.Component<EventTrigger>("EventTrigger")
        .Field("pointerClick", &EventTrigger::pointerClickBindings)
        .Field("beginDrag", &EventTrigger::beginDragBindings)
        .Field("drag", &EventTrigger::dragBindings)
        .Field("endDrag", &EventTrigger::endDragBindings);
    // The name and object pair is declared before the component that holds a list of them. UiPath
    // tries these names before child names when it resolves a path segment.
    types.Record<ObjectField>("ObjectField").Field("name", &ObjectField::name).Field("object", &ObjectField::object);
    types.Component<ObjectFields>("ObjectFields").Field("fields", &ObjectFields::fields);
    DeclareGraphics(types);
    DeclareSelectables(types);
    DeclareLayout(types);
}

}  // namespace host
