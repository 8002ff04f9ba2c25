# Writes the page's service worker: the cache named after the suite's
# version and a digest of every file of the page, so that each build that
# changes a file has a cache of its own.
#   cmake -DDIR=<page dir> -DTEMPLATE=<sw.js.in> -DVERSION=<version> -P stamp.cmake
file(GLOB names RELATIVE ${DIR} ${DIR}/*)
list(REMOVE_ITEM names sw.js)
list(SORT names)
set(digests "")
set(PAGE_FILES "")
foreach(name ${names})
  file(SHA256 ${DIR}/${name} digest)
  string(APPEND digests "${name} ${digest}\n")
  if(PAGE_FILES)
    string(APPEND PAGE_FILES ", ")
  endif()
  string(APPEND PAGE_FILES "'${name}'")
endforeach()
string(SHA256 all "${digests}")
string(SUBSTRING ${all} 0 12 short)
set(CACHE_VERSION "${VERSION}-${short}")
configure_file(${TEMPLATE} ${DIR}/sw.js @ONLY)
