# Run when installing: writes the desktop entry, whose Exec line names the
# launcher by the full path it is installed at. That path is known only now: a
# package installs under /usr whatever prefix the build was configured for.
#   MARVOLET_DESKTOP_TEMPLATE  the entry, with @MARVOLET_EXEC@ for the command
#   MARVOLET_LAUNCHER          the launcher, relative to the prefix or absolute
#   MARVOLET_APPLICATIONS      the entry's folder, relative to the prefix or absolute

cmake_path(ABSOLUTE_PATH MARVOLET_LAUNCHER BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}" OUTPUT_VARIABLE launcher)
cmake_path(ABSOLUTE_PATH MARVOLET_APPLICATIONS BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}" OUTPUT_VARIABLE applications)
if(launcher MATCHES "[\r\n\t]")
    message(FATAL_ERROR "A desktop entry cannot name the launcher ${launcher}: its path holds a control character")
endif()

# The entry's quoting: inside double quotes a backslash goes before \ " ` $;
# then the value's own escapes double every backslash and write % as %%.
string(REPLACE "\\" "\\\\" exec "${launcher}")
string(REPLACE "\"" "\\\"" exec "${exec}")
string(REPLACE "`" "\\`" exec "${exec}")
string(REPLACE "$" "\\$" exec "${exec}")
set(exec "\"${exec}\"")
string(REPLACE "\\" "\\\\" exec "${exec}")
string(REPLACE "%" "%%" MARVOLET_EXEC "${exec}")

file(READ "${MARVOLET_DESKTOP_TEMPLATE}" entry)
string(CONFIGURE "${entry}" entry @ONLY)
set(installed "${applications}/marvolet.desktop")
message(STATUS "Installing: $ENV{DESTDIR}${installed}")
file(WRITE "$ENV{DESTDIR}${installed}" "${entry}")
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${installed}")
