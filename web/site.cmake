# SPDX-License-Identifier: GPL-3.0-or-later
# The web site: everything a static web server needs to serve the game, assembled in
# ${CMAKE_BINARY_DIR}/site by the target poterin_site. The pictures and sounds come from the same
# sources as the desktop's: the SVGs rendered with rsvg-convert, the plates drawn by plate_svg from
# the game's layout table and the sounds rendered by sound_wav, both tools built here by emscripten
# and run under node. Included by web/CMakeLists.txt: poterin_add_site(MODULE_TARGET).
set(site_dir ${CMAKE_BINARY_DIR}/site)
set(site_sources ${CMAKE_CURRENT_LIST_DIR})
get_filename_component(site_assets ${CMAKE_CURRENT_LIST_DIR}/../assets ABSOLUTE)

find_program(RSVG_CONVERT rsvg-convert)
# Lossless all: WebP for the game's pictures, a quarter smaller than the PNGs optipng squeezes;
# PNG, squeezed, for the icons, which home screens ask for as PNG; FLAC for the sounds, which WAV
# keeps four times as large.
find_program(OPTIPNG optipng)
find_program(SITE_CWEBP cwebp)
find_program(SITE_FLAC flac)
# The tools below are built by emscripten and run by node. Not through the toolchain's emulator
# setting: emscripten 3.1.6 gives node an option that today's node refuses.
find_program(SITE_NODE node)
# Debian's own Python, which has the Debian fontTools and Brotli, whatever else is on the PATH.
find_program(SITE_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH)
if(NOT SITE_PYTHON)
    find_program(SITE_PYTHON python3)
endif()
set(site_font_dir /usr/share/fonts/opentype/ipafont-gothic)
set(site_font_copyright /usr/share/doc/fonts-ipafont-gothic/copyright)
foreach(needed RSVG_CONVERT OPTIPNG SITE_CWEBP SITE_FLAC SITE_NODE SITE_PYTHON site_font_dir site_font_copyright)
    if(NOT EXISTS "${${needed}}")
        message(FATAL_ERROR "The web site needs rsvg-convert, node, python3 with fontTools and the IPA "
                            "Gothic font: ${needed} is missing. On Debian: sudo apt-get install "
                            "librsvg2-bin optipng webp flac python3-fonttools python3-brotli "
                            "fonts-ipafont-gothic")
    endif()
endforeach()

# The build's tools, run under node with the file system of the machine. Each is one file, its
# WebAssembly inlined: node 18 and later have a fetch() that emscripten 3.1.6 would try to load a
# .wasm beside it with, and fetch takes no file path.
add_executable(site_plate_svg ${site_assets}/tools/plate_svg.cpp)
target_link_libraries(site_plate_svg PRIVATE poterin_game)
target_link_options(site_plate_svg PRIVATE -sSINGLE_FILE=1)
add_executable(site_sound_wav ${site_assets}/tools/sound_wav.cpp)
target_link_options(site_sound_wav PRIVATE -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1 -sSINGLE_FILE=1)

set(site_files)

# site_render(NAME SVG DIR [SIZE...]): DIR/NAME.webp and DIR/NAME@2x.webp at the SVG's own size, or
# DIR/NAME-SIZE.png for each SIZE given (the icons).
function(site_render name svg dir)
    set(files)
    set(commands)
    if(ARGC GREATER 3)
        foreach(size ${ARGN})
            set(file ${site_dir}/${dir}/${name}-${size}.png)
            list(APPEND files ${file})
            list(APPEND commands COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} ${svg} -o ${file}
                                 COMMAND ${OPTIPNG} -quiet -o2 ${file})
        endforeach()
    else()
        foreach(scale 1 2)
            set(file ${site_dir}/${dir}/${name}.webp)
            if(scale EQUAL 2)
                set(file ${site_dir}/${dir}/${name}@2x.webp)
            endif()
            list(APPEND files ${file})
            list(APPEND commands COMMAND ${RSVG_CONVERT} -z ${scale} ${svg} -o ${file}.png
                                 COMMAND ${SITE_CWEBP} -quiet -lossless -z 9 ${file}.png -o ${file}
                                 COMMAND ${CMAKE_COMMAND} -E rm ${file}.png)
        endforeach()
    endif()
    add_custom_command(OUTPUT ${files}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${site_dir}/${dir}
        ${commands}
        DEPENDS ${svg} VERBATIM)
    set(site_files ${site_files} ${files} PARENT_SCOPE)
endfunction()

