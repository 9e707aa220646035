# SPDX-License-Identifier: GPL-3.0-or-later
# The web site: everything a static web server needs to serve the game, assembled in
# ${CMAKE_BINARY_DIR}/site by the target poterin_site. The pictures, icons and sounds are the
# desktop's, from the one description of them in assets/assets.cmake: the same sources, drawn and
# rendered by the same tools, built for this machine even though the game is built for the
# browser. Included by web/CMakeLists.txt: poterin_add_site(MODULE_TARGET).
set(site_dir ${CMAKE_BINARY_DIR}/site)
set(site_sources ${CMAKE_CURRENT_LIST_DIR})
get_filename_component(site_assets ${CMAKE_CURRENT_LIST_DIR}/../assets ABSOLUTE)

find_program(RSVG_CONVERT rsvg-convert)
# Lossless all: WebP for the game's pictures, a quarter smaller than the PNGs optipng squeezes,
# and for the start screen's sheet of them, which Debian's Python Imaging Library puts together;
# PNG, squeezed, for the icons, which home screens ask for as PNG; FLAC for the sounds, which WAV
# keeps four times as large.
find_program(OPTIPNG optipng)
find_program(SITE_CWEBP cwebp)
find_program(SITE_FLAC flac)
# node writes the page's preloads and bundles its scripts. Not through the toolchain's emulator
# setting: emscripten 3.1.6 gives node an option that today's node refuses.
find_program(SITE_NODE node)
# npm fetches the page's one library, the QR code's maker, and the bundler, esbuild, as
# package-lock.json pins them.
find_program(SITE_NPM npm)
# Debian's own Python, which has the Debian fontTools and Brotli, whatever else is on the PATH.
find_program(SITE_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH)
if(NOT SITE_PYTHON)
    find_program(SITE_PYTHON python3)
endif()
set(site_font_dir /usr/share/fonts/opentype/ipafont-gothic)
set(site_font_copyright /usr/share/doc/fonts-ipafont-gothic/copyright)
set(site_cjk_fonts /usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc)
set(site_cjk_copyright /usr/share/doc/fonts-noto-cjk/copyright)
foreach(needed RSVG_CONVERT OPTIPNG SITE_CWEBP SITE_FLAC SITE_NODE SITE_NPM SITE_PYTHON site_font_dir site_font_copyright site_cjk_fonts site_cjk_copyright)
    if(NOT EXISTS "${${needed}}")
        message(FATAL_ERROR "The web site needs rsvg-convert, node and npm, python3 with fontTools "
                            "and PIL and the IPA Gothic and Noto CJK fonts: ${needed} is missing. On "
                            "Debian: sudo apt-get install librsvg2-bin optipng webp flac nodejs npm "
                            "python3-fonttools python3-brotli python3-pil fonts-ipafont-gothic "
                            "fonts-noto-cjk")
    endif()
endforeach()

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
        DEPENDS ${svg} poterin_asset_tools VERBATIM)
    set(site_files ${site_files} ${files} PARENT_SCOPE)
endfunction()

# The languages the faces with words are written in besides Japanese, each compiled from its .ts
# file for face_svg, which looks the words up as the desktop's window does.
get_filename_component(site_translations ${CMAKE_CURRENT_LIST_DIR}/../translations ABSOLUTE)
find_program(SITE_LRELEASE NAMES lrelease lrelease-qt6 PATHS /usr/lib/qt6/bin)
if(NOT SITE_LRELEASE)
    poterin_missing("The site's faces with words are translated with Qt's lrelease" build
                    "./run web")
endif()
include(${site_translations}/languages.cmake)
foreach(language ${POTERIN_LANGUAGES})
    set(ts ${site_translations}/poterin_${language}.ts)
    set(site_ts_${language} ${ts})
    set(POTERIN_QM_${language} ${CMAKE_CURRENT_BINARY_DIR}/i18n/poterin_${language}.qm)
    add_custom_command(OUTPUT ${POTERIN_QM_${language}}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/i18n
        COMMAND ${SITE_LRELEASE} -silent ${ts} -qm ${POTERIN_QM_${language}}
        DEPENDS ${ts} VERBATIM)
endforeach()
set(site_languages ${POTERIN_LANGUAGES})

include(${site_assets}/assets.cmake)

# Every picture of the picture table; a face with words once in Japanese and once in each language
# with a translation, in pictures/LANG/, which pictures/LANG/faces.json lists for the page.
set(site_faces)
set(site_pictures)
foreach(name ${POTERIN_PICTURES})
    poterin_picture_svg(svg ${name})
    site_render(${name} ${svg} pictures)
    list(APPEND site_pictures ${site_dir}/pictures/${name}.webp ${site_dir}/pictures/${name}@2x.webp)
    if(POTERIN_PICTURE_${name}_WORDS)
        list(APPEND site_faces ${name})
        foreach(language ${site_languages})
            poterin_picture_svg(svg ${name} ${language})
            site_render(${name} ${svg} pictures/${language})
        endforeach()
    endif()
