/*
 * Builds the two stock pieces of the front-end screens, a one-object button and a hidden prompt
 * with a panel, and finds their parts again later. The finders rely on how the builders lay things
 * out, so the two have to change together.
 */
#include "scenes/FrontendControls.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/HudLayout.h"
#include "scenes/pictures/FrontendPictures.h"

namespace kestrava {

namespace V = FrontendSceneValues;

GameObject& FrontendButton(World& world, const std::string& name, GameObject& parent, GameObject* target,
                           std::string_view operation, const V::UiRect& place, std::string_view picture,
                           std::string_view label, int fontSize) {
    GameObject& object = world.CreateObject(name, &parent);
    Place(object, place);
    object.AddComponent<Image>().picture = std::string(picture);
    // Without a label no Text is added at all, so code that wants to change a button's words later
    // must give it some here.
    if (!label.empty()) {
        auto& text = object.AddComponent<Text>();
        text.text = std::string(label);
        // Zero or less means the default: 0 gives 52, while 72 stays 72.
        text.fontSize = fontSize > 0 ? fontSize : V::ButtonFontSize;
        text.color = V::Cream;
    }
    auto& button = object.AddComponent<Button>();
    button.operation = std::string(operation);
    button.target = target;
    return object;
}

GameObject& FrontendPrompt(World& world, const std::string& name, GameObject& canvas,
                           const V::UiRect& panel) {
    GameObject& prompt = Stretch(world.CreateObject(name, &canvas), V::WholeParent);
    // The dimmed screen is a picture that catches the pointer, so nothing beneath hears a tap.
    auto& backdrop = prompt.AddComponent<Image>();
    backdrop.color = V::BackdropColor;
    // The panel has to be the prompt's first child, since PanelOf looks for it there.
    GameObject& box = Place(world.CreateObject(name + "Panel", &prompt), panel);
    box.AddComponent<Image>().picture = std::string(FrontendPictures::MenuPanel);
    prompt.SetActive(false);
    return prompt;
}

Button* ButtonOf(GameObject& control) { return control.GetComponent<Button>(); }

// Takes the first child without checking, so it is only for prompts that FrontendPrompt built.
GameObject& PanelOf(GameObject& prompt) { return prompt.GetTransform().Children().front()->GetGameObject(); }

}  // namespace kestrava
