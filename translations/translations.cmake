# SPDX-License-Identifier: GPL-3.0-or-later
# The translations: one Qt Linguist file per language beside Japanese, the language the game is
# written in (languages.cmake). lrelease compiles each at build time and the program carries it as
# :/i18n/poterin_LANG.qm; `cmake --build build --target update-translations` runs lupdate over the
# sources to bring the files in step with them. Included by the window's CMakeLists:
# poterin_add_translations(TARGET).
include(${CMAKE_CURRENT_LIST_DIR}/languages.cmake)
set(translations ${CMAKE_CURRENT_LIST_DIR})

# Debian's qt6-l10n-tools puts them beside Qt's other tools, off the PATH.
find_program(LRELEASE NAMES lrelease lrelease-qt6 HINTS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}
             PATHS /usr/lib/qt6/bin)
find_program(LUPDATE NAMES lupdate lupdate-qt6 HINTS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}
             PATHS /usr/lib/qt6/bin)
if(NOT LRELEASE OR NOT LUPDATE)
    poterin_missing("The translations are built with Qt's lrelease and lupdate" build ./run)
endif()

# What lupdate reads, and how: the rules mark their text with GAME_TEXT and GAME_TEXT_IN
# (game/text.h), which it takes as QT_TR_NOOP and QT_TRANSLATE_NOOP; the window's own text is in
# tr() and QCoreApplication::translate(). The tests in these folders mark nothing.
set(POTERIN_LUPDATE_SOURCES ${PROJECT_SOURCE_DIR}/game ${PROJECT_SOURCE_DIR}/window
    ${PROJECT_SOURCE_DIR}/main.cpp)
set(POTERIN_LUPDATE_OPTIONS
    -tr-function-alias QT_TR_NOOP+=GAME_TEXT,QT_TRANSLATE_NOOP+=GAME_TEXT_IN
    -source-language ${POTERIN_SOURCE_LANGUAGE} -locations relative -no-obsolete -extensions cpp,h)

set(qm_dir ${CMAKE_CURRENT_BINARY_DIR}/i18n)
set(qm_files)
set(ts_files)
foreach(language ${POTERIN_LANGUAGES})
    set(ts ${translations}/poterin_${language}.ts)
    set(qm ${qm_dir}/poterin_${language}.qm)
    add_custom_command(OUTPUT ${qm}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${qm_dir}
        COMMAND ${LRELEASE} -silent ${ts} -qm ${qm}
        DEPENDS ${ts} VERBATIM)
    list(APPEND qm_files ${qm})
    list(APPEND ts_files ${ts})
    # The pictures with words are rendered from it too (pictures.cmake).
    set(POTERIN_QM_${language} ${qm})
endforeach()

add_custom_target(update-translations
    COMMAND ${LUPDATE} ${POTERIN_LUPDATE_OPTIONS} ${POTERIN_LUPDATE_SOURCES} -ts ${ts_files}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} VERBATIM)

function(poterin_add_translations target)
    qt_add_resources(${target} translations PREFIX /i18n BASE ${qm_dir} FILES ${qm_files})
    target_compile_definitions(${target} PRIVATE
        POTERIN_SOURCE_LANGUAGE="${POTERIN_SOURCE_LANGUAGE}")
endfunction()

if(BUILD_TESTING)
    add_test(NAME Translations.EveryTextTheSourcesWriteIsTranslated
        COMMAND ${CMAKE_COMMAND} -DLUPDATE=${LUPDATE} -DLRELEASE=${LRELEASE}
            -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
            -DWORK_DIR=${CMAKE_CURRENT_BINARY_DIR}/translations-check
            "-DTS_FILES=${ts_files}" "-DLUPDATE_OPTIONS=${POTERIN_LUPDATE_OPTIONS}"
            "-DLUPDATE_SOURCES=${POTERIN_LUPDATE_SOURCES}" -P ${translations}/check_translations.cmake)
    set_tests_properties(Translations.EveryTextTheSourcesWriteIsTranslated PROPERTIES
        LABELS translations)
endif()
