# Brings every catalogue of PO_DIR up to its template POT, keeping what is translated.
file(GLOB catalogues "${PO_DIR}/*.po")
foreach(catalogue IN LISTS catalogues)
    execute_process(COMMAND "${MSGMERGE}" --quiet --update --backup=none --add-location=file "${catalogue}" "${POT}"
                    COMMAND_ERROR_IS_FATAL ANY)
endforeach()
