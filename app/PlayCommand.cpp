#include "app/PlayCommand.h"

#include "app/CommandLineChecks.h"

#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdio>
#include <future>
#include <memory>
#include <random>
#include <string_view>

#include "bot/BotSeat.h"
#include "engine/DataFolder.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/LogFile.h"
#include "engine/PictureLibrary.h"
#include "engine/Printable.h"
#include "engine/Services.h"
#include "engine/World.h"
#include "platform/desktop/DesktopRunner.h"
#include "platform/desktop/DesktopServices.h"
#include "platform/desktop/DesktopWindow.h"
#include "platform/desktop/FreedPages.h"
#include "platform/desktop/audio/OpenAlAudio.h"
#include "platform/desktop/render/GlRenderer.h"
#include "save/Common.h"
#include "save/SceneNames.h"
#include "scenes/Scenes.h"
#include "scenes/pictures/GamePictures.h"
#include "scenes/sounds/GameSounds.h"

namespace kestrava {
namespace {

constexpr int MaxWindowSide = 16384;

// "1280x720" as a width and a height, each 1 to MaxWindowSide; false for anything else.
bool ParseWindowSize(std::string_view text, int& width, int& height) {
    const std::size_t x = text.find_first_of("xX");
    if (x == std::string_view::npos) {
        return false;
    }
    auto number = [](std::string_view digits, int& value) {
        if (digits.empty() || digits.size() > 5) {
            return false;
        }
        value = 0;
        for (char c : digits) {
            if (c < '0' || c > '9') {
                return false;
            }
            value = value * 10 + (c - '0');
        }
        return value >= 1 && value <= MaxWindowSide;
    };
    return number(text.substr(0, x), width) && number(text.substr(x + 1), height);
}

// The picture format a screenshot's file name asks for, or none for an extension we do not write.
std::optional<ImageFormat> FormatOf(std::string_view path) {
    auto endsWith = [&](std::string_view suffix) {
        if (path.size() < suffix.size()) {
            return false;
        }
        for (std::size_t i = 0; i < suffix.size(); ++i) {
            const char c = path[path.size() - suffix.size() + i];
            if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) != suffix[i]) {
                return false;
            }
        }
        return true;
    };
    if (endsWith(".png")) {
        return ImageFormat::Png;
    }
    if (endsWith(".jpg") || endsWith(".jpeg")) {
        return ImageFormat::Jpeg;
    }
    return std::nullopt;
}

std::string Milliseconds(std::chrono::steady_clock::duration time) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f ms", std::chrono::duration<double, std::milli>(time).count());
    return text;
}

// Where the time to the first frame goes, stage by stage, for the log: "Started in 150.2 ms:
// window and context 80.1 ms, renderer 20.3 ms, …".
class StartStages {
public:
    explicit StartStages(std::chrono::steady_clock::time_point started) : started_(started), last_(started) {}
    void Reached(const char* stage,
                 std::chrono::steady_clock::time_point at = std::chrono::steady_clock::now()) {
        stages_ += (stages_.empty() ? "" : ", ") + std::string(stage) + " " + Milliseconds(at - last_);
        last_ = at;
    }
    std::string Line() const { return "Started in " + Milliseconds(last_ - started_) + ": " + stages_; }

private:
    std::chrono::steady_clock::time_point started_;
    std::chrono::steady_clock::time_point last_;
    std::string stages_;
};

void PrintNoDisplay(const std::string& reason) {
    std::fprintf(stderr,
                 "kestrava: %s.\n"
                 "The game needs a display for its window. Start it from a desktop session, or give it a\n"
                 "virtual display:  xvfb-run -a kestrava [options]   (Debian package: xvfb)\n",
                 reason.c_str());
}

}  // namespace

void PlayCommand::Register(CLI::App& app) {
    scene = std::string(FirstScene);
    app.add_option("--scene", scene, "Scene to start in")->default_val(scene);
    app.add_option("--data-dir", dataDir, "Data folder for the saved progress (default: the game's own)")
        ->check(CommandLineChecks::NotEmpty());
    app.add_option("--window", window, "Window size in pixels, WxH")
        ->default_val(window)
        ->check([](const std::string& text) {
            int width = 0;
            int height = 0;
            return ParseWindowSize(text, width, height)
                       ? std::string()
                       : "'" + text + "' is not a window size: give WxH, each side 1 to " +
                             std::to_string(MaxWindowSide) + ", as in 1280x720";
        });
    app.add_flag("--fullscreen", fullScreen, "Fill the whole screen");
    app.add_option("--seed", seed, "Seed of the game's random numbers (default: a fresh one each run)")
        ->check(CommandLineChecks::Seed());
    app.add_option("--frames", frames, "Run this many frames, then exit")
        ->check(CommandLineChecks::WholeNumber(1, 100000000));
    app.add_option("--screenshot", screenshot,
                   "Write the last frame to this PNG or JPEG file (needs --frames)")
        ->check([](const std::string& path) {
            return FormatOf(path) ? std::string() : "'" + path + "' must end in .png, .jpg or .jpeg";
        });
    app.add_flag("--bot", bot, "Let the bot player play");
    app.add_flag(
        "--verbose", verbose,
        "Show every line of the log on the terminal, not only warnings and errors (all go to kestrava.log)");
    app.add_option("--frame-times", frameTimes,
                   "Write each frame's time in milliseconds to this file, one line a frame")
        ->check(CommandLineChecks::NotEmpty());
}

