# Writes DIR/manifest.sha256: the SHA-256 digest and relative path of every
# file of the built configuration folder, one "<digest>  <path>" line each,
# sorted by path. The desktop checks its working copy of the folder against
# it. The file is rewritten only when its text changes.
#   cmake -DDIR=<config folder> -P config_manifest.cmake
if(NOT DIR)
  message(FATAL_ERROR "config_manifest.cmake needs -DDIR=<config folder>")
endif()
file(GLOB_RECURSE files RELATIVE ${DIR} LIST_DIRECTORIES false ${DIR}/*)
list(SORT files)
set(text "")
foreach(f IN LISTS files)
  if(f STREQUAL "manifest.sha256" OR f STREQUAL "manifest.sha256.tmp")
    continue()
  endif()
  file(SHA256 ${DIR}/${f} digest)
  string(APPEND text "${digest}  ${f}\n")
endforeach()
set(old "")
if(EXISTS ${DIR}/manifest.sha256)
  file(READ ${DIR}/manifest.sha256 old)
endif()
if(NOT old STREQUAL text)
  file(WRITE ${DIR}/manifest.sha256.tmp "${text}")
  file(RENAME ${DIR}/manifest.sha256.tmp ${DIR}/manifest.sha256)
endif()
