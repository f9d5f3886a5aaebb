#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/Log.h"
#include "engine/World.h"
#include "engine/ui/CanvasGroup.h"

namespace kestrava {
namespace {

bool Positive(Vec2 v) { return v.x > 0.0f && v.y > 0.0f && std::isfinite(v.x) && std::isfinite(v.y); }

// One object of a root canvas's tree with a rectangle, whether it is shown now or not: what the
// walk finds once, so that a later walk only reads the flags, the rectangles and the groups.
struct TreeNode {
    GameObject* object = nullptr;
    const RectTransform* rect = nullptr;     // null for the root canvas
    const Canvas* canvas = nullptr;          // a canvas on it (the root's own for the root)
    std::ptrdiff_t parent = -1;              // index of the element it is placed in
    std::size_t end = 0;                     // index just after the last node below it
    std::vector<const CanvasGroup*> groups;  // every group on it, enabled or not
};

// The UI parts of every object that has any, found once for each set of components the world
// has (components come and go far less often than objects are switched on and off).
struct UiParts {
    const RectTransform* rect = nullptr;
    const Canvas* canvas = nullptr;
    std::vector<const CanvasGroup*> groups;
};

struct UiIndex {
    std::uint64_t version = 0;
    std::unordered_map<const GameObject*, UiParts> parts;
    std::vector<Canvas*> canvases;  // every canvas, in the order of the world's objects
};

const UiIndex& IndexOf(const World& world) {
    thread_local UiIndex kept;
    if (kept.version != world.ComponentsVersion()) {
        kept.parts.clear();
        kept.canvases.clear();
        for (const auto& object : world.Objects()) {
            UiParts parts;
            Canvas* canvas = nullptr;
            for (const auto& component : object->Components()) {
                if (const auto* rect = dynamic_cast<const RectTransform*>(component.get());
                    rect && !parts.rect) {
                    parts.rect = rect;
                } else if (auto* found = dynamic_cast<Canvas*>(component.get()); found && !canvas) {
                    canvas = found;
                } else if (const auto* group = dynamic_cast<const CanvasGroup*>(component.get())) {
                    parts.groups.push_back(group);
                }
            }
            parts.canvas = canvas;
            if (canvas) {
                kept.canvases.push_back(canvas);
            }
            if (parts.rect || parts.canvas || !parts.groups.empty()) {
                kept.parts.emplace(object.get(), std::move(parts));
            }
        }
        kept.version = world.ComponentsVersion();
    }
    return kept;
}

// The tree below `object` in drawing order, inactive objects and switched-off canvases included:
// the walk that reads the tree passes them over, so switching them on and off keeps it.
void Gather(const UiIndex& index, GameObject& object, const RectTransform* rect, const Canvas* canvas,
            std::ptrdiff_t parent, std::vector<TreeNode>& nodes) {
    TreeNode node;
    node.object = &object;
    node.rect = rect;
    node.canvas = canvas;
    node.parent = parent;
    if (const auto it = index.parts.find(&object); it != index.parts.end()) {
        node.groups = it->second.groups;
    }
    const auto self = static_cast<std::ptrdiff_t>(nodes.size());
    nodes.push_back(std::move(node));
    for (const Transform* child : object.GetTransform().Children()) {
        GameObject& childObject = child->GetGameObject();
        const auto it = index.parts.find(&childObject);
        if (it == index.parts.end() || !it->second.rect) {
            continue;  // not a UI element
        }
        Gather(index, childObject, it->second.rect, it->second.canvas, self, nodes);
    }
    nodes[static_cast<std::size_t>(self)].end = nodes.size();
}

// Every root canvas and its tree, kept until the shape of the world's object tree changes.
struct CanvasTrees {
    std::uint64_t version = 0;
    std::vector<Canvas*> roots;
    std::vector<std::vector<TreeNode>> trees;  // one for each root
};

const CanvasTrees& TreesOf(const World& world) {
    // The pointer asks on every press and release and the renderer every frame, while the
    // objects seldom come, go or move: the last answer serves until they do. Prompts and
    // effects switched on and off between presses leave it as it is.
    thread_local CanvasTrees kept;
    if (kept.version != world.HierarchyVersion()) {
        kept.roots.clear();
        kept.trees.clear();
        const UiIndex& index = IndexOf(world);
        for (Canvas* canvas : index.canvases) {
            if (canvas->GetGameObject().IsDestroyed() || !canvas->IsRootCanvas()) {
                continue;
            }
            kept.roots.push_back(canvas);
            kept.trees.emplace_back();
            Gather(index, canvas->GetGameObject(), nullptr, canvas, -1, kept.trees.back());
        }
        kept.version = world.HierarchyVersion();
    }
    return kept;
}

// Whether a root canvas shows this frame.
bool Shown(const Canvas& canvas) {
    const GameObject& object = canvas.GetGameObject();
    return !object.IsDestroyed() && object.ActiveInHierarchy() && canvas.IsEnabled();
}

}  // namespace

void Canvas::Awake() {
    if (!Positive(referenceResolution)) {
        Log::Write(Describe() + ": reference resolution " + std::to_string(referenceResolution.x) + " x " +
                   std::to_string(referenceResolution.y) + " is not a screen size; using 1920 x 1080");
        referenceResolution = DefaultReferenceResolution;
    }
    if (uprightReferenceResolution != Vec2{0.0f, 0.0f} && !Positive(uprightReferenceResolution)) {
        Log::Write(Describe() + ": upright reference resolution " +
                   std::to_string(uprightReferenceResolution.x) + " x " +
                   std::to_string(uprightReferenceResolution.y) +
                   " is not a screen size; using the wide reference upright");
        uprightReferenceResolution = {0.0f, 0.0f};
    }
}

Vec2 Canvas::ReferenceFor(Vec2 screenSize) const {
    if (screenSize.x < screenSize.y && Positive(uprightReferenceResolution)) {
        return uprightReferenceResolution;
    }
    return Positive(referenceResolution) ? referenceResolution : DefaultReferenceResolution;
}

float Canvas::ScaleFactor(Vec2 screenSize) const {
    if (!Positive(screenSize)) {
        return 1.0f;  // no screen (a minimised window): nothing is drawn or hit anyway
    }
    const Vec2 reference = ReferenceFor(screenSize);
    const float widthLog = std::log2(screenSize.x / reference.x);
    const float heightLog = std::log2(screenSize.y / reference.y);
    if (expand) {
        return std::exp2(std::min(widthLog, heightLog));
    }
    const float match = matchWidthOrHeight > 0.0f ? std::min(matchWidthOrHeight, 1.0f) : 0.0f;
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
    placement.upright = screenSize.x < screenSize.y;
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
    std::vector<Canvas*> shown;
    for (Canvas* canvas : TreesOf(world).roots) {
        if (Shown(*canvas)) {
            shown.push_back(canvas);
        }
    }
    return shown;
}

std::vector<CanvasElement> Canvas::CollectElements(const World& world, Vec2 screenSize) {
    const CanvasTrees& trees = TreesOf(world);
    std::vector<std::size_t> order;
    std::size_t nodes = 0;
    for (std::size_t i = 0; i < trees.roots.size(); ++i) {
        if (Shown(*trees.roots[i])) {
            order.push_back(i);
            nodes += trees.trees[i].size();
        }
    }
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return trees.roots[a]->sortOrder < trees.roots[b]->sortOrder;
    });
    std::vector<CanvasElement> elements;
    elements.reserve(nodes);
    // The element each node of the tree being walked became (only shown nodes have one).
    thread_local std::vector<std::size_t> placed;
    for (const std::size_t root : order) {
        const Canvas* canvas = trees.roots[root];
        const std::vector<TreeNode>& tree = trees.trees[root];
        placed.resize(tree.size());
        // Groups above a canvas still count for it.
        CanvasElement inherited;
        if (const Transform* parent = canvas->GetTransform().Parent()) {
            const GameObject& above = parent->GetGameObject();
            inherited.alpha = CanvasGroup::EffectiveAlpha(above);
            inherited.interactable = CanvasGroup::Interactable(above);
            inherited.blocksRaycasts = CanvasGroup::BlocksRaycasts(above);
        }
        for (std::size_t i = 0; i < tree.size();) {
            const TreeNode& node = tree[i];
            if (node.parent >= 0 &&
                (!node.object->ActiveInHierarchy() || (node.canvas && !node.canvas->IsEnabled()))) {
                i = node.end;  // not shown, and nor is anything below it
                continue;
            }
            const CanvasElement* above =
                node.parent < 0 ? nullptr : &elements[placed[static_cast<std::size_t>(node.parent)]];
            CanvasElement element = above ? *above : inherited;
            for (const CanvasGroup* group : node.groups) {
                if (group->IsEnabled()) {
                    element.alpha *= group->Alpha();
                    element.interactable = element.interactable && group->interactable;
                    element.blocksRaycasts = element.blocksRaycasts && group->blocksRaycasts;
                }
            }
            element.placement =
                above ? node.rect->PlaceIn(above->placement) : canvas->RootPlacement(screenSize);
            element.object = node.object;
            element.screenRect = element.placement.ScreenRect();
            placed[i] = elements.size();
            elements.push_back(element);
            ++i;
        }
    }
    return elements;
}

}  // namespace kestrava
