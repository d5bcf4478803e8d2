# Run when building: the man page in each language translated whole, as OUTPUT_DIR/man/<lang>/man6.
#   PO4A        po4a
#   SOURCE_DIR  the top of the sources, which the paths of CONFIG start from
#   CONFIG      i18n/man/po4a.cfg
#   OUTPUT_DIR  where the pages go
#   STAMP       touched when done
file(REMOVE_RECURSE "${OUTPUT_DIR}/man")
execute_process(COMMAND "${PO4A}" --no-update --force --srcdir "${SOURCE_DIR}" --destdir "${OUTPUT_DIR}" "${CONFIG}"
                WORKING_DIRECTORY "${OUTPUT_DIR}"
                COMMAND_ERROR_IS_FATAL ANY)
# po4a makes a language's folder before it knows whether the page is kept.
file(GLOB languages LIST_DIRECTORIES true "${OUTPUT_DIR}/man/*")
foreach(language IN LISTS languages)
    if(NOT EXISTS "${language}/man6/marvolet.6")
        file(REMOVE_RECURSE "${language}")
    endif()
endforeach()
file(MAKE_DIRECTORY "${OUTPUT_DIR}/man")
file(TOUCH "${STAMP}")
