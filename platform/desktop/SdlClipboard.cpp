/*
 * Puts text on the system clipboard through SDL, copying it first because a string_view need not
 * end in the null SDL reads to.
 */
#include "platform/desktop/SdlClipboard.h"

#include <SDL2/SDL_clipboard.h>
#include <SDL2/SDL_error.h>

#include <string>

#include "engine/Log.h"

namespace kestrava {

bool SdlClipboard::SetText(std::string_view text) {
    const std::string copy(text);
    if (SDL_SetClipboardText(copy.c_str()) != 0) {
        Log::Warning(std::string("The clipboard cannot take the text: ") + SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace kestrava
