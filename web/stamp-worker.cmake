# Writes the page's service worker with the build's fingerprint: a hash of every file the worker
# keeps, so that any change to any of them gives players a new worker and a fresh copy.
# cmake -DSOURCE=sw.js -DOUTPUT=build/sw.js -DFILES="a;b;c" -P stamp-worker.cmake
set(hashes "")
foreach(file IN LISTS FILES)
  file(SHA256 ${file} hash)
  string(APPEND hashes "${hash}\n")
endforeach()
string(SHA256 id "${hashes}")
string(SUBSTRING ${id} 0 16 REVSTAND_BUILD_ID)
configure_file(${SOURCE} ${OUTPUT} @ONLY)
