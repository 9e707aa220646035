# SPDX-License-Identifier: GPL-3.0-or-later
# The sounds: readable recipes in assets/sounds/ rendered to WAV at build time by sound_wav, one
# for each sound a cue answers with (game/cues.h, through assets.cmake), then compiled into the
# program as :/sounds/NAME.wav. Included by the sound module's CMakeLists, whose library carries
# the resources: poterin_add_sounds(TARGET). POTERIN_SOUND_DIR is where the WAVs are written, for
# the tests that listen to them.
include(${CMAKE_CURRENT_LIST_DIR}/assets.cmake)
set(sound_tests ${CMAKE_CURRENT_LIST_DIR}/tests)
set(POTERIN_SOUND_DIR ${CMAKE_CURRENT_BINARY_DIR}/sounds)

set(sound_files)
foreach(sound ${POTERIN_SOUNDS})
    poterin_sound_wav(wav ${sound} ${POTERIN_SOUND_DIR})
    list(APPEND sound_files ${wav})
endforeach()

function(poterin_add_sounds target)
    # WAV compresses poorly and QSoundEffect reads it whole: stored as it is, reading is a copy.
    # The player finds every sound by the cue it answers.
    target_include_directories(${target} PRIVATE ${POTERIN_ASSETS}/../game)
    qt_add_resources(${target} sounds PREFIX /sounds BASE ${POTERIN_SOUND_DIR} FILES ${sound_files}
        OPTIONS -no-compress)
    # The tests listen to the files and check that the target carries them as they were rendered.
    if(BUILD_TESTING)
        set(sounds_target ${target})
        add_subdirectory(${sound_tests} ${CMAKE_CURRENT_BINARY_DIR}/sound-tests)
    endif()
endfunction()
