/*
 * Leaves for the menu by one path, BackToMenu, which runs either as a received message or straight
 * from Update.
 */
#include "frontend/Info.h"

#include "engine/Input.h"
#include "engine/World.h"
#include "frontend/FrontendNames.h"
#include "save/SceneNames.h"

namespace kestrava {

const MessageTable& Info::Messages() const {
    // Built on the first call and shared by every Info, on top of Component's own table.
    static const MessageTable table(Component::Messages(),
                                    {
                                        Receive<&Info::BackToMenu>(FrontendNames::BackToMenu),
                                    });
    return table;
}

void Info::Update() {
    if (GetInput().KeyDown(Key::Escape)) {
        BackToMenu();
    }
}

void Info::BackToMenu() { GetWorld().Scenes().LoadScene(SceneNames::Menu); }

}  // namespace kestrava
