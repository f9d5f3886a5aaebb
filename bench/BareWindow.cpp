// The floor any SDL2 + OpenGL 3.3 program stands on: a window that draws one full-screen textured
// quad each frame and shows it, paced at 60 frames a second as the game is. bench/frame_times.sh
// runs it beside the game on the same display and driver, so the game's frame times, start-up
// and memory read as multiples of what the machine costs anyway.
//
// Usage: kestrava_bare_window [--window WxH] [--frames N] [--frame-times FILE]
// The frame-times file has kestrava's own layout: two comment lines (milliseconds from start to
// the first frame shown, and that moment in nanoseconds since 1970), then one time a line.
#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <GL/glext.h>
#include <SDL2/SDL.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// The corners come from gl_VertexID alone, so no vertex buffer is needed. Its low bit gives x and
// the next bit y: vertices 0 to 3 become (0,0), (1,0), (0,1) and (1,1), the order in which a
// four-vertex triangle strip covers the whole quad. Doubling and subtracting 1 moves them to the
// edges of clip space, so vertex 0 lands on (-1,-1) and vertex 3 on (1,1).
constexpr const char* VertexShader = R"(#version 330 core
out vec2 uv;
void main() {
    vec2 corner = vec2(float(gl_VertexID & 1), float(gl_VertexID >> 1));
    uv = corner;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

// The program never sets picture. A sampler uniform starts at 0, so it reads texture unit 0, the
// unit main binds its texture to.
constexpr const char* FragmentShader = R"(#version 330 core
in vec2 uv;
uniform sampler2D picture;
out vec4 colour;
void main() { colour = texture(picture, uv); }
)";

// A shader that does not compile ends the process with status 1 after printing its log, cut to fit
// 512 bytes, so main attaches the result without checking it.
GLuint Compile(GLenum type, const char* source) {
    const GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[512];
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        std::fprintf(stderr, "kestrava_bare_window: shader: %s\n", log);
        std::exit(1);
    }
    return shader;
}

struct Options {
    int width = 1280;
    int height = 720;
    int frames = 600;
    std::string frameTimes;
};

Options Parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--window" && hasValue) {
            // Both numbers must be read and be above zero: 800x600 passes, while 800 alone fills
            // one field and exits with status 2.
            if (std::sscanf(argv[++i], "%dx%d", &options.width, &options.height) != 2 || options.width <= 0 ||
                options.height <= 0) {
                std::fprintf(stderr, "kestrava_bare_window: --window takes WIDTHxHEIGHT\n");
                std::exit(2);
            }
        } else if (arg == "--frames" && hasValue) {
            options.frames = std::atoi(argv[++i]);
        } else if (arg == "--frame-times" && hasValue) {
            options.frameTimes = argv[++i];
        } else {
            std::fprintf(stderr,
                         "usage: kestrava_bare_window [--window WxH] [--frames N] [--frame-times FILE]\n");
            std::exit(2);
        }
    }
    return options;
}

}  // namespace

