# Prints the include graph between the folders of a source tree, headers and sources alike, and
# fails on any edge that points up the written order, on any folder the order does not name, and
# on game code that includes an outside library's header.
#   cmake -DROOT=<folder holding the layer folders> -P CheckLayers.cmake
# The order, lowest first. A folder may include its own files and those of any folder before it;
# a lower folder tells a higher one something through an event or an interface it owns.
set(LAYERS
  platform platform/sdl platform/web
  audio core effects battle hud fighters enemies bosses cutscenes crafting safe home
  content
  app/autoplay app app/web)
# The folders whose code is the game's own (from audio to content): no outside library there.
set(GAME_FIRST audio)
set(GAME_LAST content)

if(NOT ROOT)
  message(FATAL_ERROR "ROOT is not set")
endif()
get_filename_component(ROOT ${ROOT} ABSOLUTE)
list(FIND LAYERS ${GAME_FIRST} game_first)
list(FIND LAYERS ${GAME_LAST} game_last)

set(outside "SDL|SDL_[a-z]+|curl/[a-z]+|png|zlib")
file(GLOB_RECURSE sources RELATIVE ${ROOT} ${ROOT}/*.h ${ROOT}/*.cpp)
list(SORT sources)
set(faults 0)
set(pairs "")
foreach(source ${sources})
  get_filename_component(own ${source} DIRECTORY)
  list(FIND LAYERS "${own}" own_rank)
  if(own_rank EQUAL -1)
    message(SEND_ERROR "${source}: its folder '${own}' is not in the written order")
    math(EXPR faults "${faults} + 1")
    continue()
  endif()
  file(STRINGS ${ROOT}/${source} lines REGEX "^[ \t]*#[ \t]*include")
  foreach(line ${lines})
    if(line MATCHES "include[ \t]*\"([^\"]+)/[^/\"]+\"")
      set(used ${CMAKE_MATCH_1})
      if(used STREQUAL own)
        continue()
      endif()
      string(REPLACE "/" "." key "${own}>${used}")
      if(NOT DEFINED count_${key})
        set(count_${key} 0)
        list(APPEND pairs "${own}>${used}")
      endif()
      math(EXPR count_${key} "${count_${key}} + 1")
      list(FIND LAYERS "${used}" used_rank)
      if(used_rank EQUAL -1 OR used_rank GREATER own_rank)
        message(SEND_ERROR "${source}: includes from a folder above its own: ${line}")
        math(EXPR faults "${faults} + 1")
      endif()
    elseif(line MATCHES "include[ \t]*<(${outside})\\.h>" AND NOT own_rank LESS game_first
           AND NOT own_rank GREATER game_last)
      message(SEND_ERROR "${source}: game code includes an outside library: ${line}")
      math(EXPR faults "${faults} + 1")
    endif()
  endforeach()
endforeach()

# The graph, one edge a line with its number of include lines, then its two-way pairs and its
# edges against the order.
list(SORT pairs)
set(two_way 0)
set(upward 0)
foreach(pair ${pairs})
  string(REPLACE ">" ";" ends "${pair}")
  list(GET ends 0 from)
  list(GET ends 1 to)
  string(REPLACE "/" "." key "${pair}")
  string(REPLACE "/" "." back "${to}>${from}")
  list(FIND LAYERS "${from}" from_rank)
  list(FIND LAYERS "${to}" to_rank)
  set(note "")
  if(to_rank EQUAL -1 OR to_rank GREATER from_rank)
    set(note "  UPWARD")
    math(EXPR upward "${upward} + 1")
  endif()
  if(DEFINED count_${back} AND from STRLESS to)
    math(EXPR two_way "${two_way} + 1")
  endif()
  message(STATUS "${from} -> ${to} (${count_${key}})${note}")
endforeach()
list(LENGTH sources count)
message(STATUS "${two_way} two-way pairs, ${upward} upward edges")
message(STATUS "${count} files, ${faults} include faults")
