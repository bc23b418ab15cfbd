# Starts the game on the offscreen platform with QT_SCALE_FACTOR values that
# make Qt hang, crash or draw gigabytes. A value that is no usable scale
# gives one line and status 1; a number outside 1 to 8 is brought to the
# nearest end and the game paints its first frame (then ends, as the
# start-up benchmark has it).
#   cmake -DGAME=<tarvo2> -DWORK=<scratch folder> -P scale_factor.cmake
cmake_policy(SET CMP0057 NEW) # if(... IN_LIST ...)
set(home ${WORK}/scale_factor_home)
file(REMOVE_RECURSE ${home})
file(MAKE_DIRECTORY ${home})

set(refused "-1" "0" "nan" "inf" "abc" "2x")
set(brought_within "0.0001" "1e308" "1000" "0.5")

foreach(factor IN LISTS refused brought_within)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=${factor}
            TARVO2_EXIT_AFTER_FIRST_PAINT=1 HOME=${home} XDG_CONFIG_HOME=${home}/config
            XDG_DATA_HOME=${home}/data LANGUAGE=en ${GAME}
    WORKING_DIRECTORY ${home}
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
  if(factor IN_LIST refused)
    set(line "tarvo2: QT_SCALE_FACTOR=${factor} is not a scale the game can use: give a number from 1 to 8, or unset it\n")
    if(NOT status STREQUAL "1" OR NOT err STREQUAL line OR NOT out STREQUAL "")
      message(FATAL_ERROR "${factor}: status ${status}, standard error:\n${err}\nstandard output:\n${out}")
    endif()
    message(STATUS "${factor}: refused with one line and status 1")
  else()
    if(NOT status STREQUAL "0" OR NOT out MATCHES "^first paint: ")
      message(FATAL_ERROR "${factor}: status ${status}, standard error:\n${err}\nstandard output:\n${out}")
    endif()
    message(STATUS "${factor}: brought within 1 to 8, first frame painted")
  endif()
endforeach()
