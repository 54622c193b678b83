# The browser build (emcmake cmake -DBRAWLER_WEB_DEPS=PREFIX, as scripts/web.sh does it): the same
# sources as the desktop program with the engine layer's web backends, linked against the
# libraries scripts/web_deps.sh builds into PREFIX. It makes brawler.js, brawler.wasm and
# brawler.data (the art and fonts) into page/ with the page from web/: that folder is the whole
# page, what a host deploys and all that scripts/web.sh serves.
if(NOT BRAWLER_WEB_DEPS)
  message(FATAL_ERROR "BRAWLER_WEB_DEPS must name the prefix scripts/web_deps.sh printed")
endif()
set(BRAWLER_PAGE_DIR ${CMAKE_BINARY_DIR}/page)
# The canvas is 1280x720: the pictures, drawn for 1920x1080, are rasterised at two thirds and
# reduced to a palette where that keeps them looking the same.
set(BRAWLER_ART_ZOOM 0.6666667)
find_program(BRAWLER_ART_QUANTIZE pngquant REQUIRED)
include(cmake/Art.cmake)

file(GLOB_RECURSE BRAWLER_WEB_SOURCES CONFIGURE_DEPENDS src/*.cpp)
list(FILTER BRAWLER_WEB_SOURCES EXCLUDE REGEX
  "src/app/(main|DesktopBackends)\\.cpp$|src/platform/Curl(HttpClient|Library)\\.cpp$")
add_executable(brawler ${BRAWLER_WEB_SOURCES})
add_dependencies(brawler brawler_art brawler_web_fonts)
set_target_properties(brawler PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${BRAWLER_PAGE_DIR})

# The host's JSON headers alone: the rest of /usr/include would shadow Emscripten's own.
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/host-include)
file(CREATE_LINK /usr/include/nlohmann ${CMAKE_BINARY_DIR}/host-include/nlohmann SYMBOLIC)

# The two fonts cut down to the letters the game writes (Latin, Cyrillic, punctuation and the
# few signs it uses): a tenth of their size.
find_program(PYFTSUBSET pyftsubset REQUIRED)
set(font_letters "U+0020-007E,U+00A0-00FF,U+0400-045F,U+2010-2027,U+2030-203A,U+20AC,U+2116,U+2190-2193,U+2212,U+FFFD")
set(fonts)
foreach(font DejaVuSans DejaVuSans-Bold)
  set(out ${CMAKE_BINARY_DIR}/fonts/${font}.ttf)
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/fonts
    COMMAND ${PYFTSUBSET} /usr/share/fonts/truetype/dejavu/${font}.ttf --unicodes=${font_letters}
            --layout-features=* --output-file=${out}
    DEPENDS /usr/share/fonts/truetype/dejavu/${font}.ttf VERBATIM)
  list(APPEND fonts ${out})
endforeach()
add_custom_target(brawler_web_fonts DEPENDS ${fonts})
target_include_directories(brawler PRIVATE src ${BRAWLER_WEB_DEPS}/include
  ${BRAWLER_WEB_DEPS}/include/SDL2 ${CMAKE_BINARY_DIR}/host-include)
target_compile_definitions(brawler PRIVATE BRAWLER_VERSION="${PROJECT_VERSION}"
  BRAWLER_SOURCE_DIR="${CMAKE_SOURCE_DIR}" BRAWLER_ASSET_DIR="/assets"
  BRAWLER_ART_ZOOM=${BRAWLER_ART_ZOOM}f)
# Wasm exceptions: the save's JSON reader reports a damaged file by throwing. Tail calls: a
# routine hands over to the one it awaits, or back, without growing the stack.
target_compile_options(brawler PRIVATE -fwasm-exceptions -mtail-call
  -Wno-deprecated-experimental-coroutine)
target_precompile_headers(brawler PRIVATE ${BRAWLER_STANDARD_HEADERS})
target_link_directories(brawler PRIVATE ${BRAWLER_WEB_DEPS}/lib)
# SDL2_mixer by its file: emcc takes -lSDL2_mixer for its own port, which it would download.
target_link_libraries(brawler PRIVATE ${BRAWLER_WEB_DEPS}/lib/libSDL2_mixer.a SDL2_ttf freetype png16 z SDL2 idbfs.js)
target_link_options(brawler PRIVATE -fwasm-exceptions -mtail-call -sFETCH=1 -sALLOW_MEMORY_GROWTH=1
  -sENVIRONMENT=web -sINVOKE_RUN=0
  -sEXPORTED_RUNTIME_METHODS=callMain,ccall,UTF8ToString,FS,addRunDependency,removeRunDependency
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/web/library_funcs.txt
  "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/web/pre.js"
  "SHELL:--preload-file ${BRAWLER_ASSET_DIR}@/assets"
  "SHELL:--preload-file ${CMAKE_BINARY_DIR}/fonts@/usr/share/fonts/truetype/dejavu")
set_property(TARGET brawler APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/web/pre.js ${fonts})

# library_funcs.txt: JavaScript helpers our SDL build and EM_JS code call, which the SDL port
# would otherwise pull in; a file, as the make step mangles their '$'.

# The page, its script, manifest and icons (from the game's own icon) beside the build's output;
# then the offline copy's list of files by content hash, and the compressed copies.
set(page_files)
foreach(file index.html page.js manifest.webmanifest)
  add_custom_command(OUTPUT ${BRAWLER_PAGE_DIR}/${file}
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/web/${file} ${BRAWLER_PAGE_DIR}/${file}
    DEPENDS ${CMAKE_SOURCE_DIR}/web/${file} VERBATIM)
  list(APPEND page_files ${BRAWLER_PAGE_DIR}/${file})
endforeach()
set(icon ${BRAWLER_ART_SRC}/svg/UI/Icon.svg)
add_custom_command(OUTPUT ${BRAWLER_PAGE_DIR}/icon.svg
  COMMAND ${CMAKE_COMMAND} -E copy ${icon} ${BRAWLER_PAGE_DIR}/icon.svg DEPENDS ${icon} VERBATIM)
list(APPEND page_files ${BRAWLER_PAGE_DIR}/icon.svg)
foreach(side 192 512)
  add_custom_command(OUTPUT ${BRAWLER_PAGE_DIR}/icon-${side}.png
    COMMAND ${RSVG_CONVERT} -w ${side} -h ${side} -o ${BRAWLER_PAGE_DIR}/icon-${side}.png ${icon}
    DEPENDS ${icon} VERBATIM)
  list(APPEND page_files ${BRAWLER_PAGE_DIR}/icon-${side}.png)
endforeach()
find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_custom_command(OUTPUT ${BRAWLER_PAGE_DIR}/sw.js
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/scripts/web_pack.py ${BRAWLER_PAGE_DIR}
          ${CMAKE_SOURCE_DIR}/web/sw.js
  DEPENDS brawler ${page_files} ${CMAKE_SOURCE_DIR}/web/sw.js ${CMAKE_SOURCE_DIR}/scripts/web_pack.py
  VERBATIM)
add_custom_target(brawler_page ALL DEPENDS ${BRAWLER_PAGE_DIR}/sw.js)
