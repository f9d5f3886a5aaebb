#pragma once

#include <string>
#include <vector>

namespace kestrava {

class World;

// What of the world could not be drawn because it names a picture or a model the world's
// libraries lack: one line per fault, naming the object, the component and the name, in the
// order of the objects; a figure's tip part must be one of its model's parts too (inactive ones too: they may
// show later). Empty when all is well. Backends write these lines to the log when a scene loads; tests expect
// none.
std::vector<std::string> UnknownDrawables(const World& world);

}  // namespace kestrava
