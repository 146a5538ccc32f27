# Fails when a source file includes a header of a layer above its own, when
# a file of the core (no Qt) includes a Qt header, when a folder of the
# checkout has no layer, or when the shell's library builds a file of the
# interview view. Run: cmake -DROOT=<checkout> -P check_layers.cmake
cmake_minimum_required(VERSION 3.22)
if(NOT ROOT)
  message(FATAL_ERROR "ROOT is not set")
endif()

# Every folder's layer, from the bottom; a folder not named takes its
# parent's. The core (platform up to interview) has no Qt. The views of the
# interview, the review, printing and the planners are built on the shell:
# the shell is handed a maker of the interview's pane, and the others
# register their commands' handlers (app/Pending.h).
set(layers platform model forms linemaps document cra review print planners interview app
    review/view print/view planners/view interview/view tools tests)
set(core platform model forms linemaps document cra review print planners interview)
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

# The shell's library builds only the shell's files.
file(READ ${ROOT}/app/CMakeLists.txt app_cmake)
string(REGEX MATCH "add_library\\(t1app [^)]*\\)" t1app_sources "${app_cmake}")
if(NOT t1app_sources)
  fault("app/CMakeLists.txt: no add_library(t1app ...)")
elseif(t1app_sources MATCHES "interview/")
  fault("app/CMakeLists.txt: the shell's library t1app builds a file of the interview")
endif()

if(faults GREATER 0)
  message(FATAL_ERROR "${faults} fault(s) of the layers")
endif()
message(STATUS "layers: every folder has its layer; no include of a layer above")
