# The browser build (emcmake): the game, the window's renderer, sound and input on SDL2,
# SDL2_mixer and SDL2_ttf built for WebAssembly (scripts/web builds them into a cache folder),
# WebGL 2, and the progress in the browser's storage instead of SQLite.
set(SLICE_RUNNER_THIRD_PARTY "" CACHE PATH "Prefix of the browser's third-party libraries")
if(NOT EXISTS "${SLICE_RUNNER_THIRD_PARTY}/lib/libSDL2.a")
  message(FATAL_ERROR "SLICE_RUNNER_THIRD_PARTY='${SLICE_RUNNER_THIRD_PARTY}' holds no libSDL2.a: "
                      "build the page with scripts/web, which builds the libraries first")
endif()
set(THIRD_PARTY "${SLICE_RUNNER_THIRD_PARTY}")

# Header-only libraries come from the host's Debian packages; each folder is linked in alone, so
# the host's other headers stay out of the WebAssembly build.
set(HOSTED_HEADERS "${CMAKE_BINARY_DIR}/hosted-headers")
file(MAKE_DIRECTORY "${HOSTED_HEADERS}")
file(CREATE_LINK /usr/include/glm "${HOSTED_HEADERS}/glm" SYMBOLIC)
file(CREATE_LINK /usr/include/stb "${HOSTED_HEADERS}/stb" SYMBOLIC)

# No SQLite in the browser (its store is localStorage), no command-line commands, and neither
# the window's controller rumble nor its leak-checker aid.
file(GLOB_RECURSE WEB_SOURCES CONFIGURE_DEPENDS src/engine/*.cpp src/game/*.cpp src/scene/*.cpp src/app/*.cpp)
list(FILTER WEB_SOURCES EXCLUDE REGEX ".*/src/engine/platform/(detail/)?(Sqlite[A-Za-z]*|StorePath)\\.cpp$")
list(FILTER WEB_SOURCES EXCLUDE REGEX ".*/src/app/[A-Za-z]*Command\\.cpp$")
list(FILTER WEB_SOURCES EXCLUDE REGEX ".*/src/app/(main|LevelDump)\\.cpp$")
list(FILTER WEB_SOURCES EXCLUDE REGEX ".*/src/app/headless/(HeadlessCommand|Summary)\\.cpp$")
list(FILTER WEB_SOURCES EXCLUDE REGEX ".*/src/app/desktop/run/DesktopCommand\\.cpp$")
list(FILTER WEB_SOURCES EXCLUDE REGEX ".*/src/app/desktop/platform/RumbleHaptics\\.cpp$")
list(FILTER WEB_SOURCES EXCLUDE REGEX ".*/src/app/desktop/window/DriverAllocations\\.cpp$")

add_executable(slice-runner ${WEB_SOURCES} src/app/web/browser/NoDriverAllocations.cpp)
target_include_directories(slice-runner PRIVATE src)
target_include_directories(slice-runner SYSTEM BEFORE PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}/cmake/web-compat" "${THIRD_PARTY}/include/SDL2" "${THIRD_PARTY}/include/bullet"
                           "${HOSTED_HEADERS}" "${HOSTED_HEADERS}/stb")
target_compile_definitions(slice-runner PRIVATE SLICE_RUNNER_FONT_DIR="/fonts"
                           SLICE_RUNNER_PRIVACY_URL="${SLICE_RUNNER_PRIVACY_URL}")
# Clang 14 finds the routines' coroutine support through the shim in web-compat and warns that
# its own std::experimental route will go; that is the toolchain's business, not the game's.
target_compile_options(slice-runner PRIVATE -fwasm-exceptions -Wno-deprecated-experimental-coroutine -include "${CMAKE_CURRENT_SOURCE_DIR}/cmake/web-compat/LibcxxGaps.h")
set(WEB_FONTS /usr/share/fonts/truetype/dejavu)
target_link_options(slice-runner PRIVATE
  -fwasm-exceptions
  -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864
  -sEXPORTED_RUNTIME_METHODS=UTF8ToString,FS
  # SDL built outside emscripten calls these from its audio code (autoResumeAudioContext starts the
  # sound on the first touch, click or key, as browsers require); its own port would pull them in.
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_CURRENT_SOURCE_DIR}/cmake/web-compat/sdl-library-functions.json"
  "SHELL:--preload-file ${WEB_FONTS}/DejaVuSans.ttf@/fonts/DejaVuSans.ttf"
  "SHELL:--preload-file ${WEB_FONTS}/DejaVuSans-Bold.ttf@/fonts/DejaVuSans-Bold.ttf")
target_link_libraries(slice-runner PRIVATE
  "${THIRD_PARTY}/lib/libSDL2_ttf.a" "${THIRD_PARTY}/lib/libfreetype.a" "${THIRD_PARTY}/lib/libSDL2_mixer.a"
  "${THIRD_PARTY}/lib/libSDL2.a" "${THIRD_PARTY}/lib/libBulletDynamics.a" "${THIRD_PARTY}/lib/libBulletCollision.a"
  "${THIRD_PARTY}/lib/libLinearMath.a")
