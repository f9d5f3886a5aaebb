/*
 * Builds the objects of a pop-up panel directly in the world and hands back references to them.
 * Overlay comes first and gives the parent for the rest; Element places a bare rectangle, Box and
 * Label each add one component to it, and Action turns a Box into a button. Nothing is kept here
 * between calls: the objects belong to the world.
 */
#include "services/PanelKit.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Backdrop.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEvents.h"

namespace kestrava::PanelKit {

GameObject& Overlay(World& world, const std::string& name, int sortOrder) {
    GameObject& root = world.CreateObject(name);
    root.AddComponent<Canvas>().sortOrder = sortOrder;
    // A scene without controls of its own still lets the panel's buttons be tapped.
    if (!world.FindComponent<UiEvents>()) {
        root.AddComponent<UiEvents>();
    }
    GameObject& backdrop = world.CreateObject(name + "Backdrop", &root);
    backdrop.AddComponent<RectTransform>().FillParent();
    // Inside this namespace the bare name Backdrop is the colour, black at 0.6 opacity; the
    // component of the same name therefore needs its full name below.
    backdrop.AddComponent<Image>().color = Backdrop;  // a plain block that catches the pointer
    // The game's own controls leave the fingers and keys alone while a panel is up.
    backdrop.AddComponent<kestrava::Backdrop>();
    // The canvas object itself is not returned; a caller that needs it takes the backdrop's
    // parent.
    return backdrop;
}

GameObject& Element(World& world, const std::string& name, GameObject& parent, Vec2 position, Vec2 size) {
    GameObject& object = world.CreateObject(name, &parent);
    RectTransform& rect = object.AddComponent<RectTransform>();
    rect.sizeDelta = size;
    rect.SetAnchoredPosition(position);
    return object;
}

GameObject& Box(World& world, const std::string& name, GameObject& parent, Vec2 position, Vec2 size,
                std::string_view picture) {
    GameObject& box = Element(world, name, parent, position, size);
    box.AddComponent<Image>().picture = std::string(picture);
    return box;
}

Text& Label(World& world, const std::string& name, GameObject& parent, Vec2 position, Vec2 size,
            std::string_view words, int fontSize, TextAlignment alignment, Color color) {
    Text& text = Element(world, name, parent, position, size).AddComponent<Text>();
    text.text = std::string(words);
    text.fontSize = fontSize;
    text.alignment = alignment;
    text.color = color;
    return text;
}

GameObject& Action(World& world, const std::string& name, GameObject& parent, Vec2 position, Vec2 size,
                   std::string_view picture, std::string_view words, GameObject& target,
                   std::string operation) {
    GameObject& object = Box(world, name, parent, position, size, picture);
    Text& text = object.AddComponent<Text>();
    text.text = std::string(words);
    text.fontSize = 44;
    Button& button = object.AddComponent<Button>();
    button.operation = std::move(operation);
    // The button keeps only the address of its target, so the target has to live as long as the
    // button can be tapped. A panel's own root, above the button, meets this.
    button.target = &target;
    return object;
}

}  // namespace kestrava::PanelKit
