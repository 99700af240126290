# The layer rules, kept by the build: each library compiles against a staged include tree that
# holds only its own layer and those below it, so including a higher layer, or an engine-private
# detail/ header from outside the engine, does not compile. Where a library's headers sit on the
# compiler's default path (SQLite, SDL2/, GL/, GLES3/, epoxy/, stb/), a layer that may not use it
# gets a shadowing header that stops the build with the reason. What each layer may not include is
# listed once, in LayerRules.cmake.

include(${CMAKE_CURRENT_LIST_DIR}/LayerRules.cmake)
set(SLICE_LAYERS_DIR ${CMAKE_BINARY_DIR}/layers)
set(SLICE_SHADOWS_DIR ${SLICE_LAYERS_DIR}/forbidden)
file(REMOVE_RECURSE ${SLICE_LAYERS_DIR})

# Links the headers under src/<folder> into the tree, leaving out the paths that match skip.
function(slice_stage_headers tree folder skip)
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/src
       ${PROJECT_SOURCE_DIR}/src/${folder}/*.h)
  foreach(header ${headers})
    if(skip AND header MATCHES "${skip}")
      continue()
    endif()
    get_filename_component(folder_of_header ${SLICE_LAYERS_DIR}/${tree}/${header} DIRECTORY)
    file(MAKE_DIRECTORY ${folder_of_header})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${header} ${SLICE_LAYERS_DIR}/${tree}/${header} SYMBOLIC)
  endforeach()
endfunction()

slice_stage_headers(engine-private engine "")
slice_stage_headers(engine engine "/detail/")
slice_stage_headers(game game "")
slice_stage_headers(scene scene "")
slice_stage_headers(app app "^app/(sdl|desktop|web)/")
slice_stage_headers(sdl app/sdl "")
slice_stage_headers(desktop app/desktop "")
slice_stage_headers(web app/web "")

foreach(name ${SLICE_FORBIDDEN_NAMES})
  foreach(header ${SLICE_FORBIDDEN_${name}_HEADERS})
    file(CONFIGURE OUTPUT ${SLICE_SHADOWS_DIR}/no-${name}/${header}
         CONTENT "#error \"${SLICE_FORBIDDEN_${name}_REASON}\"\n")
  endforeach()
endforeach()

# The shadows of what the layer may not include, for a target compiled as the layer's code.
function(slice_shadow_forbidden target layer)
  foreach(name ${SLICE_LAYER_${layer}_FORBID})
    if(SLICE_FORBIDDEN_${name}_HEADERS)
      target_include_directories(${target} BEFORE PRIVATE ${SLICE_SHADOWS_DIR}/no-${name})
    endif()
  endforeach()
endfunction()

# Gives the library its layer's tree (and, through its links, the trees below it) and shadows
# what the layer may not include.
function(slice_layer target layer)
  get_target_property(type ${target} TYPE)
  set(scope PUBLIC)
  if(type STREQUAL "INTERFACE_LIBRARY")
    set(scope INTERFACE)
  endif()
  target_include_directories(${target} ${scope} ${SLICE_LAYERS_DIR}/${layer})
  slice_shadow_forbidden(${target} ${layer})
endfunction()

# A source file compiled exactly as the layer's own code is, for tests of the rules above.
function(slice_layer_probe name layer source)
  set(file ${CMAKE_CURRENT_BINARY_DIR}/layer-probes/${name}.cpp)
  file(CONFIGURE OUTPUT ${file} CONTENT "${source}\n")
  add_library(${name} OBJECT EXCLUDE_FROM_ALL ${file})
  target_link_libraries(${name} PRIVATE ${layer})
  slice_shadow_forbidden(${name} ${layer})
endfunction()

# Every forbidden header of every built layer as a probe that must not compile, and the probes
# given as "LAYER|HEADER", each including what the layer may, to show that a failure means the rule.
function(slice_layer_probes)
  foreach(layer ${SLICE_LAYERS})
    if(NOT TARGET ${layer})
      continue()
    endif()
    foreach(name ${SLICE_LAYER_${layer}_FORBID})
      set(index 0)
      foreach(header ${SLICE_FORBIDDEN_${name}_HEADERS})
        slice_add_probe(${layer}_sees_${name}_${index} ${layer} ${header} refused)
        math(EXPR index "${index} + 1")
      endforeach()
    endforeach()
  endforeach()
  foreach(probe ${ARGV})
    string(REPLACE "|" ";" fields "${probe}")
    list(GET fields 0 layer)
    list(GET fields 1 header)
    if(TARGET ${layer})
      string(MAKE_C_IDENTIFIER "${header}" id)
      slice_add_probe(${layer}_sees_${id} ${layer} ${header} allowed)
    endif()
  endforeach()
endfunction()

function(slice_add_probe name layer header expected)
  if(header MATCHES "^(engine|game|scene|app)/")
    set(include "#include \"${header}\"")
  else()
    set(include "#include <${header}>")
  endif()
  slice_layer_probe(layer_probe_${name} ${layer} "${include}")
  add_test(NAME LayerRules.${name}.${expected}
           COMMAND ${CMAKE_COMMAND} --build ${CMAKE_BINARY_DIR} --target layer_probe_${name})
  # The probes build in the one build tree, so they take turns.
  set_tests_properties(LayerRules.${name}.${expected} PROPERTIES RESOURCE_LOCK build_tree)
  if(expected STREQUAL "refused")
    set_tests_properties(LayerRules.${name}.${expected} PROPERTIES WILL_FAIL TRUE)
  endif()
endfunction()

# The rules as a table for LayeringTest's reading of the sources: {folder, name, pattern} a line.
function(slice_write_layer_table file)
  set(rows "")
  foreach(layer ${SLICE_LAYERS})
    foreach(name ${SLICE_LAYER_${layer}_FORBID})
      string(APPEND rows "{\"${SLICE_LAYER_${layer}_FOLDER}\", \"${name}\", R\"(${SLICE_FORBIDDEN_${name}_PATTERN})\"},\n")
    endforeach()
  endforeach()
  file(CONFIGURE OUTPUT ${file} CONTENT "${rows}")
endfunction()
