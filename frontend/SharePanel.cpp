/*
 * Builds a share dialog on demand and returns one answer through a callback. SharePanelHost
 * registers a SharePanels as the share sheet's chooser; Choose stores the callback and builds the
 * overlay; a target button or Escape ends in SharePanel::Pick, which passes an id to Chosen, empty
 * for no choice. The panel and its SharePanels may go away in either order, so Owner is cleared
 * when the latter goes first, and answered_ keeps the answer single.
 */
#include "frontend/SharePanel.h"

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/PictureLibrary.h"
#include "engine/Services.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "services/GPG.h"
#include "services/PanelKit.h"

namespace kestrava {
namespace {

constexpr std::string_view PanelObject = "SharePanel";
// The share's picture in the picture library while the panel shows it.
constexpr std::string_view PreviewPicture = "SharePreview";
constexpr int PanelSortOrder = 110;  // above the services' panels too
constexpr Vec2 BoxSize{1500.0f, 900.0f};
// The words across the top, the picture below them on the left, the targets on the right.
constexpr Vec2 TextPosition{0.0f, 280.0f};
constexpr Vec2 LinkPosition{0.0f, 215.0f};
constexpr Vec2 TextSize{1440.0f, 70.0f};
constexpr int TextFontSize = 34;
constexpr int LinkFontSize = 28;
constexpr Vec2 PreviewArea{640.0f, 480.0f};
constexpr Vec2 PreviewCentre{-360.0f, -110.0f};
constexpr float TargetColumn = 350.0f;
constexpr float FirstTargetY = 95.0f;
// Targets run downwards: the first three sit at y 95, -30 and -155. A step of 125 with buttons 105
// high leaves gaps of 20.
constexpr float TargetStep = 125.0f;
constexpr Vec2 TargetSize{620.0f, 105.0f};

// The preview's size inside its area, keeping the picture's shape.
Vec2 Fit(const Picture& picture) {
    // The smaller ratio keeps both sides inside the area: 1280 x 720 gives min(0.5, 0.67) = 0.5,
    // so 640 x 360. Smaller pictures are enlarged by the same rule. Neither side of the picture
    // may be zero.
    const float scale = std::min(PreviewArea.x / static_cast<float>(picture.width),
                                 PreviewArea.y / static_cast<float>(picture.height));
    return {static_cast<float>(picture.width) * scale, static_cast<float>(picture.height) * scale};
}

}  // namespace

SharePanels::SharePanels(World& world, std::string panelPicture, std::string buttonPicture)
    : world_(world), panelPicture_(std::move(panelPicture)), buttonPicture_(std::move(buttonPicture)) {}

SharePanels::~SharePanels() {
    // An open panel can outlive this object. Without a null Owner, its later Pick or OnDestroy
    // would call into a destroyed SharePanels.
    if (GameObject* open = OpenPanel()) {
        open->GetComponent<SharePanel>()->Owner = nullptr;
    }
}

// Looked up by name each time, so no stored pointer can go stale when the panel is destroyed.
GameObject* SharePanels::OpenPanel() const { return world_.Find(PanelObject); }

bool SharePanels::Choose(const ShareChoice& choice, ShareChosen onChosen) {
    // Refusing before onChosen_ is assigned keeps the callback of the panel that is already open.
    if (OpenPanel()) {
        return false;  // the sheet refuses a second share itself; this is its safety net
    }
    onChosen_ = std::move(onChosen);
    World::BuildScope build(world_);
    GameObject& backdrop = PanelKit::Overlay(world_, std::string(PanelObject), PanelSortOrder);
    // The component goes on the backdrop's parent, so destroying its object in Pick takes the
    // whole overlay along, not just the box.
    GameObject& root = backdrop.GetTransform().Parent()->GetGameObject();
    SharePanel& panel = root.AddComponent<SharePanel>();
    panel.Owner = this;
    GameObject& box = PanelKit::Box(world_, "ShareBox", backdrop, {}, BoxSize, panelPicture_);
    PanelKit::Label(world_, "ShareSubject", box, {0.0f, 380.0f}, {1400.0f, 100.0f}, choice.subject, 64,
                    TextAlignment::MiddleCenter, PanelKit::Gold);
    const bool picture = choice.preview.has_value();
    if (picture) {
        // The preview joins the world's pictures (the game's own are shared, not copied).
        auto library = std::make_shared<PictureLibrary>(world_.Pictures());
        // The copy is needed because choice is const and the picture has to carry the name that
        // the preview box asks for; the library is installed before that box is built.
        Picture preview = *choice.preview;
        preview.name = std::string(PreviewPicture);
        library->Add(std::move(preview));
        world_.SetPictures(std::move(library));
        PanelKit::Box(world_, "SharePreview", box, PreviewCentre, Fit(*choice.preview), PreviewPicture)
            .GetComponent<Image>()
            ->raycastTarget = false;
    }
    // Without a preview the left side would be empty, so the targets move from x 350 to the
    // middle.
    const float column = picture ? TargetColumn : 0.0f;
    PanelKit::Label(world_, "ShareText", box, TextPosition, TextSize, choice.text, TextFontSize,
                    TextAlignment::MiddleCenter, Color::White());
    PanelKit::Label(world_, "ShareLink", box, LinkPosition, TextSize, choice.url, LinkFontSize,
                    TextAlignment::MiddleCenter, PanelKit::Dim);
    for (std::size_t i = 0; i < choice.targets.size(); ++i) {
        const ShareTarget& target = choice.targets[i];
        GameObject& button = PanelKit::Box(world_, "ShareTarget" + std::to_string(i + 1), box,
                                           {column, FirstTargetY - TargetStep * static_cast<float>(i)},
                                           TargetSize, buttonPicture_);
        Text& label = button.AddComponent<Text>();
        label.text = target.label;
        label.fontSize = 44;
        ShareTargetButton& pick = button.AddComponent<ShareTargetButton>();
        pick.Panel = &panel;
        pick.TargetId = target.id;
        Button& control = button.AddComponent<Button>();
        // The press reaches PickTarget through this message name, the same one that
        // ShareTargetButton's table lists.
        control.operation = std::string(ShareTargetButton::PickMessage);
    }
    return true;
}

void SharePanels::Chosen(const std::string& targetId) {
    // Moved out before the call, so a callback that starts another share can store a new one
    // without it being wiped afterwards.
    ShareChosen answer = std::move(onChosen_);
    onChosen_ = nullptr;
    if (answer) {
        answer(targetId);
    }
}

void SharePanel::Update() {
    if (GetInput().KeyDown(Key::Escape)) {
        Pick({});
    }
}

void SharePanel::Pick(const std::string& targetId) {
    if (answered_) {
        return;
    }
    // Set before Destroy, so OnDestroy does not send a second, empty answer. A further press or
    // Escape is dropped by the check above.
    answered_ = true;
    GetWorld().Destroy(GetGameObject());
    GetGameObject().SetActive(false);
    // The callback runs last, once the panel is already marked as answered and hidden.
    if (Owner) {
        Owner->Chosen(targetId);
    }
}

void SharePanel::OnDestroy() {
    // Covers a panel destroyed by something other than Pick: the waiting caller still gets an
    // answer, the empty id.
    if (!answered_ && Owner) {
        answered_ = true;
        Owner->Chosen({});
    }
}

void ShareTargetButton::PickTarget() { Panel->Pick(TargetId); }

const MessageTable& ShareTargetButton::Messages() const {
    static const MessageTable table(Component::Messages(),
                                    {Receive<&ShareTargetButton::PickTarget>(PickMessage)});
    return table;
}

void SharePanelHost::Start() {
    // A second "__GPG" that gave way to the first leaves the first one's panel in place.
    if (const GPG* adapter = GetGameObject().GetComponent<GPG>(); adapter && adapter->GaveWay()) {
        return;
    }
    panels_ = std::make_unique<SharePanels>(GetWorld(), PanelPicture, ButtonPicture);
    GetServices().shareSheet->SetChooser(panels_.get());
}

void SharePanelHost::OnDestroy() {
    // A host that gave way has no panels_ and must not unregister the first one's chooser.
    // Otherwise the sheet lets go of the pointer here, before panels_ is freed with this
    // component.
    if (panels_) {
        GetServices().shareSheet->SetChooser(nullptr);
    }
}

}  // namespace kestrava
