# Every object file our code compiled to in a sanitizer tree calls only the
# unsized operator delete: the desktop's programs turn AddressSanitizer's
# new-delete-type-mismatch check off (tools/sanitizer_options.cpp), and that
# check looks at sized deletes only, so it must have nothing of ours to miss.
# The scan is shown to work first: a small fixture compiled with sized
# deallocation must be caught.
# -DBUILD=<tree> -DNM=<nm> -DCXX=<compiler> -DWORK=<scratch folder>
file(MAKE_DIRECTORY ${WORK})
file(WRITE ${WORK}/sized.cpp "struct A { long a[3]; };\nvoid drop(A* p) { delete p; }\n")
execute_process(COMMAND ${CXX} -std=c++20 -fsized-deallocation -c ${WORK}/sized.cpp -o ${WORK}/sized.o
                RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "The fixture did not compile: ${err}")
endif()

# The files given, with each sized delete they call (file:symbol lines).
function(sized_deletes out)
  execute_process(COMMAND ${NM} -A -u ${ARGN} OUTPUT_VARIABLE text RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${NM} failed: ${err}")
  endif()
  string(REGEX MATCHALL "[^\n]*_Zd[la]Pvm[^\n]*" hits "${text}")
  set(${out} "${hits}" PARENT_SCOPE)
endfunction()

sized_deletes(fixture ${WORK}/sized.o)
if(NOT fixture)
  message(FATAL_ERROR "The scan missed the sized delete of ${WORK}/sized.o")
endif()

file(GLOB_RECURSE objects ${BUILD}/*.o)
list(FILTER objects EXCLUDE REGEX "^${WORK}/")
list(FILTER objects INCLUDE REGEX "/CMakeFiles/")
set(needed "CMakeFiles/t1model.dir/" "CMakeFiles/t1forms.dir/")
if(EXISTS ${BUILD}/app)
  list(APPEND needed "CMakeFiles/t1app.dir/" "CMakeFiles/app_tests.dir/")
endif()
foreach(dir ${needed})
  string(FIND "${objects}" "${dir}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "No object file of ${dir} in ${BUILD}: is the tree built?")
  endif()
endforeach()
list(LENGTH objects count)
set(found "")
set(start 0)
while(start LESS count)
  list(SUBLIST objects ${start} 200 chunk)
  sized_deletes(hits ${chunk})
  list(APPEND found ${hits})
  math(EXPR start "${start} + 200")
endwhile()
if(found)
  list(JOIN found "\n" lines)
  message(FATAL_ERROR "Sized deletes in our code:\n${lines}")
endif()
message(STATUS "${count} object files, no sized delete")
