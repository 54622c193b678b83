# The browser build (emcmake cmake -DBRAWLER_WEB_DEPS=PREFIX, as scripts/web.sh does it): the same
# sources as the desktop program with the engine layer's web backends, linked against the
# libraries scripts/web_deps.sh builds into PREFIX. It makes brawler.js, brawler.wasm and
# brawler.data (the art and fonts) beside the page from web/.
if(NOT BRAWLER_WEB_DEPS)
  message(FATAL_ERROR "BRAWLER_WEB_DEPS must name the prefix scripts/web_deps.sh printed")
endif()
include(cmake/Art.cmake)

file(GLOB_RECURSE BRAWLER_WEB_SOURCES CONFIGURE_DEPENDS src/*.cpp)
list(FILTER BRAWLER_WEB_SOURCES EXCLUDE REGEX
  "src/app/(main|DesktopBackends)\\.cpp$|src/platform/Curl(HttpClient|Library)\\.cpp$")
add_executable(brawler ${BRAWLER_WEB_SOURCES})
add_dependencies(brawler brawler_art)

# The host's JSON headers alone: the rest of /usr/include would shadow Emscripten's own.
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/host-include)
file(CREATE_LINK /usr/include/nlohmann ${CMAKE_BINARY_DIR}/host-include/nlohmann SYMBOLIC)

set(fonts /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
  /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf)
target_include_directories(brawler PRIVATE src ${BRAWLER_WEB_DEPS}/include
  ${BRAWLER_WEB_DEPS}/include/SDL2 ${CMAKE_BINARY_DIR}/host-include)
target_compile_definitions(brawler PRIVATE BRAWLER_VERSION="${PROJECT_VERSION}"
  BRAWLER_SOURCE_DIR="${CMAKE_SOURCE_DIR}" BRAWLER_ASSET_DIR="/assets")
# Wasm exceptions: the save's JSON reader reports a damaged file by throwing. Tail calls: a
# routine hands over to the one it awaits, or back, without growing the stack.
target_compile_options(brawler PRIVATE -fwasm-exceptions -mtail-call
  -Wno-deprecated-experimental-coroutine)
target_precompile_headers(brawler PRIVATE ${BRAWLER_STANDARD_HEADERS})
target_link_directories(brawler PRIVATE ${BRAWLER_WEB_DEPS}/lib)
target_link_libraries(brawler PRIVATE SDL2_ttf freetype png16 z SDL2 idbfs.js)
target_link_options(brawler PRIVATE -fwasm-exceptions -mtail-call -sFETCH=1 -sALLOW_MEMORY_GROWTH=1
  -sENVIRONMENT=web -sINVOKE_RUN=0
  -sEXPORTED_RUNTIME_METHODS=callMain,ccall,UTF8ToString,FS,addRunDependency,removeRunDependency
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/web/library_funcs.txt
  "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/web/pre.js"
  "SHELL:--preload-file ${BRAWLER_ASSET_DIR}@/assets"
  "SHELL:--preload-file ${CMAKE_BINARY_DIR}/fonts@/usr/share/fonts/truetype/dejavu")
set_property(TARGET brawler APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/web/pre.js)
file(COPY ${fonts} DESTINATION ${CMAKE_BINARY_DIR}/fonts)

# library_funcs.txt: JavaScript helpers our SDL build and EM_JS code call, which the SDL port
# would otherwise pull in; a file, as the make step mangles their '$'.

# The page and its script beside the build's output.
foreach(page index.html page.js)
  configure_file(web/${page} ${CMAKE_BINARY_DIR}/${page} COPYONLY)
endforeach()
