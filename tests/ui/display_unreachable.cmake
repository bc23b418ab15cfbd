# Starts the game where no display can be reached: with none named, with an
# X11 display that has no server, and with a Wayland display that has no
# compositor. Each time the game must print its one line and end with
# status 1, not abort.
#   cmake -DGAME=<tarvo2> -DWORK=<scratch folder> -P display_unreachable.cmake
set(expected "tarvo2: the game needs a graphical display (X11 or Wayland); without one, run it as: xvfb-run -a tarvo2\n")

# An X11 display number with no server behind it.
set(free 4711)
while(EXISTS /tmp/.X11-unix/X${free} OR EXISTS /tmp/.X${free}-lock)
  math(EXPR free "${free} + 1")
endwhile()

# A runtime folder of its own, in which no compositor listens.
set(runtime ${WORK}/display_unreachable_runtime)
file(REMOVE_RECURSE ${runtime})
file(MAKE_DIRECTORY ${runtime})
file(CHMOD ${runtime} DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)

set(cases "no display" "X11 display without a server" "Wayland display without a compositor"
          "Wayland chosen by hand")
set(env_0 "")
set(env_1 DISPLAY=:${free})
set(env_2 WAYLAND_DISPLAY=tarvo2-no-compositor XDG_SESSION_TYPE=wayland XDG_RUNTIME_DIR=${runtime})
set(env_3 QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=tarvo2-no-compositor XDG_RUNTIME_DIR=${runtime})

set(index 0)
foreach(case IN LISTS cases)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM
            --unset=XDG_SESSION_TYPE ${env_${index}} ${GAME}
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
  if(NOT status STREQUAL "1" OR NOT err STREQUAL expected OR NOT out STREQUAL "")
    message(FATAL_ERROR "${case}: status ${status}, standard error:\n${err}\nstandard output:\n${out}")
  endif()
  message(STATUS "${case}: status 1 and the one line")
  math(EXPR index "${index} + 1")
endforeach()
