# The program's own options, read before any display is opened: --help and
# --version answer on standard output with status 0, an unknown option is
# refused with one line and status 2, and none of them needs a display.
#   cmake -DGAME=<tarvo2> -P command_line.cmake
function(run_game expected_status expected_out expected_err)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM ${GAME} ${ARGN}
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
  if(NOT status STREQUAL expected_status OR NOT out MATCHES "${expected_out}" OR NOT err MATCHES "${expected_err}")
    message(FATAL_ERROR "tarvo2 ${ARGN}: status ${status}, standard output:\n${out}\nstandard error:\n${err}")
  endif()
  message(STATUS "tarvo2 ${ARGN}: status ${status}")
endfunction()

# Every key of the game and of the window is listed, in the words of the
# table of bindings.
set(keys "Usage: tarvo2 .*F1 and 1 .*F6, 6 and Esc .*F11 .*F8 .*Ctrl with Plus, Minus, Equals or 0 .*Esc: leave")
run_game(0 "${keys}" "^$" --help)
run_game(0 "${keys}" "^$" -h)
run_game(0 "^tarvo2 [0-9]+\\.[0-9]+\\.[0-9]+\n$" "^$" --version)
# Qt's own options stand aside; the first option of our own answers.
run_game(0 "^tarvo2 [0-9]" "^$" -platform offscreen --version)
run_game(2 "^$" "^tarvo2: unknown option --frobnicate [^\n]*\n$" --frobnicate)
run_game(2 "^$" "^tarvo2: --replay needs a file\n$" --replay)
