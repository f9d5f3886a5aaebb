#pragma once

#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/services/ShareChooser.h"

namespace kestrava {

class World;

// The game's share panel, for a share sheet with no system sheet (the desktop's): the share's
// picture (when it has one) and words, and a button for each target the sheet offers. A tap on
// one, or Escape (cancel), closes it and tells the sheet. It is drawn on a canvas above every
// other in the running scene and goes with the scene (cancelled).
class SharePanels final : public ShareChooser {
public:
    SharePanels(World& world, std::string panelPicture, std::string buttonPicture);
    ~SharePanels() override;

    bool Choose(const ShareChoice& choice, ShareChosen onChosen) override;

    // Called by the panel: the player chose (or "" cancelled).
    void Chosen(const std::string& targetId);
    // The panel up now, or null.
    GameObject* OpenPanel() const;

private:
    World& world_;
    std::string panelPicture_;
    std::string buttonPicture_;
    ShareChosen onChosen_;
};

// The panel's behaviour: its buttons and Escape.
class SharePanel : public Component {
public:
    KESTRAVA_COMPONENT(SharePanel)

    SharePanels* Owner = nullptr;

    void Update() override;
    // The player chose a target ("" or the sheet's cancel: closed it); the panel goes.
    virtual void Pick(const std::string& targetId);
    // A panel that goes unanswered (its scene unloads) is a cancel.
    void OnDestroy() override;

private:
    bool answered_ = false;
};

// One target's button on the share panel.
class ShareTargetButton : public Component {
public:
    KESTRAVA_COMPONENT(ShareTargetButton)

    static constexpr std::string_view PickMessage = "PickTarget";

    SharePanel* Panel = nullptr;
    std::string TargetId;

    virtual void PickTarget();

    const MessageTable& Messages() const override;
};

// Installs the game's share panel into the share sheet for as long as its object lives (the
// kept "__GPG" object carries it).
class SharePanelHost : public Component {
public:
    KESTRAVA_COMPONENT(SharePanelHost)

    std::string PanelPicture;
    std::string ButtonPicture;

    void Start() override;
    void OnDestroy() override;

private:
    std::unique_ptr<SharePanels> panels_;
};

}  // namespace kestrava
