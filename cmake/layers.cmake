# The layers of the program, bottom to top: state (the engine's state object, tables, clock),
# mechanics, eval, search (search and move selection), then platform beside them, ui, apps.
# Each folder is a library that links only what lies below it, and its sources see only the
# headers of the folders below: their include path is a directory of links to exactly those
# folders, so an include that points upward ("ui/board.h" in eval/) fails to compile.
function(brisane_include_view target)
  set(view ${CMAKE_BINARY_DIR}/layers/${target})
  file(REMOVE_RECURSE ${view})
  file(MAKE_DIRECTORY ${view})
  foreach(folder ${ARGN})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${folder} ${view}/${folder} SYMBOLIC)
  endforeach()
  target_include_directories(${target} PRIVATE ${view})
endfunction()

# An engine layer: the .cpp files of the current folder as a static library seeing `folders`.
function(brisane_engine_layer target)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(${target} STATIC ${sources})
  brisane_include_view(${target} ${ARGN})
endfunction()
