# The browser build, configured with Debian's emscripten (emcmake cmake -B build-web, as
# `make web` does). Nothing is downloaded: no Emscripten ports. The page is WebGL 2 through the
# desktop's renderer, Emscripten's OpenAL over Web Audio, html5.h input and the data folder on
# IndexedDB.

# Debian's header-only libraries, each by its own folder: the whole system include folder would
# mix the host's C library into the wasm build.
set(web_includes "${PROJECT_BINARY_DIR}/system-headers")
file(MAKE_DIRECTORY "${web_includes}")
foreach(folder nlohmann stb)
    if(NOT EXISTS "/usr/include/${folder}")
        message(FATAL_ERROR "/usr/include/${folder} is missing: scripts/install-deps.sh --web installs it")
    endif()
    file(CREATE_LINK "/usr/include/${folder}" "${web_includes}/${folder}" SYMBOLIC)
endforeach()
add_library(nlohmann_json_headers INTERFACE)
target_include_directories(nlohmann_json_headers SYSTEM INTERFACE "${web_includes}")
add_library(nlohmann_json::nlohmann_json ALIAS nlohmann_json_headers)

# Emscripten's C++ library keeps coroutines in std::experimental: the shim folder gives them
# their C++20 names. Coroutines need WebAssembly tail calls (Chromium 112+, Firefox 121+,
# Safari 18.2+).
include_directories(SYSTEM "${PROJECT_SOURCE_DIR}/platform/web/compat")
# The game catches exceptions (a file that does not parse, a number out of range): they are on.
add_compile_options(-mtail-call -fexceptions -Wno-deprecated-experimental-coroutine)
add_link_options(-mtail-call -fexceptions)

kestrava_layer(kestrava_engine DIRS engine DEPS nlohmann_json::nlohmann_json)
kestrava_layer(kestrava_game DIRS save bot arena hero tiger camera effects achievements frontend services
    DEPS kestrava_engine)
# The web address of the game's store page that every share carries, as on the desktop.
set(KESTRAVA_STORE_LINK "https://play.google.com/store/apps/details?id=com.kestrava.game"
    CACHE STRING "The store page every share links to")
target_compile_definitions(kestrava_game PRIVATE KESTRAVA_STORE_LINK="${KESTRAVA_STORE_LINK}")
kestrava_layer(kestrava_scenes DIRS scenes DEPS kestrava_game kestrava_engine)
# The page's data folder holds the game's data as the desktop's install does (see scenes/Assets.h).
target_compile_definitions(kestrava_scenes PRIVATE
    KESTRAVA_SOURCE_ASSETS="/assets" KESTRAVA_BUILD_FOLDER="/"
    KESTRAVA_INSTALL_ASSETS="/assets" KESTRAVA_PROGRAM_TO_ASSETS="assets")

# The backend: platform/web, with the desktop's renderer and OpenAL sound shared as they are (the
# font's FreeType face is the desktop's own; the browser's is platform/web/StbFontFace.cpp).
file(GLOB web_sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/platform/web/*.cpp")
file(GLOB render_sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/platform/desktop/render/*.cpp")
list(REMOVE_ITEM render_sources "${PROJECT_SOURCE_DIR}/platform/desktop/render/FreeTypeFontFace.cpp")
file(GLOB audio_sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/platform/desktop/audio/*.cpp")
add_library(kestrava_web STATIC ${web_sources} ${render_sources} ${audio_sources})
target_include_directories(kestrava_web PUBLIC "${PROJECT_SOURCE_DIR}")
target_include_directories(kestrava_web SYSTEM PRIVATE "${web_includes}")
target_link_libraries(kestrava_web PUBLIC kestrava_engine nlohmann_json::nlohmann_json PRIVATE kestrava_warnings)

# The page: kestrava.js + kestrava.wasm + kestrava.data, and our own shell page beside them.
add_executable(kestrava "${PROJECT_SOURCE_DIR}/app/web/main.cpp")
target_link_libraries(kestrava PRIVATE kestrava_web kestrava_scenes kestrava_game kestrava_engine
    kestrava_warnings)
set(web_font /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf)
if(NOT EXISTS "${web_font}")
    message(FATAL_ERROR "${web_font} is missing: scripts/install-deps.sh installs fonts-dejavu-core")
endif()
set(web_data "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/assets@/assets"
    "SHELL:--preload-file ${web_font}@/fonts/DejaVuSans-Bold.ttf")
target_link_options(kestrava PRIVATE
    -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB
    -sEXPORTED_RUNTIME_METHODS=FS -sEXIT_RUNTIME=0
    -lopenal -lidbfs.js -lhtml5 ${web_data}
    "SHELL:--js-library ${PROJECT_SOURCE_DIR}/platform/web/kestrava_page.js"
    "SHELL:--pre-js ${PROJECT_SOURCE_DIR}/platform/web/kestrava_storage.js")
set_target_properties(kestrava PROPERTIES SUFFIX ".js"
    LINK_DEPENDS "${PROJECT_SOURCE_DIR}/platform/web/kestrava_page.js;${PROJECT_SOURCE_DIR}/platform/web/kestrava_storage.js")
add_custom_command(TARGET kestrava POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy "${PROJECT_SOURCE_DIR}/platform/web/kestrava.html"
            "${PROJECT_BINARY_DIR}/kestrava.html"
    VERBATIM)
