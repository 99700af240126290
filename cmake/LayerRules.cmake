# What each layer's code may not include, written once: the build shadows every header named
# here with one that stops the build with the reason (Layers.cmake), the layer probes compile each
# of them as a layer that may not use it (tests/layers), and LayeringTest reads every #include
# line of the layer's sources for the pattern. A pattern is a regular expression over the
# included name.

# slice_forbidden(NAME REASON PATTERN [HEADER...]): the headers are the ones the build shadows and
# the probes try.
set(SLICE_FORBIDDEN_NAMES "")
function(slice_forbidden name reason pattern)
  set(SLICE_FORBIDDEN_${name}_REASON "${reason}" PARENT_SCOPE)
  set(SLICE_FORBIDDEN_${name}_PATTERN "${pattern}" PARENT_SCOPE)
  set(SLICE_FORBIDDEN_${name}_HEADERS "${ARGN}" PARENT_SCOPE)
  set(SLICE_FORBIDDEN_NAMES ${SLICE_FORBIDDEN_NAMES} ${name} PARENT_SCOPE)
endfunction()

slice_forbidden(sqlite "SQLite belongs to the engine's store (src/engine)" "^sqlite3" sqlite3.h)
slice_forbidden(bullet "Bullet belongs to the engine's physics (src/engine)"
                "^(bullet/|btBullet|Bullet|LinearMath/)" btBulletDynamicsCommon.h btBulletCollisionCommon.h
                bullet/btBulletDynamicsCommon.h)
slice_forbidden(stb "stb belongs to the engine's text measures and the platforms' screenshots" "^stb"
                stb_truetype.h stb_image_write.h stb/stb_truetype.h stb/stb_image_write.h)
slice_forbidden(sdl "SDL belongs to the SDL + GL platform (src/app/sdl, src/app/desktop, src/app/web)" "^SDL"
                SDL.h SDL2/SDL.h SDL2/SDL_mixer.h SDL2/SDL_ttf.h)
slice_forbidden(gl "OpenGL belongs to the SDL + GL platform (src/app/sdl, src/app/desktop, src/app/web)"
                "^(GL/|GLES[0-9]*/|EGL/|KHR/|epoxy/|glm/)" GL/gl.h GLES3/gl3.h epoxy/gl.h glm/glm.hpp)
slice_forbidden(emscripten "emscripten belongs to the browser's own files (src/app/web)" "^emscripten"
                emscripten.h emscripten/html5.h)
slice_forbidden(engine-detail "an engine-private detail/ header belongs to the engine" "^engine/(.*/)?detail/"
                engine/physics/detail/Part.h)
slice_forbidden(game "the game sits above this layer" "^game/" game/managers/Global.h)
slice_forbidden(scene "the scene sits above this layer" "^scene/" scene/LevelScene.h)
slice_forbidden(app "the platforms sit above this layer" "^app/" app/CommandLine.h)
slice_forbidden(sdl-platform "the SDL + GL platform sits above this layer" "^app/sdl/" app/sdl/run/SdlRun.h)
slice_forbidden(desktop "the desktop's own files belong to the desktop" "^app/desktop/" app/desktop/DesktopCommand.h)
slice_forbidden(web "the browser's own files belong to the browser" "^app/web/" app/web/WebRun.h)
# No header: a quoted include is looked for beside the including file before any include path, so
# only the grep can keep a layer from reaching into another by a relative path.
slice_forbidden(parent-folder "a relative include reaches past the layer's include tree" "(^|/)\\.\\./")

# Each layer's folder under src and what it may not include.
set(SLICE_LAYERS engine game scene app sdl desktop web)
set(SLICE_LAYER_engine_FOLDER engine)
set(SLICE_LAYER_engine_FORBID sdl gl emscripten game scene app parent-folder)
set(SLICE_LAYER_game_FOLDER game)
set(SLICE_LAYER_game_FORBID sqlite bullet stb sdl gl emscripten engine-detail scene app parent-folder)
set(SLICE_LAYER_scene_FOLDER scene)
set(SLICE_LAYER_scene_FORBID sqlite bullet stb sdl gl emscripten engine-detail app parent-folder)
set(SLICE_LAYER_app_FOLDER app)
set(SLICE_LAYER_app_FORBID sqlite bullet stb sdl gl emscripten engine-detail sdl-platform desktop web parent-folder)
set(SLICE_LAYER_sdl_FOLDER app/sdl)
set(SLICE_LAYER_sdl_FORBID sqlite bullet emscripten engine-detail desktop web parent-folder)
set(SLICE_LAYER_desktop_FOLDER app/desktop)
set(SLICE_LAYER_desktop_FORBID sqlite bullet emscripten engine-detail web parent-folder)
set(SLICE_LAYER_web_FOLDER app/web)
set(SLICE_LAYER_web_FORBID sqlite bullet engine-detail desktop parent-folder)
