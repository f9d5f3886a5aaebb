#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/Log.h"
#include "engine/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/Text.h"

namespace kestrava {
namespace {

bool Positive(Vec2 v) { return v.x > 0.0f && v.y > 0.0f && std::isfinite(v.x) && std::isfinite(v.y); }

// A component of an element that may catch the pointer: a picture or a label (when set to be a
// raycast target), or a pointer handler of its own.
struct Catcher {
    const Component* component = nullptr;
    const Image* image = nullptr;
    const Text* text = nullptr;
    bool handler = false;
};

// Whether the element with these catchers catches the pointer now.
bool Catches(const std::vector<Catcher>& catchers) {
    for (const Catcher& catcher : catchers) {
        if (catcher.component->IsEnabled() &&
            ((catcher.image && catcher.image->raycastTarget) ||
             (catcher.text && catcher.text->raycastTarget) || catcher.handler)) {
            return true;
        }
    }
    return false;
}

// One object of a root canvas's tree with a rectangle, whether it is shown now or not: what the
// walk finds once, so that a later walk only reads the flags, the rectangles and the groups.
struct TreeNode {
    GameObject* object = nullptr;
    const RectTransform* rect = nullptr;     // null for the root canvas
    const Canvas* canvas = nullptr;          // a canvas on it (the root's own for the root)
    std::ptrdiff_t parent = -1;              // index of the element it is placed in
    std::size_t end = 0;                     // index just after the last node below it
    std::vector<const CanvasGroup*> groups;  // every group on it, enabled or not
    std::vector<Catcher> catchers;           // what on it may catch the pointer, enabled or not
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
    for (const auto& component : object.Components()) {
        const Catcher catcher{component.get(), dynamic_cast<const Image*>(component.get()),
                              dynamic_cast<const Text*>(component.get()),
                              dynamic_cast<const PointerHandler*>(component.get()) != nullptr};
        if (catcher.image || catcher.text || catcher.handler) {
            node.catchers.push_back(catcher);
        }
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

// The order CollectElements draws the shown root canvases in: by sort order, equal orders in the
// order of their objects.
void ShownRootsInOrder(const CanvasTrees& trees, std::vector<std::size_t>& order) {
    order.clear();
    for (std::size_t i = 0; i < trees.roots.size(); ++i) {
        if (Shown(*trees.roots[i])) {
            order.push_back(i);
        }
    }
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return trees.roots[a]->sortOrder < trees.roots[b]->sortOrder;
    });
}

// What the hit test has worked out for one node of the tree it is in: laid out only when a node
// below it, or the node itself, may catch the pointer.
struct Reached {
    std::uint64_t pass = 0;  // the walk that worked it out; an older one is not known yet
    bool shown = false;      // shown, with everything above it
    bool blocks = false;     // no enabled group on it or above it lets the pointer through
    RectPlacement placement;
};

// Lays out node `i` of a shown root canvas's tree and the nodes above it, as CollectElements
// would: the same placements from the same parents.
class TreeReach {
public:
    TreeReach(const std::vector<TreeNode>& tree, const Canvas& canvas, Vec2 screenSize, bool inheritedBlocks,
              std::vector<Reached>& reached, std::uint64_t pass)
        : tree_(tree),
          canvas_(canvas),
          screenSize_(screenSize),
          inheritedBlocks_(inheritedBlocks),
          reached_(reached),
          pass_(pass) {}

    const Reached& Reach(std::size_t i) {
        Reached& at = reached_[i];
        if (at.pass == pass_) {
            return at;
        }
        at.pass = pass_;
        const TreeNode& node = tree_[i];
        bool blocks = inheritedBlocks_;
        if (node.parent < 0) {
            at.shown = true;
            at.placement = canvas_.RootPlacement(screenSize_);
        } else {
            const Reached& above = Reach(static_cast<std::size_t>(node.parent));
            at.shown = above.shown && node.object->ActiveInHierarchy() &&
                       !(node.canvas && !node.canvas->IsEnabled());
            if (!at.shown) {
                return at;
            }
            blocks = above.blocks;
            at.placement = node.rect->PlaceIn(above.placement);
        }
        for (const CanvasGroup* group : node.groups) {
            if (group->IsEnabled()) {
                blocks = blocks && group->blocksRaycasts;
            }
        }
        at.blocks = blocks;
        return at;
    }

private:
    const std::vector<TreeNode>& tree_;
    const Canvas& canvas_;
    Vec2 screenSize_;
    bool inheritedBlocks_;
    std::vector<Reached>& reached_;
    std::uint64_t pass_;
};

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
    ShownRootsInOrder(trees, order);
    std::size_t nodes = 0;
    for (const std::size_t root : order) {
        nodes += trees.trees[root].size();
    }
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

GameObject* Canvas::PointerTargetAt(const World& world, Vec2 screenSize, Vec2 screenPoint) {
    const CanvasTrees& trees = TreesOf(world);
    thread_local std::vector<std::size_t> order;
    ShownRootsInOrder(trees, order);
    thread_local std::vector<Reached> reached;
    thread_local std::uint64_t pass = 0;
    // Front to back: the roots drawn last first, and in each tree the nodes in the reverse of their
    // drawing order. A node that nothing on it could make catch the pointer is passed over unplaced.
    for (auto root = order.rbegin(); root != order.rend(); ++root) {
        const Canvas& canvas = *trees.roots[*root];
        const std::vector<TreeNode>& tree = trees.trees[*root];
        if (reached.size() < tree.size()) {
            reached.resize(tree.size());
        }
        bool inheritedBlocks = true;
        if (const Transform* parent = canvas.GetTransform().Parent()) {
            inheritedBlocks = CanvasGroup::BlocksRaycasts(parent->GetGameObject());
        }
        TreeReach reach(tree, canvas, screenSize, inheritedBlocks, reached, ++pass);
        for (std::size_t i = tree.size(); i-- > 0;) {
            const TreeNode& node = tree[i];
            if (node.catchers.empty() || !node.object->ActiveInHierarchy()) {
                continue;
            }
            const Reached& at = reach.Reach(i);
            if (at.shown && at.blocks && at.placement.ScreenRect().Contains(screenPoint) &&
                Catches(node.catchers)) {
                return node.object;
            }
        }
    }
    return nullptr;
}

}  // namespace kestrava
