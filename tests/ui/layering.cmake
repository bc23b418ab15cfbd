# The window code's layers: the folders below include none of those above,
# and nothing includes the main window's folder.
#   main                              the program's start and its main window
#   session  windows  replay  editor  what runs a game and the windows over it
#   surface  view  input  pad  sound  prefs  notice  platform
# Run as: cmake -DSOURCE=<repository> -P layering.cmake
cmake_minimum_required(VERSION 3.20)
set(lower surface view input pad sound prefs notice platform)
set(upper session windows replay editor)
file(GLOB_RECURSE sources "${SOURCE}/ui/*.cpp" "${SOURCE}/ui/*.h")
set(faults "")
foreach(file ${sources})
  file(RELATIVE_PATH relative "${SOURCE}/ui" "${file}")
  string(REGEX REPLACE "/.*" "" folder "${relative}")
  file(STRINGS "${file}" includes REGEX "^#include \"ui/")
  foreach(line ${includes})
    string(REGEX REPLACE "^#include \"ui/([a-z_]+)/.*" "\\1" included "${line}")
    if(included STREQUAL "main" AND NOT folder STREQUAL "main")
      list(APPEND faults "ui/${relative}: ${line}")
    elseif(folder IN_LIST lower AND included IN_LIST upper)
      list(APPEND faults "ui/${relative}: ${line}")
    endif()
  endforeach()
endforeach()
if(faults)
  list(JOIN faults "\n  " shown)
  message(FATAL_ERROR "includes against the layers:\n  ${shown}")
endif()