endforeach()
list(TRANSFORM site_faces PREPEND "\"" OUTPUT_VARIABLE site_face_list)
list(TRANSFORM site_face_list APPEND "\"")
list(JOIN site_face_list ", " site_face_list)
foreach(language ${site_languages})
    file(CONFIGURE OUTPUT ${site_dir}/pictures/${language}/faces.json
         CONTENT "[${site_face_list}]\n")
endforeach()

# The icon at every size the page asks for: its tab, a home screen and an installed app. The page
# and the manifest name them, and name no other.
foreach(size ${POTERIN_PAGE_ICON_SIZES})
    site_render(tart ${POTERIN_APP_ICON_${size}_SVG} icons ${size})
endforeach()
set(site_named_icons)
foreach(naming index.html manifest.webmanifest)
    file(STRINGS ${site_sources}/${naming} lines REGEX "icons/tart-[0-9]+\\.png")
    string(REGEX MATCHALL "icons/tart-[0-9]+\\.png" named "${lines}")
    list(APPEND site_named_icons ${named})
endforeach()
string(REGEX REPLACE "icons/tart-([0-9]+)\\.png" "\\1" site_named_icons "${site_named_icons}")
set(site_icon_sizes ${POTERIN_PAGE_ICON_SIZES})
foreach(sizes site_named_icons site_icon_sizes)
    list(SORT ${sizes} COMPARE NATURAL)
    list(REMOVE_DUPLICATES ${sizes})
endforeach()
if(NOT site_named_icons STREQUAL site_icon_sizes)
    message(FATAL_ERROR "The page and the manifest name the icon at the sizes ${site_named_icons}, "
                        "the icon's table (game/form.cpp) gives the page "
                        "${POTERIN_PAGE_ICON_SIZES}")
endif()

# The sounds, and the list of them the page decodes ahead.
set(site_sound_names)
foreach(name ${POTERIN_SOUNDS})
    poterin_sound_wav(wav ${name} ${CMAKE_CURRENT_BINARY_DIR}/sounds)
    set(flac ${site_dir}/sounds/${name}.flac)
    add_custom_command(OUTPUT ${flac}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${site_dir}/sounds
        COMMAND ${SITE_FLAC} --silent --best --force -o ${flac} ${wav}
        DEPENDS ${wav} VERBATIM)
    list(APPEND site_files ${flac})
    list(APPEND site_sound_names "\"${name}\"")
endforeach()
list(JOIN site_sound_names ", " site_sound_list)
file(CONFIGURE OUTPUT ${site_dir}/sounds/sounds.json CONTENT "[${site_sound_list}]\n")

# The font: IPA Gothic and IPA PGothic cut down to the glyphs the game shows, renamed as their
# licence asks, with the licence text and how to put the originals back beside them.
set(site_shown ${site_sources}/fonts/shown.txt)
# The languages drawn in faces of their own (game/answer_row.cpp, languageFace): each with the
# index of its face in Noto Sans CJK's collection, the subset's name and its file's.
set(site_own_faces "zh-Hans,2,Poterin Sans SC,sans-sc" "ko,1,Poterin Sans KR,sans-kr")
# The letters of every other translation come with the Japanese faces: "é", "ß", "ñ".
set(site_shown_latin ${site_shown})
set(site_latin_ts)
foreach(language ${site_languages})
    if(NOT "${site_own_faces}" MATCHES "(^|;)${language},")
        string(APPEND site_shown_latin ",${site_ts_${language}}")
        list(APPEND site_latin_ts ${site_ts_${language}})
    endif()
endforeach()
set(site_shipped_fonts)
foreach(font "gothic;ipag.ttf;Poterin Gothic" "pgothic;ipagp.ttf;Poterin PGothic")
    list(GET font 0 name)
    list(GET font 1 source)
    list(GET font 2 family)
    set(woff ${site_dir}/fonts/poterin-${name}.woff2)
    add_custom_command(OUTPUT ${woff}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${site_dir}/fonts
        COMMAND ${SITE_PYTHON} ${site_sources}/tools/font_subset.py ${site_font_dir}/${source}
                ${site_shown_latin} ${family} ${woff}
        DEPENDS ${site_sources}/tools/font_subset.py ${site_shown} ${site_latin_ts} VERBATIM)
    list(APPEND site_files ${woff})
    list(APPEND site_shipped_fonts ${woff})
