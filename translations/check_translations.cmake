# SPDX-License-Identifier: GPL-3.0-or-later
# The translations test: each .ts file, brought in step with the sources by lupdate in a copy of
# its own, must leave lrelease nothing unfinished and nothing untranslated. A text added to the
# sources without its translation fails here until `update-translations` has run and the new
# message is translated.
#   cmake -DLUPDATE=… -DLRELEASE=… -DSOURCE_DIR=… -DWORK_DIR=… -DTS_FILES=a.ts;b.ts
#         -DLUPDATE_OPTIONS=…;… -DLUPDATE_SOURCES=…;… -P check_translations.cmake
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
set(faults "")
foreach(ts ${TS_FILES})
    get_filename_component(name ${ts} NAME_WE)
    set(copy ${WORK_DIR}/${name}.ts)
    configure_file(${ts} ${copy} COPYONLY)
    execute_process(COMMAND ${LUPDATE} ${LUPDATE_OPTIONS} ${LUPDATE_SOURCES} -ts ${copy}
                    WORKING_DIRECTORY ${SOURCE_DIR} RESULT_VARIABLE failed
                    OUTPUT_VARIABLE updated ERROR_VARIABLE updated)
    if(failed)
        string(APPEND faults "lupdate failed on ${name}:\n${updated}\n")
        continue()
    endif()
    execute_process(COMMAND ${LRELEASE} ${copy} -qm ${WORK_DIR}/${name}.qm
                    RESULT_VARIABLE failed OUTPUT_VARIABLE report ERROR_VARIABLE report)
    if(failed)
        string(APPEND faults "lrelease failed on ${name}:\n${report}\n")
        continue()
    endif()
    string(REGEX MATCH "\\(([0-9]+) finished and ([0-9]+) unfinished\\)" counts "${report}")
    if(NOT counts)
        string(APPEND faults "lrelease gave no report on ${name}:\n${report}\n")
    elseif(NOT CMAKE_MATCH_2 EQUAL 0 OR report MATCHES "untranslated")
        # The messages left to translate, as lupdate left them in the copy.
        file(READ ${copy} text)
        string(REGEX MATCHALL "<source>[^<]*</source>[ \t\n]*<translation type=\"unfinished\"" open
               "${text}")
        string(REGEX REPLACE "<translation type=\"unfinished\"" "" open "${open}")
        string(REGEX REPLACE "[ \t\n]+" " " open "${open}")
        string(APPEND faults "${name} has texts without a translation: ${open}\n${report}\n"
               "Run `cmake --build build --target update-translations` and translate them.\n")
    endif()
endforeach()
if(faults)
    message(FATAL_ERROR "${faults}")
endif()
