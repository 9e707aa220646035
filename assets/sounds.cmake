# SPDX-License-Identifier: GPL-3.0-or-later
# The sounds: readable recipes in assets/sounds/ rendered to WAV at build time by sound_wav, then
# compiled into the program as :/sounds/NAME.wav. Included by the window's CMakeLists, whose library
# carries the resources: poterin_add_sounds(TARGET). POTERIN_SOUND_DIR is where the WAVs are
# written, for the tests that listen to them.
set(sound_recipes ${CMAKE_CURRENT_LIST_DIR}/sounds)
set(sound_tests ${CMAKE_CURRENT_LIST_DIR}/tests)
set(POTERIN_SOUND_DIR ${CMAKE_CURRENT_BINARY_DIR}/sounds)

add_executable(sound_wav ${CMAKE_CURRENT_LIST_DIR}/tools/sound_wav.cpp)

set(sound_files)
foreach(sound snap plate answer answer-remainder)
    set(wav ${POTERIN_SOUND_DIR}/${sound}.wav)
    add_custom_command(OUTPUT ${wav}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${POTERIN_SOUND_DIR}
        COMMAND sound_wav ${sound_recipes}/${sound}.sound ${wav}
        DEPENDS ${sound_recipes}/${sound}.sound sound_wav VERBATIM)
    list(APPEND sound_files ${wav})
endforeach()

function(poterin_add_sounds target)
    # WAV compresses poorly and QSoundEffect reads it whole: stored as it is, reading is a copy.
    qt_add_resources(${target} sounds PREFIX /sounds BASE ${POTERIN_SOUND_DIR} FILES ${sound_files}
        OPTIONS -no-compress)
    # The tests listen to the files and check that the target carries them as they were rendered.
    if(BUILD_TESTING)
        set(sounds_target ${target})
        add_subdirectory(${sound_tests} ${CMAKE_CURRENT_BINARY_DIR}/sound-tests)
    endif()
endfunction()
