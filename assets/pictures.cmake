# SPDX-License-Identifier: GPL-3.0-or-later
# The pictures: vector sources rendered to PNG at build time (and at twice the size for high-density
# screens), then compiled into the program as the pixels the window draws (picture_pixels.h). The
# plates are drawn from the game's own layout table. Included by the window's CMakeLists, whose
# library carries the resources: poterin_add_pictures(TARGET).
find_program(RSVG_CONVERT rsvg-convert)
if(NOT RSVG_CONVERT)
    poterin_missing("The pictures are rendered with rsvg-convert" play ./run)
endif()
set(art ${CMAKE_CURRENT_LIST_DIR})
set(out ${CMAKE_CURRENT_BINARY_DIR}/art)

add_executable(plate_svg ${art}/tools/plate_svg.cpp)
target_link_libraries(plate_svg PRIVATE poterin_game)
add_executable(picture_pixels ${art}/tools/picture_pixels.cpp)
target_include_directories(picture_pixels PRIVATE ${art})
target_link_libraries(picture_pixels PRIVATE Qt6::Gui)

set(picture_files)
set(icon_files)

# render(NAME SVG CHANNELS DIR [SIZE]): DIR/NAME.png and DIR/NAME@2x.png as rendered (the tests
# compare the program's pictures with them, and the icons are installed from them), and the same as
# DIR/NAME.pixels and DIR/NAME@2x.pixels for the program, CHANNELS rgb or rgba. A picture's size is
# its SVG root's, rendered at zoom 1 and 2, so that it is written in one place (the assets test
# holds the picture table to it); only an icon, one drawing at many sizes, is given a SIZE.
function(render name svg channels dir)
    foreach(scale 1 2)
        if(ARGC GREATER 4)
            math(EXPR size "${ARGV4} * ${scale}")
            set(how -w ${size} -h ${size})
        else()
            set(how -z ${scale})
        endif()
        set(suffix "")
        if(scale EQUAL 2)
            set(suffix "@2x")
        endif()
        set(png ${out}/${dir}/${name}${suffix}.png)
        set(pixels ${out}/${dir}/${name}${suffix}.pixels)
        add_custom_command(OUTPUT ${png} ${pixels}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${out}/${dir}
            COMMAND ${RSVG_CONVERT} ${how} ${svg} -o ${png}
            COMMAND picture_pixels ${channels} ${png} ${pixels}
            DEPENDS ${svg} picture_pixels VERBATIM)
        if(dir MATCHES "^pictures")
            list(APPEND picture_files ${pixels})
        elseif(scale EQUAL 1)
            list(APPEND icon_files ${pixels})
        endif()
    endforeach()
    set(picture_files ${picture_files} PARENT_SCOPE)
    set(icon_files ${icon_files} PARENT_SCOPE)
endfunction()

foreach(fruit strawberry pastry apple doughnut persimmon riceball parfait sandwich)
    render(${fruit} ${art}/fruit/${fruit}.svg rgba pictures)
endforeach()

# The plate pictures are drawn at the size the layout table gives them, and stretched narrower.
foreach(d 9 8 7 6 5 4 3)
    set(svg ${out}/plates/plate${d}.svg)
    add_custom_command(OUTPUT ${svg}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${out}/plates
        COMMAND sh -c "\"$0\" ${d} > \"$1\"" $<TARGET_FILE:plate_svg> ${svg}
        DEPENDS plate_svg VERBATIM)
    render(plate${d} ${svg} rgba pictures)
endforeach()

foreach(face easy normal hard)
    render(${face} ${art}/faces/${face}.svg rgb pictures)
endforeach()
# The faces with words: one template, the words from the picture table, once in Japanese and once
# in each language with a translation, looked up in it (translations.cmake, which comes first).
# The window finds them as :/pictures/en/NAME and so on.
add_executable(face_svg ${art}/tools/face_svg.cpp)
target_link_libraries(face_svg PRIVATE poterin_game Qt6::Core)
foreach(face equation-shown equation-hidden)
    foreach(language ja ${POTERIN_LANGUAGES})
        if(language STREQUAL "ja")
            set(dir pictures)
            set(qm "")
        else()
            set(dir pictures/${language})
            set(qm ${POTERIN_QM_${language}})
        endif()
        set(svg ${out}/faces/${language}/${face}.svg)
        add_custom_command(OUTPUT ${svg}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${out}/faces/${language}
            COMMAND face_svg ${art}/faces/equation.svg.in ${face} ${svg} ${qm}
            DEPENDS face_svg ${art}/faces/equation.svg.in ${qm} VERBATIM)
        render(${face} ${svg} rgb ${dir})
    endforeach()
endforeach()
render(blank ${art}/faces/blank.svg rgba pictures)
# The celebration's own pictures: it never borrows a fruit's.
render(star ${art}/celebration/star.svg rgba pictures)
render(sparkle ${art}/celebration/sparkle.svg rgba pictures)
foreach(speaker speaker-on speaker-off)
    render(${speaker} ${art}/faces/${speaker}.svg rgba pictures)
endforeach()

# The small icons come from a simpler, bolder drawing that still reads at 16 pixels.
foreach(size 128 64 48)
    render(tart-${size} ${art}/icon/tart.svg rgba icons ${size})
endforeach()
foreach(size 32 24 16)
    render(tart-${size} ${art}/icon/tart-small.svg rgba icons ${size})
endforeach()

# The target carries the pictures, and in its property POTERIN_ICON_DIR the folder that dist/
# installs the icons from: tart-SIZE.png, as rsvg-convert wrote them, small for an icon theme. The
# program's own copies are stored as they are: compressed, each picture would be inflated into
# fresh memory before it could be drawn.
function(poterin_add_pictures target)
    target_include_directories(${target} PRIVATE ${art})
    qt_add_resources(${target} pictures PREFIX /pictures BASE ${out}/pictures FILES ${picture_files}
        OPTIONS -no-compress)
    qt_add_resources(${target} icons PREFIX /icons BASE ${out}/icons FILES ${icon_files}
        OPTIONS -no-compress)
    set_target_properties(${target} PROPERTIES POTERIN_ICON_DIR ${out}/icons)
endfunction()
set(POTERIN_PICTURE_DIR ${out}/pictures)
set(POTERIN_ICON_DIR ${out}/icons)
