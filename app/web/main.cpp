// The browser's kestrava: the game wired to the page's backend. The page passes the options of its
// address as arguments (kestrava.html?scene=Game&bot gives --scene Game --bot).
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include <emscripten/emscripten.h>

#include "arena/Arena.h"
#include "bot/BotSeat.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/LogFile.h"
#include "engine/Printable.h"
#include "engine/Services.h"
#include "engine/World.h"
#include "platform/desktop/audio/OpenAlAudio.h"
#include "platform/desktop/render/GlRenderer.h"
#include "platform/web/WebCanvas.h"
#include "platform/web/WebPage.h"
#include "platform/web/WebRunner.h"
#include "platform/web/WebServices.h"
#include "save/Common.h"
#include "scenes/Assets.h"
#include "scenes/Scenes.h"

namespace kestrava {
namespace {

struct PageOptions {
    std::string scene = std::string(FirstScene);
    std::optional<std::uint64_t> seed;
    bool bot = false;
    bool verbose = false;
    bool measure = false;    // hands each frame's time to the page (Module.frameTimes)
    bool testHooks = false;  // lets the browser tests end an endless run (KestravaTestEndRun)
};

// The address's options; anything else is named in the log and left alone.
PageOptions ReadOptions(int argc, char** argv) {
    PageOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view option = argv[i];
        const bool hasValue = i + 1 < argc;
        if (option == "--scene" && hasValue) {
            options.scene = argv[++i];
        } else if (option == "--seed" && hasValue) {
            const std::string_view digits = argv[++i];
            std::uint64_t seed = 0;
            bool ok = !digits.empty() && digits.size() <= 19;
            for (char c : digits) {
                ok = ok && c >= '0' && c <= '9';
                seed = seed * 10 + static_cast<std::uint64_t>(c - '0');
            }
            if (ok) {
                options.seed = seed;
            } else {
                Log::Warning("The page's seed '" + Printable(digits) +
                             "' is not a whole number: a fresh one is used");
            }
        } else if (option == "--bot") {
            options.bot = true;
        } else if (option == "--verbose") {
            options.verbose = true;
        } else if (option == "--measure") {
            options.measure = true;
        } else if (option == "--test-hooks") {
            options.testHooks = true;
        } else {
            Log::Warning("The page's option '" + Printable(option) +
                         "' is not one the game knows: left alone");
        }
    }
    return options;
}

// Everything the page's game is made of, alive for as long as the page is open: the frames run
// from the browser's event loop after main has returned.
struct PageGame {
    PageOptions options;
    LogFile logFile;
    WebCanvas canvas{"#canvas"};
    std::unique_ptr<GlRenderer> renderer;
    std::unique_ptr<World> world;
    std::unique_ptr<WebRunner> runner;
    BotSeat botSeat;
};

PageGame* game = nullptr;

// Shows the page's fault message and writes it to the console.
int Refuse(const std::string& reason) {
    Log::Error(reason);
    KestravaShowFault(reason.c_str());
    return 1;
}

int StartGame(int argc, char** argv) {
    game = new PageGame;  // lives until the tab is closed
    PageGame& g = *game;
    g.options = ReadOptions(argc, argv);
    Log::SetTerminalLevel(g.options.verbose ? Log::Level::Info : Log::Level::Warning);
    SetAssetFolder("/assets");

    DataFolder folder{WebDataFolder};
    if (folder.Ensure()) {
        if (const std::string error =
                g.logFile.Open(folder.Path(), LogFile::Start::NewRun, "Kestrava " + Common::buildVersion);
            !error.empty()) {
            Log::Warning(error);
        }
    }

    std::string error;
    if (!g.canvas.Open(error)) {
        return Refuse("The game cannot draw: " + error +
                      ". It needs WebGL 2 (Chrome or Edge 112+, Firefox 121+, "
                      "Safari 18.2+ with hardware acceleration on).");
    }
    g.renderer = std::make_unique<GlRenderer>();
    if (!g.renderer->Initialise(error)) {
        return Refuse("The game cannot draw here: " + error);
    }

    g.world = std::make_unique<World>(g.options.seed ? *g.options.seed : std::random_device{}());
    World& world = *g.world;
    RegisterScenes(world);
    if (!world.Scenes().Has(g.options.scene)) {
        Log::Warning("There is no scene '" + Printable(g.options.scene) +
                     "' in the game: starting at the beginning");
        g.options.scene = std::string(FirstScene);
    }

    WebServices services = MakeWebServices(g.canvas, [&g] { return g.renderer->LastFrame(); });
    services.services->dataFolder = folder;
    WebApplication& application = *services.application;
    WebScreenCapture& capture = *services.screenCapture;
    world.SetServices(std::move(services.services));
    world.SetAudio(OpenDesktopAudio(world.Clock()));

    Common::Reset();
    Common::Attach(world);
    Common::Init();
    world.LoadSceneNow(g.options.scene);

    g.runner = std::make_unique<WebRunner>(world, g.canvas, *g.renderer, application, capture);
    g.runner->WatchSound(world.Audio().IsAvailable());
    g.runner->AfterEachFrame([&g](int, double milliseconds) {
        if (g.options.bot) {
            g.botSeat.KeepPlaying(*g.world, g.runner->Fingers());
        }
        if (g.options.measure) {
            KestravaNoteFrameTime(milliseconds);
        }
    });
    g.runner->Start();
    return 0;
}

}  // namespace
}  // namespace kestrava

// For the browser tests, on a page opened with ?test-hooks: ends the endless run under way as
// play would, `lockets` wounds to the tiger and then one to the hero, so that its game-over panel
// and its shares can be reached in seconds. Whether there was such a run to end.
extern "C" EMSCRIPTEN_KEEPALIVE int KestravaTestEndRun(int lockets) {
    using kestrava::Arena;
    if (!kestrava::game || !kestrava::game->options.testHooks || !Arena::instance ||
        !Arena::instance->EndlessMode || Arena::instance->EndlessModeGameOver || lockets < 0 ||
        lockets > 999) {
        return 0;
    }
    for (int i = 0; i < lockets; ++i) {
        Arena::instance->TigerHurt();
    }
    Arena::instance->HeroHurt();
    return 1;
}

int main(int argc, char** argv) { return kestrava::StartGame(argc, argv); }
