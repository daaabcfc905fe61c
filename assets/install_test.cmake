# Installs the program as its user would, with DESTDIR into a scratch folder and
# a prefix that holds a blank, and checks what desktops need of it: the entry in
# share/applications naming the program by its absolute path, the icons in the
# hicolor theme at their sizes, and the entry valid for desktop-file-validate.
# Given: BUILD_DIR, SCRATCH, VALIDATE (the validator, or NOTFOUND).

set(program_folder "/opt/kel vatron")
file(REMOVE_RECURSE "${SCRATCH}")

# The width and height of a PNG picture, from its header.
function(png_size path out)
  file(READ "${path}" header LIMIT 24 HEX)
  string(SUBSTRING "${header}" 32 8 width)
  string(SUBSTRING "${header}" 40 8 height)
  math(EXPR width "0x${width}")
  math(EXPR height "0x${height}")
  set(${out} "${width}x${height}" PARENT_SCOPE)
endfunction()

function(expect_entry entry)
  if(NOT EXISTS "${entry}")
    message(SEND_ERROR "no desktop entry at ${entry}")
    return()
  endif()
  file(STRINGS "${entry}" exec REGEX "^Exec=")
  if(NOT exec STREQUAL "Exec=\"${program_folder}/kelvatron\"")
    message(SEND_ERROR "${entry}: ${exec} does not name the installed program")
  endif()
  file(STRINGS "${entry}" icon REGEX "^Icon=")
  if(NOT icon STREQUAL "Icon=kelvatron")
    message(SEND_ERROR "${entry}: ${icon}")
  endif()
  file(READ "${entry}" text)
  string(FIND "${text}" "${SCRATCH}" destdir)
  if(NOT destdir EQUAL -1)
    message(SEND_ERROR "${entry} names the DESTDIR folder")
  endif()
  if(VALIDATE)
    execute_process(COMMAND "${VALIDATE}" "${entry}" RESULT_VARIABLE result OUTPUT_VARIABLE said ERROR_VARIABLE said)
    # Not even a hint: a hint is a menu that would list the program twice, or worse.
    if(NOT result EQUAL 0 OR NOT said STREQUAL "")
      message(SEND_ERROR "desktop-file-validate ${entry}:\n${said}")
    endif()
  endif()
endfunction()

# With a menu prefix named, and without one (the install prefix itself).
foreach(menu_prefix IN ITEMS "/home/someone/.local" "")
  set(stage "${SCRATCH}/stage-menu")
  if(menu_prefix STREQUAL "")
    set(stage "${SCRATCH}/stage-default")
    set(menu_env --unset=KELVATRON_MENU_PREFIX)
    set(menu_place "${program_folder}")
  else()
    set(menu_env "KELVATRON_MENU_PREFIX=${menu_prefix}")
    set(menu_place "${menu_prefix}")
  endif()
  execute_process(
    COMMAND "${CMAKE_COMMAND}" -E env "DESTDIR=${stage}" ${menu_env}
            "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${program_folder}"
    RESULT_VARIABLE result OUTPUT_VARIABLE said ERROR_VARIABLE said)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed:\n${said}")
  endif()

  # The program's folder as it always was.
  foreach(file IN ITEMS kelvatron vakelFR.lan vakelEN.lan vakelDE.lan kelvatron.png)
    if(NOT EXISTS "${stage}${program_folder}/${file}")
      message(SEND_ERROR "no ${file} in the program's folder")
    endif()
  endforeach()
  expect_entry("${stage}${program_folder}/kelvatron.desktop")
  # Where the menus look.
  expect_entry("${stage}${menu_place}/share/applications/kelvatron.desktop")
  foreach(size IN ITEMS 16 24 32 48)
    set(icon "${stage}${menu_place}/share/icons/hicolor/${size}x${size}/apps/kelvatron.png")
    if(NOT EXISTS "${icon}")
      message(SEND_ERROR "no icon at ${icon}")
    else()
      png_size("${icon}" shape)
      if(NOT shape STREQUAL "${size}x${size}")
        message(SEND_ERROR "${icon} is ${shape}")
      endif()
    endif()
  endforeach()
endforeach()

if(NOT VALIDATE)
  message("desktop-file-validate is not installed: the entries were not validated")
endif()