int main(int argc, char** argv) {
    // Read before the options are parsed, so the time to the first frame includes starting SDL,
    // the window, the context, the texture and the shaders.
    const Clock::time_point started = Clock::now();
    const Options options = Parse(argc, argv);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "kestrava_bare_window: no display: %s\n", SDL_GetError());
        return 1;
    }
    // SDL applies these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_Window* window = SDL_CreateWindow("bare window", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                          options.width, options.height, SDL_WINDOW_OPENGL);
    // A failed window leaves the context null too, so the one check below covers both failures.
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) {
        std::fprintf(stderr, "kestrava_bare_window: no OpenGL 3.3 core context: %s\n", SDL_GetError());
        return 1;
    }
    SDL_GL_SetSwapInterval(1);

    // A picture the size of the window, so the quad samples one texel a pixel as a full-screen
    // composite does.
    const auto columns = static_cast<std::size_t>(options.width);
    // Four bytes a texel, multiplied as size_t so that a large window does not overflow int. The
    // default 1280x720 takes 3,686,400 bytes.
    std::vector<std::uint8_t> texels(columns * static_cast<std::size_t>(options.height) * 4);
    for (int y = 0; y < options.height; ++y) {
        for (int x = 0; x < options.width; ++x) {
            std::uint8_t* t =
                &texels[(static_cast<std::size_t>(y) * columns + static_cast<std::size_t>(x)) * 4];
            // Red rises from left to right and green with y. At width 1280, x = 640 gives 163200 /
            // 1280 = 127 after truncation, and the last column gives 254.
            t[0] = static_cast<std::uint8_t>(x * 255 / options.width);
            t[1] = static_cast<std::uint8_t>(y * 255 / options.height);
            t[2] = static_cast<std::uint8_t>((x ^ y) & 0xff);
            t[3] = 255;
        }
    }
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // The default minifying filter expects mipmaps. This texture has level 0 alone, so without a
    // plain filter it would be incomplete and would not sample the picture.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, options.width, options.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 texels.data());
    texels = {};
    const GLuint program = glCreateProgram();
    glAttachShader(program, Compile(GL_VERTEX_SHADER, VertexShader));
    glAttachShader(program, Compile(GL_FRAGMENT_SHADER, FragmentShader));
    glLinkProgram(program);
    // The core profile refuses to draw without a bound vertex array, even though this one holds no
    // attributes.
    GLuint vertexArray = 0;
    glGenVertexArrays(1, &vertexArray);

    std::vector<double> frameTimes;
    Clock::time_point firstShown{};
    std::chrono::system_clock::time_point firstShownOnCalendar{};
    Clock::time_point nextDue{};
    const auto beat = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / 60.0));
    bool closed = false;
    for (int frame = 0; frame < options.frames && !closed; ++frame) {
        // The measured time runs from here until the swap returns: events, drawing and any wait
        // inside the swap count, but the sleep that paces the loop does not.
        const Clock::time_point start = Clock::now();
        SDL_Event event;
        while (SDL_PollEvent(&event) != 0) {
            // Closing the window does not cut the current frame short. It is still drawn, shown
            // and timed, and the loop condition then stops the next one.
            closed = closed || event.type == SDL_QUIT;
        }
        int width = 0;
        int height = 0;
        // Asked for each frame because the drawable can differ from the size requested, and the
        // viewport must cover what is really there.
        SDL_GL_GetDrawableSize(window, &width, &height);
        glViewport(0, 0, width, height);
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glUseProgram(program);
        glBindVertexArray(vertexArray);
        glBindTexture(GL_TEXTURE_2D, texture);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        SDL_GL_SwapWindow(window);
        const Clock::time_point shown = Clock::now();
        // The steady clock gives the time since start, while the calendar clock gives a moment
        // that other processes can compare with their own.
        if (frame == 0) {
            firstShown = shown;
            firstShownOnCalendar = std::chrono::system_clock::now();
        }
        frameTimes.push_back(std::chrono::duration<double, std::milli>(shown - start).count());
        // Each deadline is counted from the one before, not from when the sleep ended, so waking a
        // little late does not add up over the run.
        nextDue = frame == 0 ? start + beat : nextDue + beat;
        // A frame up to one beat late keeps its old deadline, and the next frames catch up. Beyond
        // that the schedule restarts from now. With a deadline at 100 ms and a beat of about 16.7
        // ms, 110 ms keeps it but 120 ms moves it to 120. Otherwise a long stall would be followed
        // by a burst of frames with no sleep between them.
        if (const Clock::time_point now = Clock::now(); now > nextDue + beat) {
            nextDue = now;
        }
        std::this_thread::sleep_until(nextDue);
    }

    int status = 0;
    if (!options.frameTimes.empty()) {
        if (FILE* file = std::fopen(options.frameTimes.c_str(), "w")) {
            std::fprintf(file, "# first frame shown after %.3f ms\n",
                         std::chrono::duration<double, std::milli>(firstShown - started).count());
            std::fprintf(file, "# first frame shown at %lld ns since 1970\n",
                         static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(
                                                    firstShownOnCalendar.time_since_epoch())
                                                    .count()));
            for (const double milliseconds : frameTimes) {
                std::fprintf(file, "%.3f\n", milliseconds);
            }
            // Closing writes out what is still buffered, so a failure that appears only here still
            // makes the exit status 1.
            status = std::fclose(file) == 0 ? 0 : 1;
        } else {
            std::fprintf(stderr, "kestrava_bare_window: cannot write %s\n", options.frameTimes.c_str());
            status = 1;
        }
    }
    // OpenGL objects are deleted while their context is still current, then the context goes
    // before its window, and SDL last.
    glDeleteVertexArrays(1, &vertexArray);
    glDeleteProgram(program);
    glDeleteTextures(1, &texture);
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return status;
}
