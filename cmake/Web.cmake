# The WebAssembly build (emcmake cmake): the same engine, game, content and app as the desktop, with
# the SDL backend built for the browser. Third-party libraries come from ZUBBY_WEB_PREFIX, where
# scripts/web-libs installs the ones it builds from Debian's sources. Emits zubby.js, zubby.wasm,
# zubby.worker.js and zubby.data (the packaged files) next to the page's own files from web/.
set(ZUBBY_WEB_PREFIX "" CACHE PATH "Where scripts/web-libs installed the web build's libraries")
if(NOT ZUBBY_WEB_PREFIX OR NOT EXISTS "${ZUBBY_WEB_PREFIX}/include/SDL2/SDL.h")
  message(FATAL_ERROR "ZUBBY_WEB_PREFIX must name the folder scripts/web-libs printed")
endif()

# Shared memory for the worker pool, the raster worker and the drawing helper; every object of the
# link has to be built with it.
# Coroutines hand over with tail calls (symmetric transfer), which current browsers run.
add_compile_options(-pthread -msimd128 -msse2 -mtail-call -Wno-deprecated-experimental-coroutine)
add_link_options(-pthread)

# wasm-ld knows --whole-archive; CMake's Emscripten platform does not say so.
set(CMAKE_CXX_LINK_LIBRARY_USING_WHOLE_ARCHIVE "LINKER:--whole-archive" "<LINK_ITEM>" "LINKER:--no-whole-archive")
set(CMAKE_CXX_LINK_LIBRARY_USING_WHOLE_ARCHIVE_SUPPORTED TRUE)

# Emscripten's libc++ has coroutines only under std::experimental, where its clang looks for them.
set(compat_headers ${CMAKE_BINARY_DIR}/compat-headers)
file(WRITE ${compat_headers}/coroutine.new [=[
#pragma once
// <coroutine> for a libc++ that has only <experimental/coroutine> (written by cmake/Web.cmake).
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::coroutine_traits;
using std::experimental::noop_coroutine;
using std::experimental::noop_coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
]=])
file(COPY_FILE ${compat_headers}/coroutine.new ${compat_headers}/coroutine ONLY_IF_DIFFERENT)
include_directories(BEFORE SYSTEM ${compat_headers})

# Header-only libraries from the system, seen through a folder of their own so that no other
# system header shadows emscripten's.
set(host_headers ${CMAKE_BINARY_DIR}/host-headers)
file(MAKE_DIRECTORY ${host_headers})
foreach(dir nlohmann stb)
  if(NOT EXISTS ${host_headers}/${dir})
    file(CREATE_LINK /usr/include/${dir} ${host_headers}/${dir} SYMBOLIC)
  endif()
endforeach()

add_library(zubby_web_sdl INTERFACE)
target_include_directories(zubby_web_sdl INTERFACE ${ZUBBY_WEB_PREFIX}/include/SDL2 ${ZUBBY_WEB_PREFIX}/include)
foreach(lib SDL2_mixer SDL2_ttf SDL2_image freetype SDL2)
  if(NOT EXISTS ${ZUBBY_WEB_PREFIX}/lib/lib${lib}.a)
    message(FATAL_ERROR "${ZUBBY_WEB_PREFIX}/lib/lib${lib}.a is missing: run scripts/web-libs")
  endif()
  target_link_libraries(zubby_web_sdl INTERFACE ${ZUBBY_WEB_PREFIX}/lib/lib${lib}.a)
endforeach()

# The engine's own picture decoders (engine/render/ImageCodec.h).
add_library(zubby_web_codecs INTERFACE)
target_include_directories(zubby_web_codecs INTERFACE ${ZUBBY_WEB_PREFIX}/include)
foreach(lib png16 turbojpeg z)
  if(NOT EXISTS ${ZUBBY_WEB_PREFIX}/lib/lib${lib}.a)
    message(FATAL_ERROR "${ZUBBY_WEB_PREFIX}/lib/lib${lib}.a is missing: run scripts/web-libs")
  endif()
  target_link_libraries(zubby_web_codecs INTERFACE ${ZUBBY_WEB_PREFIX}/lib/lib${lib}.a)
endforeach()

include(${CMAKE_SOURCE_DIR}/cmake/SourceGlob.cmake)

