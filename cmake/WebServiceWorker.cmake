# Writes DIR/sw.js from IN: the list of files the page needs and a version made from their contents,
# so any changed file makes a new service worker that the browser installs in the background.
set(files index.html manifest.webmanifest zubby.js zubby.wasm zubby.worker.js zubby.data
  icons/zubby_128.png icons/zubby_256.png icons/zubby_512.png icons/zubby.svg)
set(all "")
set(list "'./'")
foreach(f ${files})
  if(NOT EXISTS ${DIR}/${f})
    message(FATAL_ERROR "web build: ${DIR}/${f} is missing")
  endif()
  file(MD5 ${DIR}/${f} sum)
  string(APPEND all ${sum})
  string(APPEND list ", '${f}'")
endforeach()
string(MD5 version "${all}")
string(SUBSTRING ${version} 0 12 ZUBBY_WEB_VERSION)
set(ZUBBY_WEB_FILES ${list})
configure_file(${IN} ${DIR}/sw.js @ONLY)