endforeach()
add_custom_command(OUTPUT ${site_dir}/fonts/LICENSE.txt
    COMMAND ${CMAKE_COMMAND} -E make_directory ${site_dir}/fonts
    COMMAND ${SITE_PYTHON} ${site_sources}/tools/font_licence.py ${site_font_copyright} IPA-1
            ${site_dir}/fonts/LICENSE.txt
    DEPENDS ${site_sources}/tools/font_licence.py VERBATIM)
list(APPEND site_files ${site_dir}/fonts/LICENSE.txt)
# Chinese and Korean: the faces of Noto Sans CJK for their letters' forms, taken from Debian's
# collection by their index in it (SC 2, KR 1), cut down to the letters of the language's
# translation (the digits and signs come from the Japanese faces), renamed as well, under the SIL
# Open Font License, whose text is beside them.
foreach(font ${site_own_faces})
    string(REPLACE "," ";" font "${font}")
    list(GET font 0 language)
    list(GET font 1 index)
    list(GET font 2 family)
    list(GET font 3 name)
    set(woff ${site_dir}/fonts/poterin-${name}.woff2)
    set(ts ${site_translations}/poterin_${language}.ts)
    add_custom_command(OUTPUT ${woff}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${site_dir}/fonts
        COMMAND ${SITE_PYTHON} ${site_sources}/tools/font_subset.py ${site_cjk_fonts}\#${index}
                ${ts} ${family} ${woff}
        DEPENDS ${site_sources}/tools/font_subset.py ${ts} VERBATIM)
    list(APPEND site_files ${woff})
    list(APPEND site_shipped_fonts ${woff})
endforeach()
# Each letter's width in those faces, for the start screen the build draws into the page.
set(site_font_advances ${CMAKE_CURRENT_BINARY_DIR}/font_advances.json)
add_custom_command(OUTPUT ${site_font_advances}
    COMMAND ${SITE_PYTHON} ${site_sources}/tools/font_advances.py ${site_font_advances}
            ${site_shipped_fonts}
    DEPENDS ${site_sources}/tools/font_advances.py ${site_shipped_fonts} VERBATIM)
add_custom_command(OUTPUT ${site_dir}/fonts/LICENSE-OFL.txt
    COMMAND ${CMAKE_COMMAND} -E make_directory ${site_dir}/fonts
    COMMAND ${SITE_PYTHON} ${site_sources}/tools/font_licence.py ${site_cjk_copyright} SIL-1.1
            ${site_dir}/fonts/LICENSE-OFL.txt
    DEPENDS ${site_sources}/tools/font_licence.py VERBATIM)
list(APPEND site_files ${site_dir}/fonts/LICENSE-OFL.txt)

# The languages the page speaks, the one the game is written in first, and the words of every
# language with a translation, from the same .ts files as the desktop's, as JSON the page looks
# its captions up in.
set(site_spoken ${POTERIN_SOURCE_LANGUAGE} ${site_languages})
list(TRANSFORM site_spoken PREPEND "\"")
list(TRANSFORM site_spoken APPEND "\"")
list(JOIN site_spoken ", " site_spoken)
file(CONFIGURE OUTPUT ${site_dir}/translations/languages.json CONTENT "[${site_spoken}]\n")
set(site_translation_files)
foreach(language ${site_languages})
    set(ts ${site_ts_${language}})
    set(json ${site_dir}/translations/${language}.json)
    add_custom_command(OUTPUT ${json}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${site_dir}/translations
        COMMAND ${SITE_PYTHON} ${site_sources}/tools/translations_json.py ${ts} ${json}
        DEPENDS ${site_sources}/tools/translations_json.py ${ts} VERBATIM)
    list(APPEND site_files ${json})
    list(APPEND site_translation_files ${json})
endforeach()

# The files copied as they are. The page itself is written once the module is built
# (poterin_add_site); its scripts are bundled into one below.
foreach(file fonts/README.txt fonts/shown.txt)
    get_filename_component(file ${file} ABSOLUTE BASE_DIR ${site_sources})
    file(RELATIVE_PATH relative ${site_sources} ${file})
    add_custom_command(OUTPUT ${site_dir}/${relative}
        COMMAND ${CMAKE_COMMAND} -E copy ${file} ${site_dir}/${relative}
        DEPENDS ${file} VERBATIM)
    list(APPEND site_files ${site_dir}/${relative})
endforeach()

# The npm packages of the site's build, as package-lock.json pins them, without the tests'
# packages, in a folder of the build's own: the QR code's maker for the grown-up's class link, and
# esbuild, which bundles the page's scripts.
set(site_npm ${CMAKE_CURRENT_BINARY_DIR}/npm)
set(site_npm_installed ${site_npm}/node_modules/.package-lock.json)
add_custom_command(OUTPUT ${site_npm_installed}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${site_npm}
    COMMAND ${CMAKE_COMMAND} -E copy ${site_sources}/package.json ${site_sources}/package-lock.json
            ${site_npm}/
    COMMAND ${SITE_NPM} ci --omit=dev --ignore-scripts --no-audit --no-fund --loglevel=error
            --prefix ${site_npm}
    DEPENDS ${site_sources}/package.json ${site_sources}/package-lock.json VERBATIM)

