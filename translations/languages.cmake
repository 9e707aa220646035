# SPDX-License-Identifier: GPL-3.0-or-later
# The languages the game speaks, for the desktop's build and the web site's alike: Japanese, the
# language it is written in, and one for each translation file here, poterin_LANG.ts. A new
# language is one more file; nothing else lists them.
set(POTERIN_SOURCE_LANGUAGE ja)
file(GLOB poterin_ts_files CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/poterin_*.ts)
set(POTERIN_LANGUAGES)
foreach(ts ${poterin_ts_files})
    get_filename_component(name ${ts} NAME_WE)
    string(REPLACE "poterin_" "" language ${name})
    list(APPEND POTERIN_LANGUAGES ${language})
endforeach()
# The cases of choosing among them, which the desktop's and the page's choice both pass.
set(POTERIN_LANGUAGE_CHOICES ${CMAKE_CURRENT_LIST_DIR}/language_choices.json)
