# Fails when a source file includes a header of a layer above its own, when
# a file of the core (no Qt) includes a Qt header, when a folder of the
# checkout has no layer, when a view includes a header of another view,
# when a layer's view/ folder is not a view of the table or is not built as
# the others are (its own CMakeLists.txt, added by app/CMakeLists.txt), or
# when the shell's library builds a file outside app/.
# Run: cmake -DROOT=<checkout> -P check_layers.cmake
cmake_minimum_required(VERSION 3.22)
if(NOT ROOT)
  message(FATAL_ERROR "ROOT is not set")
endif()

# Every folder's layer, from the bottom; a folder not named takes its
# parent's. The core (platform up to interview) has no Qt. Each layer's Qt
# view lives in <layer>/view, above its layer's core and the shell, beside
# the other views: the shell is handed a maker of the interview's pane, and
# the others register their commands' handlers (app/Pending.h).
set(core platform model forms linemaps document cra review print planners interview)
set(views interview/view review/view print/view planners/view cra/view)
set(layers ${core} app ${views} tools tests)
# Folders without sources.
set(no_sources config docs)

set(faults 0)
macro(fault text)
  message(SEND_ERROR "${text}")
  math(EXPR faults "${faults} + 1")
endmacro()

# The layer of a path relative to ROOT: the longest folder of `layers`
# that holds it; empty when none does.
function(layer_of rel out)
  set(best "")
  foreach(l ${layers})
    string(LENGTH "${l}" n)
    string(LENGTH "${best}" b)
    if((rel STREQUAL l OR rel MATCHES "^${l}/") AND n GREATER b)
      set(best ${l})
    endif()
  endforeach()
  set(${out} "${best}" PARENT_SCOPE)
endfunction()

file(GLOB top LIST_DIRECTORIES true RELATIVE ${ROOT} ${ROOT}/*)
foreach(dir ${top})
  if(NOT IS_DIRECTORY ${ROOT}/${dir} OR dir MATCHES "^(\\.|build)" OR dir IN_LIST no_sources)
    continue()
  endif()
  layer_of(${dir} layer)
  if(NOT layer)
    fault("${dir}/ has no layer: name it in tests/engine/check_layers.cmake")
  endif()
endforeach()

foreach(layer ${layers})
  list(FIND layers ${layer} rank)
  file(GLOB_RECURSE files RELATIVE ${ROOT} ${ROOT}/${layer}/*.h ${ROOT}/${layer}/*.cpp)
  foreach(rel ${files})
    layer_of(${rel} own)
    if(NOT own STREQUAL layer)
      continue()   # a file of a folder with a layer of its own
    endif()
    file(STRINGS ${ROOT}/${rel} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
    foreach(line ${lines})
      if(line MATCHES "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\"")
        layer_of(${CMAKE_MATCH_1} target)
        list(FIND layers "${target}" above)
        if(target AND above GREATER rank)
          fault("${rel} (${layer}) includes a header of ${target}: ${line}")
        endif()
      elseif(layer IN_LIST core AND line MATCHES "^[ \t]*#[ \t]*include[ \t]*<Q")
        fault("${rel} (${layer}, no Qt) includes a Qt header: ${line}")
      endif()
    endforeach()
  endforeach()
endforeach()

# Every view/ folder of a layer is a view of the table, and no view
# includes another's header: the views are peers on the shell.
file(GLOB found_views LIST_DIRECTORIES true RELATIVE ${ROOT} ${ROOT}/*/view)
foreach(dir ${found_views})
  if(IS_DIRECTORY ${ROOT}/${dir} AND NOT dir IN_LIST views)
    fault("${dir}/ is a view not named in tests/engine/check_layers.cmake's views")
  endif()
endforeach()
foreach(view ${views})
  file(GLOB_RECURSE files RELATIVE ${ROOT} ${ROOT}/${view}/*.h ${ROOT}/${view}/*.cpp)
  foreach(rel ${files})
    file(STRINGS ${ROOT}/${rel} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line ${lines})
      if(line MATCHES "\"([^\"]+)\"")
        layer_of(${CMAKE_MATCH_1} target)
        if(target IN_LIST views AND NOT target STREQUAL view)
          fault("${rel} (${view}) includes a header of another view: ${line}")
        endif()
      endif()
    endforeach()
  endforeach()
endforeach()

# Each view is built the same way: by a CMakeLists.txt of its own folder,
# which app/CMakeLists.txt adds with the others.
file(READ ${ROOT}/app/CMakeLists.txt app_cmake)
string(REGEX MATCH "foreach\\(sub ([^)]*)\\)[^\n]*\n[ ]*add_subdirectory\\(\\$\\{CMAKE_SOURCE_DIR\\}/\\$\\{sub\\}/view"
       added "${app_cmake}")
string(REGEX REPLACE "[ \t\n]+" ";" added_views "${CMAKE_MATCH_1}")
foreach(view ${views})
  string(REGEX REPLACE "/view$" "" owner ${view})
  if(NOT EXISTS ${ROOT}/${view}/CMakeLists.txt)
    fault("${view}/ has no CMakeLists.txt: a view builds its own library")
  endif()
  if(NOT owner IN_LIST added_views)
    fault("app/CMakeLists.txt does not add ${view} with the other views")
  endif()
endforeach()

# The shell's library builds only the shell's files.
string(REGEX MATCH "add_library\\(t1app [^)]*\\)" t1app_sources "${app_cmake}")
if(NOT t1app_sources)
  fault("app/CMakeLists.txt: no add_library(t1app ...)")
elseif(t1app_sources MATCHES "/")
  fault("app/CMakeLists.txt: the shell's library t1app builds a file outside app/")
endif()

if(faults GREATER 0)
  message(FATAL_ERROR "${faults} fault(s) of the layers")
endif()
message(STATUS "layers: every folder has its layer; no include of a layer above")
