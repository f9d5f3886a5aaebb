#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrava {

class World;

// Scenes by name. A builder creates a scene's objects, adds their components and sets their
// fields. A load requested during a frame replaces the current scene at the end of that frame.
class SceneManager {
public:
    using Builder = std::function<void(World&)>;

    void Register(std::string name, Builder builder);
    bool Has(std::string_view name) const;
    // The registered scenes' names, in alphabetical order.
    std::vector<std::string> Names() const;
    // Requests a load at the end of this frame. An unknown name writes an error line and the
    // current scene stays; a later request in the same frame replaces an earlier one.
    void LoadScene(std::string_view name);
    // The scene that is loaded now ("" before the first load).
    const std::string& ActiveScene() const { return active_; }
    // The scene requested for the end of this frame, if any.
    const std::optional<std::string>& Pending() const { return pending_; }
    // Every scene load requested so far, in order (tests read this).
    const std::vector<std::string>& Requests() const { return requests_; }
    // A number that is new with every scene built, requested or loaded at once, in any world of
    // the run (0 before the first): a backend that keeps something per scene starts afresh when
    // it changes.
    std::uint64_t LoadId() const { return loadId_; }

private:
    friend class World;
    std::map<std::string, Builder, std::less<>> builders_;
    std::optional<std::string> pending_;
    std::string active_;
    std::vector<std::string> requests_;
    std::uint64_t loadId_ = 0;
};

}  // namespace kestrava
