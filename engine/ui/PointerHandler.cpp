/*
 * Makes each holder forget a dying handler, looping over a detached list that changes to holders_
 * cannot disturb.
 */
#include "engine/ui/PointerHandler.h"

#include "engine/ui/UiEvents.h"

namespace kestrava {

PointerHandler::~PointerHandler() {
    std::vector<UiEvents*> holders;
    holders.swap(holders_);
    for (UiEvents* holder : holders) {
        holder->Forget(*this);
    }
}

}  // namespace kestrava
