# SPDX-License-Identifier: GPL-3.0-or-later
# What the game shows and plays, once for both front ends: the desktop's pictures and sounds
# (pictures.cmake, sounds.cmake) and the site's (web/site.cmake) read the same description here
# and keep it in the form each front end wants.
#
# Which pictures, icon sizes and sounds there are comes from the game's tables, through
# asset_lists, one of the build's tools (tools/): the tools are built with this machine's compiler
# as the build is configured, the browser's cross build included, and rebuilt by the target
# poterin_asset_tools before anything they write is made. Including this file sets
#   POTERIN_PICTURES                 every picture of the picture table
#   POTERIN_PICTURE_<name>_CHANNELS  rgb or rgba
#   POTERIN_PICTURE_<name>_WORDS     ON for a face with words, which comes in every language
#   POTERIN_DESKTOP_ICON_SIZES, POTERIN_PAGE_ICON_SIZES, POTERIN_APP_ICON_<size>_SVG
#   POTERIN_SOUNDS                   every sound a cue answers with
# and gives poterin_picture_svg(), poterin_sound_wav() and poterin_asset_tool(). Which languages
# the faces are written in is POTERIN_LANGUAGES, each with its compiled translation in
# POTERIN_QM_<language> (the desktop's translations.cmake sets both).
include_guard(GLOBAL)

set(POTERIN_ASSETS ${CMAKE_CURRENT_LIST_DIR})
set(asset_tools ${CMAKE_BINARY_DIR}/asset-tools)
set(asset_out ${CMAKE_BINARY_DIR}/asset-sources)
set(POTERIN_PICTURE_PIXELS OFF)
if(NOT EMSCRIPTEN)
    set(POTERIN_PICTURE_PIXELS ON)
endif()

# Whatever the game itself is compiled with, the tools are this machine's programs: the
# environment's compilers would be the cross build's.
set(asset_tools_configure ${CMAKE_COMMAND} -E env --unset=CC --unset=CXX
    ${CMAKE_COMMAND} -S ${POTERIN_ASSETS}/tools -B ${asset_tools} -G ${CMAKE_GENERATOR}
    -DCMAKE_BUILD_TYPE=Release -DPOTERIN_PICTURE_PIXELS=${POTERIN_PICTURE_PIXELS})
foreach(step configure build)
    if(step STREQUAL "configure")
        set(command ${asset_tools_configure})
    else()
        set(command ${CMAKE_COMMAND} --build ${asset_tools} --parallel 2)
    endif()
    execute_process(COMMAND ${command} RESULT_VARIABLE failed OUTPUT_VARIABLE said
                    ERROR_VARIABLE said)
    if(failed)
        message("${said}")
        if(EMSCRIPTEN)
            poterin_missing("The build's tools (assets/tools) did not ${step}; they need this "
                            "machine's compiler and Qt 6 Core" web "./run web")
        else()
            poterin_missing("The build's tools (assets/tools) did not ${step}; they need the "
                            "compiler and Qt 6" play ./run)
        endif()
    endif()
endforeach()
execute_process(COMMAND ${asset_tools}/bin/asset_lists OUTPUT_FILE ${asset_tools}/lists.cmake
                RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "asset_lists could not read the game's tables")
endif()
include(${asset_tools}/lists.cmake)
# The lists are read again whenever a table they come from changes.
foreach(source form.cpp form.h plate_layout.h cues.h celebration.h)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
                 ${POTERIN_ASSETS}/../game/${source})
endforeach()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${POTERIN_ASSETS}/tools/asset_lists.cpp ${POTERIN_ASSETS}/tools/CMakeLists.txt)

# Between configures, the tools are brought up to date before anything they write is made: a
# changed plate layout draws new plates. A target that makes files with them depends on this one.
set(asset_tool_files)
foreach(tool asset_lists plate_svg face_svg sound_wav)
    list(APPEND asset_tool_files ${asset_tools}/bin/${tool})
endforeach()
if(POTERIN_PICTURE_PIXELS)
    list(APPEND asset_tool_files ${asset_tools}/bin/picture_pixels)
endif()
# The tools' own make runs by itself, outside the jobs of the build that calls it.
add_custom_target(poterin_asset_tools
    COMMAND ${CMAKE_COMMAND} -E env --unset=MAKEFLAGS --unset=MFLAGS
            ${CMAKE_COMMAND} --build ${asset_tools}
    BYPRODUCTS ${asset_tool_files}
    COMMENT "The build's tools in ${asset_tools}" VERBATIM)

# poterin_asset_tool(VAR NAME): VAR is the path of the tool NAME.
function(poterin_asset_tool var name)
    set(${var} ${asset_tools}/bin/${name} PARENT_SCOPE)
endfunction()

