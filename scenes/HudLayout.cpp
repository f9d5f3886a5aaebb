/*
 * Turns the scene values' layout records into components on HUD objects. Place and Stretch each
 * add the rectangle, one fixed in size and one following the parent; Paint and Write call Place
 * first, then add the picture or label. PictureOf and LabelOf also create the object, so they need
 * only a parent.
 */
#include "scenes/HudLayout.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace kestrava {

namespace V = MatchSceneValues;

GameObject& Place(GameObject& object, const V::UiRect& place) {
    RectTransform& rect = object.AddComponent<RectTransform>();
    rect.SetAnchor(place.anchor);
    rect.pivot = place.pivot;
    rect.sizeDelta = place.size;
    // One factor serves both axes, so the element keeps its proportions.
    rect.uprightScale = {place.uprightScale, place.uprightScale};
    rect.uprightOffset = place.uprightOffset;
    rect.uprightAnchor = place.uprightAnchor;
    rect.SetAnchoredPosition(place.position);
    return object;
}

GameObject& Stretch(GameObject& object, const V::UiArea& area) {
    RectTransform& rect = object.AddComponent<RectTransform>();
    rect.anchorMin = area.min;
    rect.anchorMax = area.max;
    // With no extra size the anchors alone set the edges: 0 to 0.5 across covers the parent's left
    // half.
    rect.sizeDelta = {0.0f, 0.0f};
    return object;
}

Image& Show(GameObject& object, std::string_view picture, Color color) {
    Image* image = object.GetComponent<Image>();
    if (!image) {
        image = &object.AddComponent<Image>();
        image->raycastTarget = false;
    }
    image->picture = std::string(picture);
    // Replaces an existing tint too: a call that names no color turns the image white, so set a
    // custom color afterwards.
    image->color = color;
    return *image;
}

Image& Paint(GameObject& object, const V::UiPicture& look) {
    Place(object, look.rect);
    return Show(object, look.picture, look.color);
}

Text& Write(GameObject& object, const V::UiLabel& look, std::string_view words) {
    // Adds the rectangle itself, so pass an object not yet laid out.
    Place(object, look.rect);
    Text& text = object.AddComponent<Text>();
    text.text = std::string(words);
    text.fontSize = look.fontSize;
    text.color = look.color;
    text.alignment = look.alignment;
    return text;
}

GameObject& PictureOf(World& world, const std::string& name, GameObject& parent, const V::UiPicture& look) {
    GameObject& object = world.CreateObject(name, &parent);
    Paint(object, look);
    return object;
}
GameObject& LabelOf(World& world, const std::string& name, GameObject& parent, const V::UiLabel& look,
                    std::string_view words) {
    GameObject& object = world.CreateObject(name, &parent);
    Write(object, look, words);
    return object;
}

}  // namespace kestrava
