# Art: SVG sources rasterized at build time into ${BRAWLER_ASSET_DIR}/<resource path>.png, where
# the game loads them. assets/svg/ holds single pictures; each assets/families/*.family makes
# numbered SVGs from a template in assets/templates/ (see tools/svg_family.sh and docs/ART.md).
# A family may borrow another's rows, so each depends on every family file.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(BRAWLER_ASSET_DIR ${CMAKE_BINARY_DIR}/assets)
set(BRAWLER_ART_SRC ${CMAKE_SOURCE_DIR}/assets)
set(BRAWLER_FAMILY_TOOL ${CMAKE_SOURCE_DIR}/tools/svg_family.sh)
set(BRAWLER_PNGS)
# A build that draws smaller than the pictures' 1920x1080 (the web page) sets a zoom below 1 and
# may reduce the colours with BRAWLER_ART_QUANTIZE (pngquant): fewer bytes to download.
if(NOT DEFINED BRAWLER_ART_ZOOM)
  set(BRAWLER_ART_ZOOM 1)
endif()
set(BRAWLER_ART_STEPS)
if(BRAWLER_ART_QUANTIZE)
  # pngquant's 98 and 99 mean "kept the original" (no gain, or the quality not reached).
  set(BRAWLER_ART_STEPS COMMAND sh -c "${BRAWLER_ART_QUANTIZE} --force --ext .png --quality 70-95 --skip-if-larger -- \"$0\" || [ $? -ge 98 ]")
endif()

function(brawler_rasterize svg resource)
  set(png ${BRAWLER_ASSET_DIR}/${resource}.png)
  get_filename_component(dir ${png} DIRECTORY)
  set(steps ${BRAWLER_ART_STEPS})
  if(steps)
    list(APPEND steps ${png})
  endif()
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
    COMMAND ${RSVG_CONVERT} -z ${BRAWLER_ART_ZOOM} -o ${png} ${svg}
    ${steps}
    DEPENDS ${svg} VERBATIM)
  set(BRAWLER_PNGS ${BRAWLER_PNGS} ${png} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE svgs CONFIGURE_DEPENDS ${BRAWLER_ART_SRC}/svg/*.svg)
foreach(svg ${svgs})
  file(RELATIVE_PATH resource ${BRAWLER_ART_SRC}/svg ${svg})
  string(REGEX REPLACE "\\.svg$" "" resource ${resource})
  brawler_rasterize(${svg} ${resource})
endforeach()

file(GLOB families CONFIGURE_DEPENDS ${BRAWLER_ART_SRC}/families/*.family)
foreach(family ${families})
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${family})
  execute_process(COMMAND bash ${BRAWLER_FAMILY_TOOL} template ${family}
    OUTPUT_VARIABLE template OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND bash ${BRAWLER_FAMILY_TOOL} list ${family}
    OUTPUT_VARIABLE members OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  string(REPLACE "\n" ";" members "${members}")
  set(generated)
  foreach(resource ${members})
    list(APPEND generated ${CMAKE_BINARY_DIR}/art/svg/${resource}.svg)
  endforeach()
  add_custom_command(OUTPUT ${generated}
    COMMAND bash ${BRAWLER_FAMILY_TOOL} write ${family} ${BRAWLER_ART_SRC}/templates
            ${CMAKE_BINARY_DIR}/art/svg
    DEPENDS ${families} ${BRAWLER_ART_SRC}/templates/${template} ${BRAWLER_FAMILY_TOOL} VERBATIM)
  foreach(resource ${members})
    brawler_rasterize(${CMAKE_BINARY_DIR}/art/svg/${resource}.svg ${resource})
  endforeach()
endforeach()

add_custom_target(brawler_art ALL DEPENDS ${BRAWLER_PNGS})
