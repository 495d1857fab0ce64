# Install step of the desktop entry: its Exec line gets the program's full path below the prefix
# this installation uses. Set before: QUADROLIX_ENTRY_IN (the entry with @QUADROLIX_EXEC@ left
# in it), QUADROLIX_GAMESDIR and QUADROLIX_APPLICATIONS (below the prefix).
set(program "${CMAKE_INSTALL_PREFIX}/${QUADROLIX_GAMESDIR}/quadrolix")
# The Exec value: a per cent sign is doubled (it starts a field code); a path with anything but
# plain characters is quoted, with \ " ` $ escaped by a backslash, and every backslash then
# escaped once more, as a desktop entry's text requires.
string(REPLACE "%" "%%" QUADROLIX_EXEC "${program}")
if(NOT QUADROLIX_EXEC MATCHES "^[A-Za-z0-9/._+~-]+$")
  string(REGEX REPLACE "([\\\"`$])" "\\\\\\1" QUADROLIX_EXEC "${QUADROLIX_EXEC}")
  string(REPLACE "\\" "\\\\" QUADROLIX_EXEC "${QUADROLIX_EXEC}")
  set(QUADROLIX_EXEC "\"${QUADROLIX_EXEC}\"")
endif()
# Completed in a folder of this installation's own, so that installs to other places may run
# at the same time.
get_filename_component(name "${QUADROLIX_ENTRY_IN}" NAME_WLE)
get_filename_component(folder "${QUADROLIX_ENTRY_IN}" DIRECTORY)
string(MD5 place "$ENV{DESTDIR}|${CMAKE_INSTALL_PREFIX}")
configure_file("${QUADROLIX_ENTRY_IN}" "${folder}/installed/${place}/${name}" @ONLY)
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/${QUADROLIX_APPLICATIONS}" TYPE FILE
  FILES "${folder}/installed/${place}/${name}")
