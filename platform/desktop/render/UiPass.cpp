/*
 * Walks the world's active canvases and turns their images and labels into one list of vertices,
 * then draws that list in up to three steps. Collect comes first: it brings the atlas up to date,
 * lays the elements out through DrawObject and DrawElement, and notes where the leading runs and a
 * covering picture lie in the list. The flushes then share `drawnTo_`, each starting where the one
 * before it stopped. Their order is the background lead, the soft lead, then Flush.
 */
#include "platform/desktop/render/UiPass.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PictureLibrary.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiMotion.h"

namespace kestrava {

namespace {

// The sum of the turns about the screen's normal from `object` up to its canvas, in degrees
// anticlockwise: a slash's stroke is tilted inside the slash the director turns.
float RotationUpToCanvas(const GameObject& object) {
    // The object's own turn counts, the canvas's does not: a stroke at 30° inside a parent at 15°
    // gives 45°.
    float degrees = 0.0f;
    for (const Transform* t = &object.GetTransform(); t; t = t->Parent()) {
        if (t->GetGameObject().GetComponent<Canvas>()) {
            break;
        }
        degrees += t->localRotation.EulerAngles().z;
    }
    return degrees;
}

// The pictures the images of the world name, shown or hidden (a hidden panel's come up later),
// that the library has.
std::vector<std::string> PicturesNamedIn(const World& world) {
    // The set drops repeated names and hands them back in sorted order.
    std::set<std::string, std::less<>> names;
    for (const auto& object : world.Objects()) {
        if (object->IsDestroyed()) {
            continue;
        }
        if (const Image* image = object->GetComponent<Image>();
            image && !image->picture.empty() && world.Pictures().Has(image->picture)) {
            names.insert(image->picture);
        }
    }
    return {names.begin(), names.end()};
}

}  // namespace

bool UiPass::Initialise(std::string& error) {
    if (!batch_.Initialise(error)) {
        return false;
    }
    // Label draws nothing while the font is not open, so pictures can appear before the text does.
    font_.OpenSoon();
    return true;
}

void UiPass::KeepAtlasFor(World& world) {
    const PictureLibrary& library = world.Pictures();
    const std::uint64_t scene = world.Scenes().LoadId();
    // A new scene or another library starts from nothing. Otherwise the images are gone through
    // again only when the components' version has moved or a drawn image named a picture that was
    // missing.
    if (!pictures_.Holds(library) || scene != atlasScene_) {
        // A new screen: its pictures alone, the last one's let go.
        pictures_.Build(library, PicturesNamedIn(world));
        reported_.clear();
    } else if (world.ComponentsVersion() != atlasComponents_ || !unplaced_.empty()) {
        std::vector<std::string> wanted = PicturesNamedIn(world);
        wanted.insert(wanted.end(), unplaced_.begin(), unplaced_.end());
        // The test is whether a name was asked for, not whether the atlas can show it. A picture
        // asked for but not placed would otherwise cause a rebuild each time this ran.
        const bool lacking = std::any_of(wanted.begin(), wanted.end(), [&](const std::string& name) {
            return !pictures_.WasAskedFor(name);
        });
        if (lacking) {
            // Those of the same screen it holds stay with the new ones.
            std::vector<std::string> held = pictures_.AskedFor();
            wanted.insert(wanted.end(), held.begin(), held.end());
            // `unique` removes only neighbouring duplicates, hence the sort before it.
            std::sort(wanted.begin(), wanted.end());
            wanted.erase(std::unique(wanted.begin(), wanted.end()), wanted.end());
            pictures_.Build(library, wanted);
        }
    }
    atlasScene_ = scene;
    atlasComponents_ = world.ComponentsVersion();
    // DrawElement reads `library_`, so this must have run before any element is drawn.
    library_ = &library;
    unplaced_.clear();
}

bool UiPass::Collect(World& world, int width, int height) {
    const Vec2 screen{static_cast<float>(width), static_cast<float>(height)};
    KeepAtlasFor(world);
    // The answers in `opaque_` hold for one library at one version; a picture changed later might
    // no longer be opaque.
    if (opaqueLibrary_ != &world.Pictures() || libraryVersion_ != world.Pictures().Version()) {
        opaqueLibrary_ = &world.Pictures();
        libraryVersion_ = world.Pictures().Version();
        opaque_.clear();
    }
    canvases_.clear();
    for (const auto& object : world.Objects()) {
        if (object->IsDestroyed() || !object->ActiveInHierarchy()) {
            continue;
        }
        if (auto* canvas = object->GetComponent<Canvas>();
            canvas && canvas->IsEnabled() && canvas->IsRootCanvas()) {
            canvases_.push_back(canvas);
        }
    }
    // The stable sort keeps canvases of equal order in the order the world lists them, so
    // overlapping ones don't change places between frames.
    std::stable_sort(canvases_.begin(), canvases_.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
    // This may run twice in a frame, so it resets the vertices and each mark derived from them. A
    // mark left from the first walk would point into a list that has been emptied.
    auto drawCanvases = [&] {
        covered_ = false;
        coverFrom_ = 0;
        backgroundEnd_ = 0;
        frontSeen_ = false;
        softEnd_ = 0;
        sharpSeen_ = false;
        drawnTo_ = 0;
        batch_.Begin();
        for (const Canvas* canvas : canvases_) {
            Frame frame;
            frame.screen = screen;
            frame.scale = canvas->ScaleFactor(screen);
            frame.canvasSize = canvas->CanvasSize(screen);
            frame.realTime = world.Clock().unscaledTime;
            // The walk starts at the canvas's children, so an image on the canvas object itself is
            // not drawn.
            for (const Transform* child : canvas->GetGameObject().GetTransform().Children()) {
                DrawObject(child->GetGameObject(), frame, 0);
            }
        }
    };
    drawCanvases();
    if (!unplaced_.empty()) {
        // An image was given a picture of the library the atlas lacks (a page turned, a dialog's
        // medallion): with the atlas built again, the frame is drawn again.
        KeepAtlasFor(world);
        drawCanvases();
        // Cleared whatever the second walk found, so a frame is laid out at most twice.
        unplaced_.clear();
    }
    return covered_;
}

void UiPass::FlushBackgroundLead(int width, int height) {
    if (HasBackgroundLead()) {
        // Has to run before FlushSoftLead, which moves `drawnTo_` to or past this run's end. With
        // the runs ending at 12 and 30, this draws 0 to 12, the soft lead 12 to 30, and Flush the
        // rest.
        batch_.Flush(width, height, pictures_, font_, drawnTo_, 0, backgroundEnd_);
        drawnTo_ = backgroundEnd_;
    }
}

void UiPass::FlushSoftLead(int width, int height) {
    if (HasSoftLead()) {
        batch_.Flush(width, height, pictures_, font_, drawnTo_, 0, softEnd_);
        drawnTo_ = softEnd_;
    }
}

void UiPass::Flush(int width, int height) {
    // A covering picture is drawn without blending; what was laid out before it is hidden.
    if (covered_) {
        // The covering picture is one rectangle of six vertices, and those are the ones drawn
        // unblended. The leads report nothing to draw when the screen is covered, so no earlier
        // flush needs to be taken into account.
        batch_.Flush(width, height, pictures_, font_, coverFrom_, 6);
    } else {
        batch_.Flush(width, height, pictures_, font_, drawnTo_);
    }
}

bool UiPass::Opaque(const std::string& picture) {
    if (const auto known = opaque_.find(picture); known != opaque_.end()) {
        return known->second;
    }
    const Picture* found = opaqueLibrary_ ? opaqueLibrary_->Find(picture) : nullptr;
    // A picture that is missing or has no pixels counts as not opaque, so it can't hide what lies
    // under it.
    bool opaque = found != nullptr && !found->rgba.empty();
    // Alpha is the fourth byte of each pixel: 3, 7, 11 and so on. The scan stops at the first that
    // is not 255.
    for (std::size_t i = 3; opaque && i < (found ? found->rgba.size() : 0); i += 4) {
        opaque = found->rgba[i] == 255;
    }
    opaque_.emplace(picture, opaque);
    return opaque;
}

void UiPass::DrawObject(const GameObject& object, const Frame& frame, int depth) {
    // An inactive object takes its whole subtree with it. The canvas's children have depth 0, so
    // 33 levels are drawn and the limit bounds the recursion.
    if (object.IsDestroyed() || !object.ActiveInHierarchy() || depth > 32) {
        return;
    }
    // An object without a RectTransform draws nothing itself, but its children are still visited.
    if (object.GetComponent<RectTransform>()) {
        DrawElement(object, frame);
    }
    for (const Transform* child : object.GetTransform().Children()) {
        DrawObject(child->GetGameObject(), frame, depth + 1);
    }
}

void UiPass::DrawElement(const GameObject& object, const Frame& frame) {
    const Image* image = object.GetComponent<Image>();
    const Text* text = object.GetComponent<Text>();
    // A disabled component is treated as absent, so an object can show its label without its
    // picture or the reverse.
    if (image && !image->IsEnabled()) {
        image = nullptr;
    }
    if (text && !text->IsEnabled()) {
        text = nullptr;
    }
    if (!image && !text) {
        return;
    }
    std::optional<RectPlacement> placement = PlacementOf(object, frame.screen);
    if (!placement) {
        return;
    }

    // A hint's own motion, from where the scene placed it (offsets in reference units).
    float alpha = 1.0f;
    if (const UiMotion* motion = object.GetComponent<UiMotion>(); motion && motion->IsEnabled()) {
        const UiMotion::Nudge nudge = motion->At(frame.realTime);
        placement->scale = placement->scale * nudge.scale;
        // The shift is in reference units and the origin in pixels: 10 units at a scale of 1.5
        // move it 15 pixels. This must come before ScreenRect, which works from the changed
        // placement.
        placement->origin.x += nudge.shift.x * frame.scale;
        placement->origin.y += nudge.shift.y * frame.scale;
        alpha = nudge.alpha;
    }

    const Rect r = placement->ScreenRect();
    const Vec2 min = r.min, max = r.max;
    const Vec2 pivotPixels = placement->origin;
    if (max.x - min.x <= 0.0f && max.y - min.y <= 0.0f) {
        return;
    }

    // The picture: the image's own, or a plain block for an image that names none.
    if (image) {
        std::optional<AtlasRect> found =
            image->picture.empty() ? pictures_.Plain() : pictures_.Find(image->picture);
        // A picture the world has but the atlas was never asked for is queued for the second walk.
        // Any other failure is logged, and `insert` reports true only the first time a name is
        // added, so the message is not repeated every frame.
        if (!found && library_->Has(image->picture) && !pictures_.WasAskedFor(image->picture)) {
            unplaced_.push_back(image->picture);
        } else if (!found && reported_.insert(image->picture).second) {
            Log::Error("Picture '" + image->picture + "' of '" + object.name +
                       "' is not among the game's pictures: it is not drawn");
        }
        Color pictureColor = image->DrawnColor();
        pictureColor.a *= alpha;
        // A picture that can't be found or is fully transparent leaves the flags below alone, so
        // it doesn't end a leading run.
        if (found && pictureColor.a > 0.0f) {
            // Both flags stay set for the rest of the walk. A sharp picture sets both, while a
            // soft one outside the focus layer's background sets `frontSeen_` alone, so the
            // background run never reaches past the soft one.
            sharpSeen_ = sharpSeen_ || !image->soft;
            frontSeen_ = frontSeen_ || !image->soft || !image->underFocusLayer;
            AtlasRect uv = *found;
            // A negative scale mirrors the picture by swapping its texture edges, while the
            // corners keep their order.
            if (placement->scale.x < 0.0f) {
                std::swap(uv.min.x, uv.max.x);
            }
            if (placement->scale.y < 0.0f) {
                std::swap(uv.min.y, uv.max.y);
            }
            const float rotation = RotationUpToCanvas(object);
            if (image->fillMethod == FillMethod::Radial) {
                const Image::Sweep sweep = image->RadialSweep();
                if (image->FillAmount() > 0.0f) {
                    batch_.Pie(min, max, uv, pictureColor, sweep.startDegrees, sweep.sweepDegrees);
                }
            } else if (image->fillMethod == FillMethod::Horizontal ||
                       image->fillMethod == FillMethod::Vertical) {
                const Rect full{min, max};
                const Rect shown = image->FilledRect(full);
                if (shown.Width() > 0.0f && shown.Height() > 0.0f) {
                    // The shown part as fractions of the full rectangle, so a fill crops the
                    // picture instead of squeezing it. With x from 100 to 300 and 100 to 250
                    // shown, to.x is 150 / 200 = 0.75.
                    const Vec2 from{(shown.min.x - min.x) / full.Width(),
                                    (shown.min.y - min.y) / full.Height()};
                    const Vec2 to{(shown.max.x - min.x) / full.Width(),
                                  (shown.max.y - min.y) / full.Height()};
                    batch_.Rectangle(shown.min, shown.max, uv, pictureColor, from, to);
                }
            } else if (std::fabs(rotation) > 0.01f) {
                // The corners turn about the pivot, not the rectangle's centre. Turns of 0.01° or
                // less take the upright path below, where a picture can still count as covering
                // the screen.
                const float radians = rotation * Deg2Rad;
                const float c = std::cos(radians), s = std::sin(radians);
                auto turn = [&](Vec2 p) {
                    const Vec2 d = p - pivotPixels;
                    return Vec2{pivotPixels.x + d.x * c - d.y * s, pivotPixels.y + d.x * s + d.y * c};
                };
                batch_.Quad(turn(min), turn({max.x, min.y}), turn(max), turn({min.x, max.y}), uv,
                            pictureColor);
            } else {
                // An opaque picture over the whole screen hides everything drawn before it.
                const bool covers = pictureColor.a >= 1.0f && min.x <= 0.0f && min.y <= 0.0f &&
                                    max.x >= frame.screen.x && max.y >= frame.screen.y &&
                                    (image->picture.empty() || Opaque(image->picture));
                if (covers) {
                    covered_ = true;
                    // Taken before the rectangle is added, so it is the index of its first vertex.
                    // A later covering picture overwrites it, and the topmost one wins.
                    coverFrom_ = batch_.Size();
                }
                batch_.Rectangle(min, max, uv, pictureColor);
            }
            // The ends are moved after the vertices are added, so this picture is inside its run.
            // Once a flag is set, the end stays where it was.
            if (!sharpSeen_) {
                softEnd_ = batch_.Size();
            }
            if (!frontSeen_) {
                backgroundEnd_ = batch_.Size();
            }
        }
    }

    // The label, over its picture (a button's).
    if (text && !text->text.empty()) {
        Color textColor = text->DrawnColor();
        textColor.a *= alpha;
        if (textColor.a > 0.0f) {
            // Visible text is sharp and in front, so it ends both leading runs and whatever
            // follows waits for Flush.
            sharpSeen_ = true;
            frontSeen_ = true;
            // The sign is dropped because a mirrored element still needs a positive height: size
            // 20 at a scale of -1.5 gives 30 pixels.
            const float heightPixels = static_cast<float>(text->fontSize) * std::fabs(placement->scale.y);
            batch_.Label(font_, text->text, min, max, heightPixels, text->alignment, textColor);
        }
    }
}

}  // namespace kestrava