int PlayCommand::Run() const {
    const auto started = std::chrono::steady_clock::now();
    if (!screenshot.empty() && frames <= 0) {
        std::fprintf(stderr,
                     "kestrava: --screenshot needs --frames N: the picture is of the last of N frames\n");
        return 2;
    }
    int width = 0;
    int height = 0;
    ParseWindowSize(window, width, height);

    // The log of this run goes to the data folder, the last run's beside it; the terminal shows
    // warnings and errors only, unless asked for everything. The file outlives everything below,
    // whose going may still write a line.
    Log::SetTerminalLevel(verbose ? Log::Level::Info : Log::Level::Warning);
    LogFile logFile;
    DataFolder folder(dataDir);
    if (folder.Ensure()) {
        if (const std::string error =
                logFile.Open(folder.Path(), LogFile::Start::NewRun, "Kestrava " + Common::buildVersion);
            !error.empty()) {
            Log::Warning(error);
        }
    }

    // Declared in this order so they go in the reverse one: the world (and its services, which
    // read the renderer's frames) first, then the renderer, while the window's context still
    // stands, then the window.
    if (!IsSceneOfTheGame(scene)) {
        std::string names;
        for (const std::string& name : GameSceneNames()) {
            names += (names.empty() ? "" : ", ") + name;
        }
        std::fprintf(stderr,
                     "kestrava: there is no scene '%s' in the game; the scenes are: %s (as written)\n",
                     Printable(scene).c_str(), names.c_str());
        return 2;
    }
    GiveBigBlocksBackAtOnce();
    // The game's sounds are made on threads of their own while the window opens, and then the
    // pictures the first scene opens with; the scenes are registered with them once both the
    // window and they are ready. The other pictures are painted when a screen first shows them.
    auto sounds = std::async(std::launch::async, [&scene = scene] {
        GameSounds();
        const auto made = std::chrono::steady_clock::now();
        const std::vector<std::string> opening = OpeningPictures(scene);
        GamePictures()->Paint(opening);
        return made;
    });
    StartStages stages(started);
    DesktopWindow desktopWindow;
    std::unique_ptr<GlRenderer> renderer;
    World world(seed ? *seed : std::random_device{}());
    // The sound output is opened on a thread of its own too (a sound server may take a while to
    // answer, or say there is none); the world takes it once the services are in.
    auto soundOutput =
        std::async(std::launch::async, [&clock = world.Clock()] { return OpenDesktopAudio(clock); });

    std::string error;
    if (!desktopWindow.Open({width, height, fullScreen, "Kestrava"}, error)) {
        PrintNoDisplay(error);
        return 1;
    }
    stages.Reached("window and context");
    renderer = std::make_unique<GlRenderer>();  // needs the window's context from its start
    if (!renderer->Initialise(error)) {
        std::fprintf(stderr, "kestrava: the picture cannot be drawn here: %s\n", error.c_str());
        return 1;
    }
    stages.Reached("renderer");
    const auto soundsMade = sounds.get();
    stages.Reached("waiting for the sounds and opening pictures");
    RegisterScenes(world);

    DesktopServices services =
        MakeDesktopServices(dataDir, world, desktopWindow, [&renderer] { return renderer->LastFrame(); });
    // The folder the log is in, made and tidied once: a folder that cannot be made says so once.
    services.services->dataFolder = folder;
    DesktopApplication& application = *services.application;
    DesktopScreenCapture& capture = *services.screenCapture;
    world.SetServices(std::move(services.services));
    world.SetAudio(soundOutput.get());
    // Once the sound output holds its own copy of every sound (or plays none), nothing reads
    // their samples again.
    if (world.Audio().HoldEverySound()) {
        LetGameSoundSamplesGo();
    }
    stages.Reached("services and sound output");

    Common::Reset();
    Common::Attach(world);
    Common::Init();
    world.LoadSceneNow(scene);
    stages.Reached("save and first scene");

    DesktopRunner runner(world, desktopWindow, *renderer, application, capture);
    // Nobody's hero is left standing while the player looks away from a demo: it plays on.
    runner.Fingers().SetAlwaysInFront(bot);
    BotSeat botSeat;
    const std::optional<ImageFormat> screenshotFormat = FormatOf(screenshot);
    // The screenshot is of the last frame: asked for before it runs, written once it is drawn.
    if (screenshotFormat && frames == 1) {
        capture.CaptureToFile(screenshot, *screenshotFormat);
    }
    runner.AfterEachFrame([&](int framesRun) {
        if (bot) {
            botSeat.KeepPlaying(world, runner.Fingers());
        }
        if (screenshotFormat && framesRun == frames - 1) {
            capture.CaptureToFile(screenshot, *screenshotFormat);
        }
    });
    runner.Run(frames);
    if (runner.FrameTimes().size() > 0) {
        stages.Reached("first frame", runner.FirstFrameShown());
        Log::Write(stages.Line() + "; the sounds were made " + Milliseconds(soundsMade - started) + " in");
    }

    int status = 0;
    if (!screenshot.empty()) {
        if (capture.HasPending()) {
            std::fprintf(stderr, "kestrava: the window closed before frame %d: no picture written\n", frames);
            status = 1;
        } else if (!capture.LastError().empty()) {
            std::fprintf(stderr, "kestrava: %s\n", capture.LastError().c_str());
            status = 1;
        }
    }
    if (!frameTimes.empty()) {
        const double firstFrame =
            std::chrono::duration<double, std::milli>(runner.FirstFrameShown() - started).count();
        if (std::string written = WriteFrameTimes(frameTimes, runner.FrameTimes(), firstFrame,
                                                  runner.FirstFrameShownOnCalendar());
            !written.empty()) {
            std::fprintf(stderr, "kestrava: %s\n", written.c_str());
            status = 1;
        }
    }
    // The bot's fingers go with the runner.
    BotSeat::LetGo(world);
    Common::Reset();
    return status;
}

}  // namespace kestrava
