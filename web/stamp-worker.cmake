# Writes the page's service worker with the list of the files it keeps and the build's
# fingerprint, a hash of them all, so that any change to any of them gives players a new worker and
# a fresh copy; and page-files.txt, the page's files one a line, which are all web/serve serves.
# cmake -DROOT=build -DSOURCE=sw.js -DOUTPUT=build/sw.js -DFILES="build/a;build/b"
#       [-DMORE_FILES=build/list.txt] -P stamp-worker.cmake
# MORE_FILES names more of them, one a line relative to ROOT: the assets fetched one by one, which
# the worker keeps as REVSTAND_ASSETS once the player is playing.
set(hashes "")
set(names "")
set(REVSTAND_FILES "")
set(REVSTAND_ASSETS "")
foreach(file IN LISTS FILES)
  file(SHA256 ${file} hash)
  string(APPEND hashes "${hash}\n")
  file(RELATIVE_PATH name ${ROOT} ${file})
  string(APPEND names "${name}\n")
  string(APPEND REVSTAND_FILES "\n  '${name}',")
endforeach()
if(MORE_FILES)
  file(STRINGS ${MORE_FILES} more)
  foreach(name IN LISTS more)
    file(SHA256 ${ROOT}/${name} hash)
    string(APPEND hashes "${hash}\n")
    string(APPEND names "${name}\n")
    string(APPEND REVSTAND_ASSETS "\n  '${name}',")
  endforeach()
endif()
string(SHA256 id "${hashes}")
string(SUBSTRING ${id} 0 16 REVSTAND_BUILD_ID)
configure_file(${SOURCE} ${OUTPUT} @ONLY)
get_filename_component(worker ${OUTPUT} NAME)
file(WRITE ${ROOT}/page-files.txt "${names}${worker}\n")
