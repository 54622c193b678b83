# Sound: every clip and song rendered at build time into ${BRAWLER_ASSET_DIR}/Sounds/<name>.wav by
# a small tool of ours (tools/sounds/), where the game's mixer loads them. The browser build makes
# the same tool with Emscripten and runs it under node, writing straight to this file system.
set(BRAWLER_SOUND_TOOL_SOURCES ${CMAKE_SOURCE_DIR}/tools/sounds/RenderSounds.cpp
  ${CMAKE_SOURCE_DIR}/src/content/SoundClips.cpp ${CMAKE_SOURCE_DIR}/src/platform/SoundSynth.cpp
  ${CMAKE_SOURCE_DIR}/src/platform/SynthSong.cpp ${CMAKE_SOURCE_DIR}/src/platform/WavFile.cpp)
add_executable(brawler_render_sounds ${BRAWLER_SOUND_TOOL_SOURCES})
target_include_directories(brawler_render_sounds PRIVATE ${CMAKE_SOURCE_DIR}/src)
set(BRAWLER_SOUNDS_STAMP ${BRAWLER_ASSET_DIR}/Sounds/.rendered)
if(EMSCRIPTEN)
  find_program(NODE node REQUIRED)
  # One file: the node of the distribution would fetch a separate .wasm as a URL.
  target_link_options(brawler_render_sounds PRIVATE -sNODERAWFS=1 -sENVIRONMENT=node -sSINGLE_FILE=1)
  set(run_tool ${NODE} $<TARGET_FILE:brawler_render_sounds>)
else()
  set(run_tool $<TARGET_FILE:brawler_render_sounds>)
endif()
add_custom_command(OUTPUT ${BRAWLER_SOUNDS_STAMP}
  COMMAND ${run_tool} ${BRAWLER_ASSET_DIR}
  DEPENDS brawler_render_sounds VERBATIM)
add_custom_target(brawler_sounds ALL DEPENDS ${BRAWLER_SOUNDS_STAMP})
