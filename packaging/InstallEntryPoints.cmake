# Run when installing: writes the desktop launcher and the desktop entry, which
# name the game and the launcher by the full paths they are installed at. Those
# paths are known only now: a package installs under /usr whatever prefix the
# build was configured for.
#   MARVOLET_SOURCE_DIR    the folder of the launcher
#   MARVOLET_DESKTOP_TEMPLATE  the entry's template, its texts translated
#   MARVOLET_GAME          the game, relative to the prefix or absolute
#   MARVOLET_LAUNCHER      the launcher, relative to the prefix or absolute
#   MARVOLET_APPLICATIONS  the entry's folder, relative to the prefix or absolute
#   MARVOLET_DESKTOP_ID    the entry's name without .desktop

foreach(name IN ITEMS GAME LAUNCHER APPLICATIONS)
    cmake_path(ABSOLUTE_PATH MARVOLET_${name} BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}" OUTPUT_VARIABLE path)
    if(path MATCHES "[\r\n\t]")
        message(FATAL_ERROR "The launcher and the desktop entry cannot name ${path}: the path holds a control character")
    endif()
    string(TOLOWER ${name} variable)
    set(${variable} "${path}")
endforeach()

function(marvolet_install_file path text)
    message(STATUS "Installing: $ENV{DESTDIR}${path}")
    cmake_path(GET path PARENT_PATH folder)
    file(MAKE_DIRECTORY "$ENV{DESTDIR}${folder}")
    file(CONFIGURE OUTPUT "$ENV{DESTDIR}${path}" CONTENT "${text}" @ONLY)
    file(CHMOD "$ENV{DESTDIR}${path}" PERMISSIONS ${ARGN})
    set(CMAKE_INSTALL_MANIFEST_FILES ${CMAKE_INSTALL_MANIFEST_FILES} "${path}" PARENT_SCOPE)
endfunction()

# The launcher's shell quoting: single quotes, each ' closed, escaped and reopened.
string(REPLACE "'" "'\\''" MARVOLET_GAME "${game}")
set(MARVOLET_GAME "'${MARVOLET_GAME}'")
file(READ "${MARVOLET_SOURCE_DIR}/desktop-launcher.sh" text)
marvolet_install_file("${launcher}" "${text}"
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# The entry's quoting: inside double quotes a backslash goes before \ " ` $;
# then the value's own escapes double every backslash and write % as %%.
string(REPLACE "\\" "\\\\" exec "${launcher}")
string(REPLACE "\"" "\\\"" exec "${exec}")
string(REPLACE "`" "\\`" exec "${exec}")
string(REPLACE "$" "\\$" exec "${exec}")
set(exec "\"${exec}\"")
string(REPLACE "\\" "\\\\" exec "${exec}")
string(REPLACE "%" "%%" MARVOLET_EXEC "${exec}")
string(REPLACE "\\" "\\\\" MARVOLET_TRY_EXEC "${game}")

file(READ "${MARVOLET_DESKTOP_TEMPLATE}" text)
marvolet_install_file("${applications}/${MARVOLET_DESKTOP_ID}.desktop" "${text}"
    OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
