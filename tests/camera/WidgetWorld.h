#pragma once

#include <string>
#include <utility>

#include "common/HeadlessWorld.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace kestrava::testing {

// A headless world for the screen widgets: pictures on a canvas, components added the way a scene
// builder adds them (fields set before they wake), and frames of any length.
class WidgetWorld : public HeadlessWorld {
protected:
    // Adds a component to `object`, lets `configure` set its fields, then wakes it.
    template <typename T, typename Configure>
    T& Add(GameObject& object, Configure&& configure) {
        World::BuildScope scope(world);
        T& component = object.AddComponent<T>();
        std::forward<Configure>(configure)(component);
        return component;
    }
    template <typename T>
    T& Add(GameObject& object) {
        return Add<T>(object, [](T&) {});
    }

    // A picture on the screen's canvas.
    GameObject& Picture(const std::string& name) {
        World::BuildScope scope(world);
        GameObject& object = world.CreateObject(name, &canvas);
        object.AddComponent<RectTransform>();
        object.AddComponent<Image>();
        return object;
    }
    static Image& PictureOf(GameObject& object) { return *object.GetComponent<Image>(); }

    // `count` frames of `seconds` of real time each (at most 1/3 s; quarter seconds sum exactly).
    void Frames(int count, double seconds) {
        for (int i = 0; i < count; ++i) {
            world.Frame(seconds);
        }
    }
    // Shows the object again after hiding it, as the camera director does.
    static void Reactivate(GameObject& object) {
        object.SetActive(false);
        object.SetActive(true);
    }

    GameObject& canvas = MakeCanvas();

private:
    GameObject& MakeCanvas() {
        GameObject& object = world.CreateObject("Canvas");
        object.AddComponent<Canvas>();
        return object;
    }
};

}  // namespace kestrava::testing