# The browser's own fetch and video decoder stand in for libcurl and FFmpeg.
zubby_glob(ENGINE_SOURCES engine)
list(FILTER ENGINE_SOURCES EXCLUDE REGEX "/engine/backend/sdl/")
list(FILTER ENGINE_SOURCES EXCLUDE REGEX "/engine/net/HttpRequest\\.cpp$")
list(FILTER ENGINE_SOURCES EXCLUDE REGEX "/engine/video/(FfmpegLibraries|VideoDecoder)\\.cpp$")
list(FILTER ENGINE_SOURCES EXCLUDE REGEX "/web/[^/]*$")
file(GLOB ENGINE_WEB_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/engine/*/web/*.cpp)
add_library(zubby_engine STATIC ${ENGINE_SOURCES} ${ENGINE_WEB_SOURCES})
target_include_directories(zubby_engine PUBLIC ${CMAKE_SOURCE_DIR} ${host_headers})
target_link_libraries(zubby_engine PUBLIC "-sFETCH=1" zubby_web_codecs)

zubby_glob(SDL_SOURCES engine/backend/sdl)
add_library(zubby_engine_sdl STATIC ${SDL_SOURCES})
target_link_libraries(zubby_engine_sdl PUBLIC zubby_engine PRIVATE zubby_web_sdl)

# The packaged files sit at /zubby in the page's file system, as share/zubby would on a desktop.
zubby_glob(GAME_SOURCES src)
add_library(zubby_game STATIC ${GAME_SOURCES})
target_link_libraries(zubby_game PUBLIC zubby_engine)
target_compile_definitions(zubby_game PUBLIC ZUBBY_SOURCE_DIR="/zubby")
# Emscripten's clang 14 crashes splitting some of the game's coroutines at -O2; -Os splits them,
# and the hot paths (drawing, tweens) are the engine's.
target_compile_options(zubby_game PRIVATE -Os)

zubby_glob(CONTENT_SOURCES content)
add_library(zubby_content STATIC ${CONTENT_SOURCES})
target_link_libraries(zubby_content PUBLIC zubby_game)

zubby_glob(APP_SOURCES app)
list(FILTER APP_SOURCES EXCLUDE REGEX "/app/main\\.cpp$")
add_library(zubby_app_lib STATIC ${APP_SOURCES})
# Whole-archive, as on the desktop: content and autoplay strategies register from static initialisers.
target_link_libraries(zubby_app_lib PUBLIC "$<LINK_LIBRARY:WHOLE_ARCHIVE,zubby_content>" zubby_engine_sdl zubby_web_sdl)
add_library(zubby_app INTERFACE)
target_link_libraries(zubby_app INTERFACE "$<LINK_LIBRARY:WHOLE_ARCHIVE,zubby_app_lib>")

# A published page carries only the shipped settings (no simulated advert); scripts/web builds the
# development page, with the development settings laid over them as the desktop build tree does.
option(ZUBBY_WEB_DEVELOPMENT "carry the development settings (simulated ad network, development house-ad server)" OFF)
set(font /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf)
set(web_files
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/resources@/zubby/resources"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/content@/zubby/content"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/zubby/assets"
  "SHELL:--preload-file ${font}@${font}")
file(GLOB_RECURSE web_inputs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/resources/* ${CMAKE_SOURCE_DIR}/content/*
  ${CMAKE_SOURCE_DIR}/assets/*)
if(ZUBBY_WEB_DEVELOPMENT)
  list(APPEND web_files "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/dev-resources@/zubby/dev-resources")
  file(GLOB_RECURSE dev_inputs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/dev-resources/*)
  list(APPEND web_inputs ${dev_inputs})
endif()
file(WRITE ${CMAKE_BINARY_DIR}/web-js-deps.json "[\"$autoResumeAudioContext\", \"$dynCall\"]\n")
add_executable(zubby app/main.cpp)
target_link_libraries(zubby PRIVATE zubby_app idbfs.js)
target_link_options(zubby PRIVATE
  -sPTHREAD_POOL_SIZE=4 -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=134217728 -sMAXIMUM_MEMORY=1073741824
  -sTOTAL_STACK=1048576 -sDEFAULT_PTHREAD_STACK_SIZE=524288 -sENVIRONMENT=web,worker -sEXIT_RUNTIME=0 -sFORCE_FILESYSTEM=1
  "-sEXPORTED_RUNTIME_METHODS=[FS,IDBFS,ENV,addRunDependency,removeRunDependency,UTF8ToString]"
  # The socket syscalls that reachability pulls in need these, which this emscripten forgets.
  "-sEXPORTED_FUNCTIONS=[_main,_htons,_ntohs,_zubby_dump_ui]"
  # SDL's audio calls these from its inline JavaScript (a file: a shell would eat the '$').
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_BINARY_DIR}/web-js-deps.json"
  --pre-js ${CMAKE_SOURCE_DIR}/web/pre.js ${web_files})
set_property(TARGET zubby APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/web/pre.js ${web_inputs})

# The page, its manifest and icons beside the program, and the service worker that lists them all
# under a version made from their contents.
set(web_page ${CMAKE_SOURCE_DIR}/web/index.html ${CMAKE_SOURCE_DIR}/web/manifest.webmanifest)
set(web_icons)
foreach(icon zubby_128.png zubby_256.png zubby_512.png zubby.svg)
  list(APPEND web_icons ${CMAKE_SOURCE_DIR}/packaging/icons/${icon})
endforeach()
add_custom_command(TARGET zubby POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${web_page} $<TARGET_FILE_DIR:zubby>
  COMMAND ${CMAKE_COMMAND} -E make_directory $<TARGET_FILE_DIR:zubby>/icons
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${web_icons} $<TARGET_FILE_DIR:zubby>/icons/
  COMMAND ${CMAKE_COMMAND} -DDIR=$<TARGET_FILE_DIR:zubby> -DIN=${CMAKE_SOURCE_DIR}/web/sw.js.in
    -P ${CMAKE_SOURCE_DIR}/cmake/WebServiceWorker.cmake
  VERBATIM)
set_property(TARGET zubby APPEND PROPERTY LINK_DEPENDS ${web_page} ${CMAKE_SOURCE_DIR}/web/sw.js.in)
