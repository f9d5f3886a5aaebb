#pragma once

#include <string>

struct SDL_Window;

namespace kestrava {

// How the window opens.
struct WindowSettings {
    int width = 1280;  // window units; ignored in full screen
    int height = 720;
    bool fullScreen = false;  // the whole desktop, at its own resolution
    std::string title = "Kestrava";
};

// The game's one window with its OpenGL 3.3 core context, current on the calling thread, and
// vsync when the system allows it. SDL's video is started by Open and stopped with the window.
class DesktopWindow {
public:
    DesktopWindow() = default;
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;
    ~DesktopWindow();

    // Opens the window; false with the reason in `error` when there is no display or no OpenGL
    // 3.3 (nothing is left open then).
    bool Open(const WindowSettings& settings, std::string& error);
    bool IsOpen() const { return window_ != nullptr; }

    // Shows the frame just drawn (waits for the screen's refresh under vsync).
    void Swap();
    // Whether swaps wait for the screen's refresh.
    bool Vsync() const { return vsync_; }
    // The window's size in its own units (mouse coordinates) and in pixels drawn.
    void Size(int& width, int& height) const;
    void PixelSize(int& width, int& height) const;
    // Dots per inch of the screen the window is on; 0 when the system does not say.
    float Dpi() const;
    // The screen may dim and sleep (true) or stays lit while the game runs (false).
    void AllowScreenSaver(bool allow);
    SDL_Window* Handle() const { return window_; }

private:
    void Close();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;  // SDL_GLContext
    bool videoStarted_ = false;
    bool vsync_ = false;
};

}  // namespace kestrava