# uqr's ES module, with its licence beside it. The page loads it only when the grown-up's page
# opens.
add_custom_command(OUTPUT ${site_dir}/lib/uqr.mjs ${site_dir}/lib/uqr-LICENSE.txt
    COMMAND ${CMAKE_COMMAND} -E make_directory ${site_dir}/lib
    COMMAND ${CMAKE_COMMAND} -E copy ${site_npm}/node_modules/uqr/dist/index.mjs
            ${site_dir}/lib/uqr.mjs
    COMMAND ${CMAKE_COMMAND} -E copy ${site_npm}/node_modules/uqr/LICENSE
            ${site_dir}/lib/uqr-LICENSE.txt
    DEPENDS ${site_npm_installed} VERBATIM)
list(APPEND site_files ${site_dir}/lib/uqr.mjs ${site_dir}/lib/uqr-LICENSE.txt)

# The page's scripts as one file, js/page.js, in place of the modules of web/js/, which the site no
# longer holds: the folder is emptied first, so that a build folder's old copies do not stay in the
# service worker's list.
file(GLOB site_scripts CONFIGURE_DEPENDS ${site_sources}/js/*.js)
set(site_bundle ${site_dir}/js/page.js)
add_custom_command(OUTPUT ${site_bundle}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${site_dir}/js
    COMMAND ${SITE_NODE} ${site_sources}/tools/bundle.mjs ${site_npm}/node_modules
            ${site_sources}/js/application.js ${site_bundle}
    DEPENDS ${site_npm_installed} ${site_sources}/tools/bundle.mjs ${site_scripts} VERBATIM)
list(APPEND site_files ${site_bundle})

# The manifest, the icons it names and the service worker (offline.cmake).
include(${CMAKE_CURRENT_LIST_DIR}/offline.cmake)

# poterin_add_site(MODULE_TARGET): the site, with the module MODULE_TARGET builds (its .mjs and
# the .wasm beside it) at its root.
function(poterin_add_site module)
    # The pictures the start screen shows, as the module's form table says, and the sheet that
    # brings those without words to the first frame in one request.
    list(JOIN site_faces "," worded)
    set(start_json ${CMAKE_CURRENT_BINARY_DIR}/start_pictures.json)
    add_custom_command(OUTPUT ${start_json}
        COMMAND ${SITE_NODE} ${site_sources}/tools/start_pictures.mjs $<TARGET_FILE:${module}>
                ${worded} ${start_json}
        DEPENDS ${site_sources}/tools/start_pictures.mjs ${module} VERBATIM)
    set(sheet_name start-sheet)
    set(sheet_json ${CMAKE_CURRENT_BINARY_DIR}/picture_sheet.json)
    set(sheet ${site_dir}/pictures/${sheet_name}.webp ${site_dir}/pictures/${sheet_name}@2x.webp)
    add_custom_command(OUTPUT ${sheet} ${sheet_json}
        COMMAND ${SITE_PYTHON} ${site_sources}/tools/picture_sheet.py ${SITE_CWEBP}
                ${site_dir}/pictures ${start_json} ${sheet_name} ${sheet_json}
        DEPENDS ${site_sources}/tools/picture_sheet.py ${start_json} ${site_pictures} VERBATIM)
    # The page, naming for preloading its script and everything its start screen shows.
    add_custom_command(OUTPUT ${site_dir}/index.html
        COMMAND ${SITE_NODE} ${site_sources}/tools/page_preloads.mjs
                --advances=${site_font_advances} ${site_sources}/index.html ${site_dir}/index.html
                $<TARGET_FILE:${module}> ${start_json} ${sheet_json} js/page.js
        DEPENDS ${site_sources}/index.html ${site_sources}/tools/page_preloads.mjs ${module}
                ${start_json} ${sheet_json} ${site_sources}/style.css
                # The start screen in the page, drawn by the page's own scripts in every language.
                ${site_sources}/tools/start_screen.mjs ${site_scripts} ${site_translation_files}
                ${site_font_advances}
        VERBATIM)
    add_custom_target(poterin_site ALL
        COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:${module}>
                $<TARGET_FILE_DIR:${module}>/$<TARGET_FILE_BASE_NAME:${module}>.wasm ${site_dir}/
        ${site_worker_command}
        DEPENDS ${site_files} ${sheet} ${site_dir}/index.html ${module}
        COMMENT "The web site in ${site_dir}" VERBATIM)
endfunction()