# Every drawing in the asset folders is a picture of the table, and every picture without a
# generated source has its drawing: NAME.svg in fruit/, faces/, celebration/ or hints/.
file(GLOB asset_drawings CONFIGURE_DEPENDS ${POTERIN_ASSETS}/fruit/*.svg
     ${POTERIN_ASSETS}/faces/*.svg ${POTERIN_ASSETS}/celebration/*.svg
     ${POTERIN_ASSETS}/hints/*.svg)
foreach(svg ${asset_drawings})
    get_filename_component(name ${svg} NAME_WE)
    if(NOT name IN_LIST POTERIN_PICTURES)
        message(FATAL_ERROR "${svg} is no picture of the picture table (game/form.cpp)")
    endif()
    if(DEFINED asset_drawing_${name})
        message(FATAL_ERROR "Two drawings of the picture ${name}: ${asset_drawing_${name}}, ${svg}")
    endif()
    set(asset_drawing_${name} ${svg})
endforeach()
foreach(name ${POTERIN_PICTURES})
    set(generated OFF)
    if(DEFINED POTERIN_PICTURE_${name}_DIVISOR OR POTERIN_PICTURE_${name}_WORDS)
        set(generated ON)
    endif()
    if(NOT generated AND NOT DEFINED asset_drawing_${name})
        message(FATAL_ERROR "The picture ${name} of the picture table has no drawing "
                            "${name}.svg in assets/fruit, faces, celebration or hints")
    endif()
endforeach()

# poterin_picture_svg(VAR NAME [LANGUAGE]): VAR is the vector source of the picture NAME, drawn in
# LANGUAGE if it carries words (Japanese if none is given). The plates are drawn by plate_svg from
# the layout table, a face with words by face_svg from one template; the commands that write them
# belong to the directory that calls this, whose targets must depend on poterin_asset_tools.
function(poterin_picture_svg var name)
    set(language ja)
    if(ARGC GREATER 2)
        set(language ${ARGV2})
    endif()
    if(DEFINED POTERIN_PICTURE_${name}_DIVISOR)
        set(svg ${asset_out}/plates/${name}.svg)
        add_custom_command(OUTPUT ${svg}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${asset_out}/plates
            COMMAND sh -c "\"$0\" $1 > \"$2\"" ${asset_tools}/bin/plate_svg
                    ${POTERIN_PICTURE_${name}_DIVISOR} ${svg}
            DEPENDS ${asset_tools}/bin/plate_svg poterin_asset_tools VERBATIM)
    elseif(POTERIN_PICTURE_${name}_WORDS)
        set(svg ${asset_out}/faces/${language}/${name}.svg)
        set(qm "")
        if(NOT language STREQUAL "ja")
            set(qm ${POTERIN_QM_${language}})
            if(NOT qm)
                message(FATAL_ERROR "No compiled translation for ${language}: "
                                    "POTERIN_QM_${language}")
            endif()
        endif()
        set(template ${POTERIN_ASSETS}/faces/equation.svg.in)
        add_custom_command(OUTPUT ${svg}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${asset_out}/faces/${language}
            COMMAND ${asset_tools}/bin/face_svg ${template} ${name} ${svg} ${qm}
            DEPENDS ${asset_tools}/bin/face_svg ${template} ${qm} poterin_asset_tools VERBATIM)
    else()
        set(svg ${asset_drawing_${name}})
    endif()
    set(${var} ${svg} PARENT_SCOPE)
endfunction()

foreach(size ${POTERIN_DESKTOP_ICON_SIZES} ${POTERIN_PAGE_ICON_SIZES})
    set(POTERIN_APP_ICON_${size}_SVG ${POTERIN_ASSETS}/icon/${POTERIN_APP_ICON_${size}_DRAWING}.svg)
    if(NOT EXISTS ${POTERIN_APP_ICON_${size}_SVG})
        message(FATAL_ERROR "The icon's table (game/form.cpp) draws size ${size} from "
                            "${POTERIN_APP_ICON_${size}_SVG}, which is not there")
    endif()
endforeach()

# Every recipe in sounds/ answers a cue (game/cues.h) and every sound of a cue has its recipe.
file(GLOB asset_recipes CONFIGURE_DEPENDS ${POTERIN_ASSETS}/sounds/*.sound)
foreach(recipe ${asset_recipes})
    get_filename_component(name ${recipe} NAME_WE)
    if(NOT name IN_LIST POTERIN_SOUNDS)
        message(FATAL_ERROR "${recipe} answers no cue: game/cues.h names no sound ${name}")
    endif()
endforeach()
foreach(name ${POTERIN_SOUNDS})
    if(NOT EXISTS ${POTERIN_ASSETS}/sounds/${name}.sound)
        message(FATAL_ERROR "game/cues.h answers a cue with ${name}, which has no recipe "
                            "assets/sounds/${name}.sound")
    endif()
endforeach()

# poterin_sound_wav(VAR NAME DIR): VAR is DIR/NAME.wav, which sound_wav renders from its recipe;
# the command belongs to the directory that calls this.
function(poterin_sound_wav var name dir)
    set(recipe ${POTERIN_ASSETS}/sounds/${name}.sound)
    add_custom_command(OUTPUT ${dir}/${name}.wav
        COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
        COMMAND ${asset_tools}/bin/sound_wav ${recipe} ${dir}/${name}.wav
        DEPENDS ${recipe} ${asset_tools}/bin/sound_wav poterin_asset_tools VERBATIM)
    set(${var} ${dir}/${name}.wav PARENT_SCOPE)
endfunction()