# Every picture drawn as SVG source; the plates from the layout table.
file(GLOB site_svgs CONFIGURE_DEPENDS
     ${site_assets}/fruit/*.svg ${site_assets}/faces/*.svg ${site_assets}/celebration/*.svg)
foreach(svg ${site_svgs})
    get_filename_component(name ${svg} NAME_WE)
    site_render(${name} ${svg} pictures)
endforeach()
foreach(d 9 8 7 6 5 4 3)
    set(svg ${CMAKE_CURRENT_BINARY_DIR}/plates/plate${d}.svg)
    add_custom_command(OUTPUT ${svg}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/plates
        COMMAND sh -c "\"$0\" \"$1\" ${d} > \"$2\"" ${SITE_NODE} $<TARGET_FILE:site_plate_svg>
                ${svg}
        DEPENDS site_plate_svg VERBATIM)
    site_render(plate${d} ${svg} pictures)
endforeach()

# The faces with words, from one template as the desktop's (assets/pictures.cmake): once in
# Japanese, with the words of the picture table, and once in each language with a translation, in
# pictures/LANG/, which pictures/LANG/faces.json lists for the page.
add_executable(site_picture_words ${site_sources}/tools/picture_words.cpp)
target_link_libraries(site_picture_words PRIVATE poterin_game)
target_link_options(site_picture_words PRIVATE -sSINGLE_FILE=1)
get_filename_component(site_translations ${CMAKE_CURRENT_LIST_DIR}/../translations ABSOLUTE)
include(${site_translations}/languages.cmake)
set(site_languages ${POTERIN_LANGUAGES})
foreach(language ${site_languages})
    set(site_ts_${language} ${site_translations}/poterin_${language}.ts)
endforeach()
set(site_faces equation-shown equation-hidden)
foreach(face ${site_faces})
    set(words ${CMAKE_CURRENT_BINARY_DIR}/faces/${face}.txt)
    add_custom_command(OUTPUT ${words}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/faces
        COMMAND sh -c "\"$0\" \"$1\" ${face} > \"$2\"" ${SITE_NODE}
                $<TARGET_FILE:site_picture_words> ${words}
        DEPENDS site_picture_words VERBATIM)
    foreach(language ${POTERIN_SOURCE_LANGUAGE} ${site_languages})
        if(language STREQUAL POTERIN_SOURCE_LANGUAGE)
            set(dir pictures)
            set(ts "")
        else()
            set(dir pictures/${language})
            set(ts ${site_ts_${language}})
        endif()
        set(svg ${CMAKE_CURRENT_BINARY_DIR}/faces/${language}/${face}.svg)
        add_custom_command(OUTPUT ${svg}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/faces/${language}
            COMMAND ${SITE_PYTHON} ${site_sources}/tools/face_svg.py
                    ${site_assets}/faces/equation.svg.in ${words} ${svg} ${ts}
            DEPENDS ${site_sources}/tools/face_svg.py ${site_sources}/tools/translations_json.py
                    ${site_assets}/faces/equation.svg.in ${words} ${ts} VERBATIM)
        site_render(${face} ${svg} ${dir})
    endforeach()
endforeach()
list(TRANSFORM site_faces PREPEND "\"" OUTPUT_VARIABLE site_face_list)
list(TRANSFORM site_face_list APPEND "\"")
list(JOIN site_face_list ", " site_face_list)
foreach(language ${site_languages})
    file(CONFIGURE OUTPUT ${site_dir}/pictures/${language}/faces.json CONTENT "[${site_face_list}]\n")
endforeach()

# The tab's icon: the simpler drawing reads at 32 pixels, the full tart at the larger sizes.
site_render(tart ${site_assets}/icon/tart-small.svg icons 32)
site_render(tart ${site_assets}/icon/tart.svg icons 64 180)

# The sounds, and the list of them the page decodes ahead.
file(GLOB site_recipes CONFIGURE_DEPENDS ${site_assets}/sounds/*.sound)
set(site_sound_names)
foreach(recipe ${site_recipes})
    get_filename_component(name ${recipe} NAME_WE)
    set(wav ${CMAKE_CURRENT_BINARY_DIR}/sounds/${name}.wav)
    set(flac ${site_dir}/sounds/${name}.flac)
    add_custom_command(OUTPUT ${flac}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${site_dir}/sounds ${CMAKE_CURRENT_BINARY_DIR}/sounds
        COMMAND ${SITE_NODE} $<TARGET_FILE:site_sound_wav> ${recipe} ${wav}
        COMMAND ${SITE_FLAC} --silent --best --force -o ${flac} ${wav}
        DEPENDS ${recipe} site_sound_wav VERBATIM)
    list(APPEND site_files ${flac})
    list(APPEND site_sound_names "\"${name}\"")
endforeach()
list(JOIN site_sound_names ", " site_sound_list)
file(CONFIGURE OUTPUT ${site_dir}/sounds/sounds.json CONTENT "[${site_sound_list}]\n")

# The font: IPA Gothic and IPA PGothic cut down to the glyphs the game shows, renamed as their
# licence asks, with the licence text and how to put the originals back beside them.
set(site_shown ${site_sources}/fonts/shown.txt)
foreach(font "gothic;ipag.ttf;Poterin Gothic" "pgothic;ipagp.ttf;Poterin PGothic")
    list(GET font 0 name)
    list(GET font 1 source)
    list(GET font 2 family)
    set(woff ${site_dir}/fonts/poterin-${name}.woff2)
    add_custom_command(OUTPUT ${woff}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${site_dir}/fonts
        COMMAND ${SITE_PYTHON} ${site_sources}/tools/font_subset.py ${site_font_dir}/${source}
                ${site_shown} ${family} ${woff}
        DEPENDS ${site_sources}/tools/font_subset.py ${site_shown} VERBATIM)
    list(APPEND site_files ${woff})
endforeach()
add_custom_command(OUTPUT ${site_dir}/fonts/LICENSE.txt
    COMMAND ${CMAKE_COMMAND} -E make_directory ${site_dir}/fonts
    COMMAND ${SITE_PYTHON} ${site_sources}/tools/font_licence.py ${site_font_copyright} IPA-1
            ${site_dir}/fonts/LICENSE.txt
    DEPENDS ${site_sources}/tools/font_licence.py VERBATIM)
list(APPEND site_files ${site_dir}/fonts/LICENSE.txt)

# The languages the page speaks, the one the game is written in first, and the words of every
# language with a translation, from the same .ts files as the desktop's, as JSON the page looks
# its captions up in.
set(site_spoken ${POTERIN_SOURCE_LANGUAGE} ${site_languages})
list(TRANSFORM site_spoken PREPEND "\"")
list(TRANSFORM site_spoken APPEND "\"")
list(JOIN site_spoken ", " site_spoken)
file(CONFIGURE OUTPUT ${site_dir}/translations/languages.json CONTENT "[${site_spoken}]\n")
foreach(language ${site_languages})
    set(ts ${site_ts_${language}})
    set(json ${site_dir}/translations/${language}.json)
    add_custom_command(OUTPUT ${json}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${site_dir}/translations
        COMMAND ${SITE_PYTHON} ${site_sources}/tools/translations_json.py ${ts} ${json}
        DEPENDS ${site_sources}/tools/translations_json.py ${ts} VERBATIM)
    list(APPEND site_files ${json})
endforeach()

# The page's scripts, copied as they are: plain ES modules need no bundling. The page itself is
# written once the module is built (poterin_add_site).
file(GLOB site_scripts CONFIGURE_DEPENDS ${site_sources}/js/*.js)
foreach(file style.css fonts/README.txt fonts/shown.txt ${site_scripts})
    get_filename_component(file ${file} ABSOLUTE BASE_DIR ${site_sources})
    file(RELATIVE_PATH relative ${site_sources} ${file})
    add_custom_command(OUTPUT ${site_dir}/${relative}
        COMMAND ${CMAKE_COMMAND} -E copy ${file} ${site_dir}/${relative}
        DEPENDS ${file} VERBATIM)
    list(APPEND site_files ${site_dir}/${relative})
endforeach()

# The manifest, the icons it names and the service worker (offline.cmake).
include(${CMAKE_CURRENT_LIST_DIR}/offline.cmake)

# poterin_add_site(MODULE_TARGET): the site, with the module MODULE_TARGET builds (its .mjs and
# the .wasm beside it) at its root.
function(poterin_add_site module)
    # The page, naming for preloading every script and every picture its start screen shows.
    set(scripts)
    foreach(script ${site_scripts})
        file(RELATIVE_PATH script ${site_sources} ${script})
        list(APPEND scripts ${script})
    endforeach()
    list(JOIN site_faces "," worded)
    add_custom_command(OUTPUT ${site_dir}/index.html
        COMMAND ${SITE_NODE} ${site_sources}/tools/page_preloads.mjs ${site_sources}/index.html
                ${site_dir}/index.html $<TARGET_FILE:${module}> ${worded} ${scripts}
        DEPENDS ${site_sources}/index.html ${site_sources}/tools/page_preloads.mjs
                ${site_sources}/js/actuator.js ${module}
        VERBATIM)
    add_custom_target(poterin_site ALL
        COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:${module}>
                $<TARGET_FILE_DIR:${module}>/$<TARGET_FILE_BASE_NAME:${module}>.wasm ${site_dir}/
        ${site_worker_command}
        DEPENDS ${site_files} ${site_dir}/index.html ${module}
        COMMENT "The web site in ${site_dir}" VERBATIM)
endfunction()
