# Fails while a translation file is not what lupdate makes of the sources:
# a text marked for translation that it lacks, or one the sources no longer
# have. `cmake --build build --target update_translations` brings it up to
# date. Run by CTest: cmake -DLUPDATE=… -DPROJECT=… -DPROJECT_JSON=…
# -DOPTIONS=… -DTS_FILES=… -DWORK=… -P translations_current.cmake
execute_process(COMMAND ${CMAKE_COMMAND} -DIN_FILE=${PROJECT} -DOUT_FILE=${PROJECT_JSON} -P ${GENERATOR}
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "cannot write the lupdate project ${PROJECT_JSON}")
endif()
file(MAKE_DIRECTORY ${WORK})
foreach(ts IN LISTS TS_FILES)
    get_filename_component(name ${ts} NAME)
    configure_file(${ts} ${WORK}/${name} COPYONLY)
    execute_process(COMMAND ${LUPDATE} -project ${PROJECT_JSON} ${OPTIONS} -ts ${WORK}/${name}
                    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "lupdate failed on ${name}:\n${output}")
    endif()
    file(READ ${ts} committed)
    file(READ ${WORK}/${name} updated)
    if(NOT committed STREQUAL updated)
        message(FATAL_ERROR "${name} is not up to date with the sources (${output}); "
                            "run: cmake --build build --target update_translations")
    endif()
endforeach()
