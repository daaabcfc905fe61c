# Runs when the program is installed (cmake --install), once its place is
# known: the desktop entry names the program by its absolute path, and it goes
# with the program's icons where desktop menus look, under the prefix named in
# the environment variable KELVATRON_MENU_PREFIX (the install prefix when it is
# not set). DESTDIR, when set, goes before every file's place but never into
# the entry. Given by the install rules: KELVATRON_DESKTOP_TEMPLATE,
# KELVATRON_PICTURES, KELVATRON_STAGING.

set(program_folder "${CMAKE_INSTALL_PREFIX}")
set(menu_prefix "$ENV{KELVATRON_MENU_PREFIX}")
if(menu_prefix STREQUAL "")
  set(menu_prefix "${program_folder}")
endif()
foreach(place IN ITEMS "${program_folder}" "${menu_prefix}")
  if(NOT IS_ABSOLUTE "${place}")
    message(FATAL_ERROR "The desktop entry needs absolute places, not ${place}")
  endif()
endforeach()

# The program's path as one argument of Exec: in double quotes, with ", `, $
# and \ escaped by a backslash, then every backslash doubled by the entry's
# string escapes, and % written %%.
string(REGEX REPLACE "/+$" "" program_folder "${program_folder}")
set(exec "${program_folder}/kelvatron")
if(exec MATCHES "[\r\n]")
  message(FATAL_ERROR "A desktop entry cannot name a program whose path holds a line break")
endif()
string(REPLACE "\\" "\\\\\\\\" exec "${exec}")
string(REPLACE "\"" "\\\\\"" exec "${exec}")
string(REPLACE "`" "\\\\`" exec "${exec}")
string(REPLACE "$" "\\\\$" exec "${exec}")
string(REPLACE "%" "%%" exec "${exec}")
set(KELVATRON_EXEC "\"${exec}\"")
configure_file("${KELVATRON_DESKTOP_TEMPLATE}" "${KELVATRON_STAGING}/kelvatron.desktop" @ONLY)

# The program's folder keeps its own copy beside the program.
file(INSTALL "${KELVATRON_STAGING}/kelvatron.desktop" DESTINATION "${program_folder}")
file(INSTALL "${KELVATRON_STAGING}/kelvatron.desktop" DESTINATION "${menu_prefix}/share/applications")
foreach(size IN ITEMS 16 24 32 48)
  file(INSTALL "${KELVATRON_PICTURES}/icon_${size}.png"
       DESTINATION "${menu_prefix}/share/icons/hicolor/${size}x${size}/apps" RENAME kelvatron.png)
endforeach()
