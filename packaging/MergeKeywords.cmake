# Run when building: gives the AppStream metainfo the desktop entry's keywords in every
# language the entry has, so that a software centre finds the game by the same words as the
# desktop's menu. The entry is where they are translated.
#   DESKTOP   the translated desktop entry
#   METAINFO  the translated metainfo, with an empty <keywords/> where the keywords go
#   OUTPUT    the metainfo to write

# A CMake list is ';'-separated, as the entry's keywords are: the entry is read with its
# separators swapped for one that no text holds.
string(ASCII 31 separator)
file(READ "${DESKTOP}" entry)
string(REPLACE ";" "${separator}" entry "${entry}")
string(REGEX MATCHALL "\nKeywords(\\[[A-Za-z_@]*\\])?=[^\n]*" lines "${entry}")
if(NOT lines)
    message(FATAL_ERROR "${DESKTOP} has no keywords")
endif()

# The untranslated keywords first, as AppStream writes them, then each language's.
list(FILTER lines EXCLUDE REGEX "^\nKeywords=")
string(REGEX MATCH "\nKeywords=[^\n]*" untranslated "${entry}")
set(block "  <keywords>\n")
foreach(line IN ITEMS "${untranslated}" LISTS lines)
    string(REGEX MATCH "^\nKeywords(\\[([A-Za-z_@]*)\\])?=(.*)$" matched "${line}")
    set(language "${CMAKE_MATCH_2}")
    set(value "${CMAKE_MATCH_3}")
    if(value MATCHES "[\\\\[]")
        message(FATAL_ERROR "${DESKTOP}: the keywords '${value}' hold an escape or a bracket")
    endif()
    if(NOT value MATCHES "${separator}$")
        message(FATAL_ERROR "${DESKTOP}: the keywords of '${language}' do not end in ';'")
    endif()
    set(attribute "")
    if(language)
        set(attribute " xml:lang=\"${language}\"")
    endif()
    string(REPLACE "&" "&amp;" value "${value}")
    string(REPLACE "<" "&lt;" value "${value}")
    string(REPLACE ">" "&gt;" value "${value}")
    string(REPLACE "${separator}" ";" keywords "${value}")
    foreach(keyword IN LISTS keywords)
        string(STRIP "${keyword}" keyword)
        if(NOT keyword STREQUAL "")
            string(APPEND block "    <keyword${attribute}>${keyword}</keyword>\n")
        endif()
    endforeach()
endforeach()
string(APPEND block "  </keywords>\n")

file(READ "${METAINFO}" metainfo)
string(FIND "${metainfo}" "  <keywords/>\n" at)
if(at EQUAL -1)
    message(FATAL_ERROR "${METAINFO} has no <keywords/> for the desktop entry's keywords")
endif()
string(REPLACE "  <keywords/>\n" "${block}" metainfo "${metainfo}")
# The marks that keep a text from its translators, and the template's notes to its editors,
# are no part of AppStream.
string(REPLACE " translate=\"no\"" "" metainfo "${metainfo}")
string(REGEX REPLACE "\n *<!--[^\n]*-->" "" metainfo "${metainfo}")
file(WRITE "${OUTPUT}" "${metainfo}")
