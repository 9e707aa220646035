# SPDX-License-Identifier: GPL-3.0-or-later
# What makes the site an app that installs on a home screen and plays offline: the web app manifest
# in the game's colours, naming the icons site.cmake renders, and the service worker, which
# site.cmake writes last, once it can list every other file of the site. Included by site.cmake,
# whose site_files it uses.

# The manifest's colours are the stage's background, read from the form table's source so that
# the two cannot drift apart.
file(READ ${site_assets}/../game/form.h site_form)
if(NOT site_form MATCHES "kBackground{([0-9]+), ([0-9]+), ([0-9]+)}")
    message(FATAL_ERROR "game/form.h has no kBackground{R, G, B} for the manifest's colours")
endif()
set(POTERIN_BACKGROUND "#")
foreach(channel ${CMAKE_MATCH_1} ${CMAKE_MATCH_2} ${CMAKE_MATCH_3})
    math(EXPR channel "${channel}" OUTPUT_FORMAT HEXADECIMAL)
    string(SUBSTRING "${channel}" 2 -1 channel)
    string(LENGTH "${channel}" length)
    if(length LESS 2)
        set(channel "0${channel}")
    endif()
    string(APPEND POTERIN_BACKGROUND "${channel}")
endforeach()
string(TOLOWER "${POTERIN_BACKGROUND}" POTERIN_BACKGROUND)
configure_file(${site_sources}/manifest.webmanifest ${site_dir}/manifest.webmanifest @ONLY)
list(APPEND site_files ${site_dir}/manifest.webmanifest)

# The worker's source; poterin_add_site writes it into the site with the list of files.
set(site_worker_command
    COMMAND ${SITE_PYTHON} ${site_sources}/tools/service_worker.py ${site_dir}
            ${site_sources}/service-worker.js)
