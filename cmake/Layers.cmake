# The layer rules, kept by the build: each library compiles against a staged include tree that
# holds only its own layer and those below it, so including a higher layer, or an engine-private
# detail/ header from outside the engine, does not compile. Where a library's headers sit on the
# compiler's default path (SQLite, SDL2/, GL/, epoxy/), layers that may not use it get a shadowing
# header that stops the build with the reason.

set(SLICE_LAYERS_DIR ${CMAKE_BINARY_DIR}/layers)
set(SLICE_FORBIDDEN_DIR ${PROJECT_SOURCE_DIR}/cmake/forbidden)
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
slice_stage_headers(app app "^app/(desktop|web)/")
slice_stage_headers(desktop app/desktop "")
slice_stage_headers(web app/web "")

# Gives the library its layer's tree (and, through its links, the trees below it) and shadows
# the libraries it may not use.
function(slice_layer target tree)
  cmake_parse_arguments(LAYER "" "" "FORBID" ${ARGN})
  get_target_property(type ${target} TYPE)
  set(scope PUBLIC)
  if(type STREQUAL "INTERFACE_LIBRARY")
    set(scope INTERFACE)
  endif()
  target_include_directories(${target} ${scope} ${SLICE_LAYERS_DIR}/${tree})
  foreach(forbidden ${LAYER_FORBID})
    target_include_directories(${target} BEFORE PRIVATE ${SLICE_FORBIDDEN_DIR}/no-${forbidden})
  endforeach()
  set_property(TARGET ${target} PROPERTY SLICE_LAYER_FORBID ${LAYER_FORBID})
endfunction()

# A source file compiled exactly as the layer's own code is, for tests of the rules above.
function(slice_layer_probe name layer source)
  set(file ${CMAKE_CURRENT_BINARY_DIR}/layer-probes/${name}.cpp)
  file(CONFIGURE OUTPUT ${file} CONTENT "${source}\n")
  add_library(${name} OBJECT EXCLUDE_FROM_ALL ${file})
  target_link_libraries(${name} PRIVATE ${layer})
  get_target_property(forbidden ${layer} SLICE_LAYER_FORBID)
  foreach(library ${forbidden})
    target_include_directories(${name} BEFORE PRIVATE ${SLICE_FORBIDDEN_DIR}/no-${library})
  endforeach()
endfunction()
