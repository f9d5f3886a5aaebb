#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/Log.h"
#include "engine/World.h"
#include "engine/ui/CanvasGroup.h"

namespace kestrava {
namespace {

bool Positive(Vec2 v) { return v.x > 0.0f && v.y > 0.0f && std::isfinite(v.x) && std::isfinite(v.y); }

// Walks the element tree below `object` in drawing order, carrying what the groups above it set.
void Collect(GameObject& object, const RectPlacement& placement, CanvasElement inherited,
             std::vector<CanvasElement>& elements) {
    for (const auto& component : object.Components()) {
        if (const auto* group = dynamic_cast<const CanvasGroup*>(component.get());
            group && group->IsEnabled()) {
            inherited.alpha *= group->Alpha();
            inherited.interactable = inherited.interactable && group->interactable;
            inherited.blocksRaycasts = inherited.blocksRaycasts && group->blocksRaycasts;
        }
    }
    CanvasElement element = inherited;
    element.object = &object;
    element.placement = placement;
    element.screenRect = placement.ScreenRect();
    elements.push_back(element);
    for (const Transform* child : object.GetTransform().Children()) {
        GameObject& childObject = child->GetGameObject();
        if (!childObject.ActiveInHierarchy() || childObject.IsDestroyed()) {
            continue;
        }
        const RectTransform* rect = childObject.GetComponent<RectTransform>();
        const Canvas* nested = childObject.GetComponent<Canvas>();
        if (!rect || (nested && !nested->IsEnabled())) {
            continue;  // not a UI element, or a canvas switched off with all it holds
        }
        Collect(childObject, rect->PlaceIn(placement), inherited, elements);
    }
}

}  // namespace

void Canvas::Awake() {
    if (!Positive(referenceResolution)) {
        Log::Write(Describe() + ": reference resolution " + std::to_string(referenceResolution.x) + " x " +
                   std::to_string(referenceResolution.y) + " is not a screen size; using 1920 x 1080");
        referenceResolution = DefaultReferenceResolution;
    }
}

float Canvas::ScaleFactor(Vec2 screenSize) const {
    if (!Positive(screenSize)) {
        return 1.0f;  // no screen (a minimised window): nothing is drawn or hit anyway
    }
    const Vec2 reference = Positive(referenceResolution) ? referenceResolution : DefaultReferenceResolution;
    const float match = matchWidthOrHeight > 0.0f ? std::min(matchWidthOrHeight, 1.0f) : 0.0f;
    const float widthLog = std::log2(screenSize.x / reference.x);
    const float heightLog = std::log2(screenSize.y / reference.y);
    return std::exp2(Lerp(widthLog, heightLog, match));
}

float Canvas::ScaleFactor() const { return ScaleFactor(GetWorld().GetInput().ScreenSize()); }

bool Canvas::IsRootCanvas() const {
    for (const Transform* t = GetTransform().Parent(); t; t = t->Parent()) {
        if (t->GetGameObject().GetComponent<Canvas>()) {
            return false;
        }
    }
    return true;
}

RectPlacement Canvas::RootPlacement(Vec2 screenSize) const {
    const float scale = ScaleFactor(screenSize);
    const RectTransform* rect = GetComponent<RectTransform>();
    RectPlacement placement;
    placement.pivot = rect ? rect->pivot : Vec2{0.5f, 0.5f};
    placement.size = screenSize / scale;
    placement.scale = {scale, scale};
    placement.origin = {screenSize.x * placement.pivot.x, screenSize.y * placement.pivot.y};
    return placement;
}

Canvas* Canvas::RootCanvasOf(const GameObject& object) {
    Canvas* root = nullptr;
    for (const Transform* t = &object.GetTransform(); t; t = t->Parent()) {
        if (Canvas* canvas = t->GetGameObject().GetComponent<Canvas>()) {
            root = canvas;
        }
    }
    return root;
}

std::vector<Canvas*> Canvas::RootCanvases(const World& world) {
    // Which canvases are roots changes only with the world's objects: the last answer is kept
    // until then (the pointer asks on every press and release, the renderer every frame).
    thread_local std::uint64_t keptVersion = 0;
    thread_local std::vector<Canvas*> kept;
    if (keptVersion != world.StructureVersion()) {
        kept.clear();
        for (const auto& object : world.Objects()) {
            if (object->IsDestroyed() || !object->ActiveInHierarchy()) {
                continue;
            }
            if (Canvas* canvas = object->GetComponent<Canvas>();
                canvas && canvas->IsEnabled() && canvas->IsRootCanvas()) {
                kept.push_back(canvas);
            }
        }
        keptVersion = world.StructureVersion();
    }
    return kept;
}

std::vector<CanvasElement> Canvas::CollectElements(const World& world, Vec2 screenSize) {
    std::vector<Canvas*> roots = RootCanvases(world);
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
    std::vector<CanvasElement> elements;
    for (Canvas* canvas : roots) {
        GameObject& object = canvas->GetGameObject();
        // Groups above a canvas still count for it.
        CanvasElement inherited;
        if (const Transform* parent = object.GetTransform().Parent()) {
            const GameObject& above = parent->GetGameObject();
            inherited.alpha = CanvasGroup::EffectiveAlpha(above);
            inherited.interactable = CanvasGroup::Interactable(above);
            inherited.blocksRaycasts = CanvasGroup::BlocksRaycasts(above);
        }
        Collect(object, canvas->RootPlacement(screenSize), inherited, elements);
    }
    return elements;
}

}  // namespace kestrava
