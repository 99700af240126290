# The layers above the engine, the same in the native and the browser build: each a library of its
# own folder's sources on its own include tree. The platforms' folders (sdl, desktop, web) and
# the programs' mains are left to the build that includes this.
file(GLOB_RECURSE GAME_SOURCES CONFIGURE_DEPENDS src/game/*.cpp)
add_library(game STATIC ${GAME_SOURCES})
slice_layer(game game)
target_link_libraries(game PUBLIC engine)

file(GLOB_RECURSE SCENE_SOURCES CONFIGURE_DEPENDS src/scene/*.cpp)
add_library(scene STATIC ${SCENE_SOURCES})
slice_layer(scene scene)
target_link_libraries(scene PUBLIC game)
target_compile_definitions(scene PRIVATE SLICE_RUNNER_PRIVACY_URL="${SLICE_RUNNER_PRIVACY_URL}")

file(GLOB_RECURSE APP_SOURCES CONFIGURE_DEPENDS src/app/*.cpp)
list(FILTER APP_SOURCES EXCLUDE REGEX ".*/main\\.cpp$")
list(FILTER APP_SOURCES EXCLUDE REGEX ".*/src/app/(sdl|desktop|web)/.*")
add_library(app STATIC ${APP_SOURCES})
slice_layer(app app)
target_link_libraries(app PUBLIC scene)
