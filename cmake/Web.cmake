# The browser build (emcmake): the same layers as the native build, each a library of its own
# folder's sources on its own include tree (Layers.cmake), with the SDL + GL platform's shared
# code and the browser's own files in app/web on top. SDL2, SDL2_mixer, SDL2_ttf with FreeType
# and Bullet are built for WebAssembly into a cache folder by scripts/web; WebGL 2 draws, and the
# progress is kept in the browser's storage instead of an SQLite file.
set(SLICE_RUNNER_THIRD_PARTY "" CACHE PATH "Prefix of the browser's third-party libraries")
if(NOT EXISTS "${SLICE_RUNNER_THIRD_PARTY}/lib/libSDL2.a")
  message(FATAL_ERROR "SLICE_RUNNER_THIRD_PARTY='${SLICE_RUNNER_THIRD_PARTY}' holds no libSDL2.a: "
                      "build the page with scripts/web, which builds the libraries first")
endif()
set(THIRD_PARTY "${SLICE_RUNNER_THIRD_PARTY}")
include(cmake/Layers.cmake)

# Header-only libraries come from the host's Debian packages; each folder is linked in alone, so
# the host's other headers stay out of the WebAssembly build.
set(HOSTED_HEADERS "${CMAKE_BINARY_DIR}/hosted-headers")
file(MAKE_DIRECTORY "${HOSTED_HEADERS}")
file(CREATE_LINK /usr/include/glm "${HOSTED_HEADERS}/glm" SYMBOLIC)
file(CREATE_LINK /usr/include/stb "${HOSTED_HEADERS}/stb" SYMBOLIC)

add_compile_options(-fwasm-exceptions)
# Clang 14 finds the routines' coroutine support under std::experimental (cmake/web-compat) and
# warns that this route will go; that is the toolchain's business, not the game's.
add_compile_options(-Wno-deprecated-experimental-coroutine)
include_directories(BEFORE SYSTEM "${CMAKE_CURRENT_SOURCE_DIR}/cmake/web-compat")

# The store in an SQLite file stays out: the page keeps its progress in localStorage.
file(GLOB_RECURSE ENGINE_SOURCES CONFIGURE_DEPENDS src/engine/*.cpp)
list(FILTER ENGINE_SOURCES EXCLUDE REGEX ".*/src/engine/platform/sqlite/.*")
add_library(engine STATIC ${ENGINE_SOURCES})
target_include_directories(engine PRIVATE ${SLICE_LAYERS_DIR}/engine-private INTERFACE ${SLICE_LAYERS_DIR}/engine)
target_include_directories(engine SYSTEM PRIVATE "${THIRD_PARTY}/include/bullet" "${HOSTED_HEADERS}")
slice_layer(engine engine)
target_link_libraries(engine PRIVATE "${THIRD_PARTY}/lib/libBulletDynamics.a"
                      "${THIRD_PARTY}/lib/libBulletCollision.a" "${THIRD_PARTY}/lib/libLinearMath.a")

# The command-line commands build too; nothing of the page calls them, so none is linked in.
include(cmake/GameLayers.cmake)
target_compile_definitions(app PUBLIC SLICE_RUNNER_FONT_DIR="/fonts")

file(GLOB_RECURSE SDL_SOURCES CONFIGURE_DEPENDS src/app/sdl/*.cpp)
add_library(sdl OBJECT ${SDL_SOURCES})
slice_layer(sdl sdl)
target_include_directories(sdl SYSTEM PUBLIC "${THIRD_PARTY}/include/SDL2" "${HOSTED_HEADERS}" "${HOSTED_HEADERS}/stb")
target_link_libraries(sdl PUBLIC app)

# The shared objects go into the browser's library, whose files define what each platform supplies.
file(GLOB_RECURSE WEB_SOURCES CONFIGURE_DEPENDS src/app/web/*.cpp)
list(FILTER WEB_SOURCES EXCLUDE REGEX ".*/main\\.cpp$")
add_library(web STATIC ${WEB_SOURCES})
slice_layer(web web)
target_link_libraries(web PUBLIC sdl)
add_executable(slice-runner src/app/web/main.cpp)
target_link_libraries(slice-runner PRIVATE web)
slice_shadow_forbidden(slice-runner web)
set(WEB_FONTS /usr/share/fonts/truetype/dejavu)
include(cmake/WebSite.cmake)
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
  "${THIRD_PARTY}/lib/libSDL2.a")

# The layer rules hold here too, the browser's own files among them: ctest in this build tries
# every forbidden include of every layer (tests/layers).
enable_testing()
add_subdirectory(tests/layers)
