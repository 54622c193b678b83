# Sound: every clip and song rendered at build time into ${BRAWLER_ASSET_DIR}/Sounds/<name>.wav by
# a small tool of ours (tools/sounds/), where the game's mixer loads them. (The page renders them
# itself as it starts, as downloading them would cost more than the rest of the page.)
set(BRAWLER_SOUND_TOOL_SOURCES ${CMAKE_SOURCE_DIR}/tools/sounds/RenderSounds.cpp
  ${CMAKE_SOURCE_DIR}/src/content/SoundClips.cpp ${CMAKE_SOURCE_DIR}/src/platform/SoundSynth.cpp
  ${CMAKE_SOURCE_DIR}/src/platform/SynthSong.cpp ${CMAKE_SOURCE_DIR}/src/platform/WavFile.cpp)
add_executable(brawler_render_sounds ${BRAWLER_SOUND_TOOL_SOURCES})
target_include_directories(brawler_render_sounds PRIVATE ${CMAKE_SOURCE_DIR}/src)
set(BRAWLER_SOUNDS_STAMP ${BRAWLER_ASSET_DIR}/Sounds/.rendered)
add_custom_command(OUTPUT ${BRAWLER_SOUNDS_STAMP}
  COMMAND brawler_render_sounds ${BRAWLER_ASSET_DIR}
  DEPENDS brawler_render_sounds VERBATIM)
add_custom_target(brawler_sounds ALL DEPENDS ${BRAWLER_SOUNDS_STAMP})
