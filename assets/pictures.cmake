# SPDX-License-Identifier: GPL-3.0-or-later
# The pictures: vector sources rendered to PNG at build time (and at twice the size for high-density
# screens), then compiled into the program as the pixels the window draws (picture_pixels.h). Which
# pictures, and where their sources come from, is assets.cmake's, which the site reads too.
# Included by the window's CMakeLists, whose library carries the resources:
# poterin_add_pictures(TARGET).
find_program(RSVG_CONVERT rsvg-convert)
if(NOT RSVG_CONVERT)
    poterin_missing("The pictures are rendered with rsvg-convert" play ./run)
endif()
include(${CMAKE_CURRENT_LIST_DIR}/assets.cmake)
set(out ${CMAKE_CURRENT_BINARY_DIR}/art)
poterin_asset_tool(picture_pixels picture_pixels)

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
            COMMAND ${picture_pixels} ${channels} ${png} ${pixels}
            DEPENDS ${svg} ${picture_pixels} poterin_asset_tools VERBATIM)
        if(dir MATCHES "^pictures")
            list(APPEND picture_files ${pixels})
        elseif(scale EQUAL 1)
            list(APPEND icon_files ${pixels})
        endif()
    endforeach()
    set(picture_files ${picture_files} PARENT_SCOPE)
    set(icon_files ${icon_files} PARENT_SCOPE)
endfunction()

# Every picture of the picture table. A face with words comes once in Japanese and once in each
# language with a translation (translations.cmake, which comes first); the window finds them as
# :/pictures/en/NAME and so on.
foreach(name ${POTERIN_PICTURES})
    set(channels ${POTERIN_PICTURE_${name}_CHANNELS})
    poterin_picture_svg(svg ${name})
    render(${name} ${svg} ${channels} pictures)
    if(POTERIN_PICTURE_${name}_WORDS)
        foreach(language ${POTERIN_LANGUAGES})
            poterin_picture_svg(svg ${name} ${language})
            render(${name} ${svg} ${channels} pictures/${language})
        endforeach()
    endif()
endforeach()

# The icon at every size the desktop shows it.
foreach(size ${POTERIN_DESKTOP_ICON_SIZES})
    render(tart-${size} ${POTERIN_APP_ICON_${size}_SVG} rgba icons ${size})
endforeach()

# The target carries the pictures, and in its properties POTERIN_ICON_DIR and POTERIN_ICON_SIZES
# the folder that dist/ installs the icons from and their sizes: tart-SIZE.png, as rsvg-convert
# wrote them, small for an icon theme. The program's own copies are stored as they are:
# compressed, each picture would be inflated into fresh memory before it could be drawn.
function(poterin_add_pictures target)
    target_include_directories(${target} PRIVATE ${POTERIN_ASSETS})
    qt_add_resources(${target} pictures PREFIX /pictures BASE ${out}/pictures FILES ${picture_files}
        OPTIONS -no-compress)
    qt_add_resources(${target} icons PREFIX /icons BASE ${out}/icons FILES ${icon_files}
        OPTIONS -no-compress)
    set_target_properties(${target} PROPERTIES POTERIN_ICON_DIR ${out}/icons
                          POTERIN_ICON_SIZES "${POTERIN_DESKTOP_ICON_SIZES}")
endfunction()
set(POTERIN_PICTURE_DIR ${out}/pictures)
set(POTERIN_ICON_DIR ${out}/icons)
