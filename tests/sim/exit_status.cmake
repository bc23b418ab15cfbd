# Runs tarvo2-sim as a program: from a file and from standard input, on a
# script that works and on one with a fault in line 3.
file(WRITE ${WORK}/good.txt "seed 9\nget first_level\n")
file(WRITE ${WORK}/bad.txt "get lives\n# the next line is wrong\nput 3 30 1\nget score\n")

function(expect script input status out err)
  if(input)
    execute_process(COMMAND ${SIM} INPUT_FILE ${WORK}/${script}
                    RESULT_VARIABLE rc OUTPUT_VARIABLE o ERROR_VARIABLE e)
  else()
    execute_process(COMMAND ${SIM} ${WORK}/${script}
                    RESULT_VARIABLE rc OUTPUT_VARIABLE o ERROR_VARIABLE e)
  endif()
  if(NOT rc STREQUAL "${status}" OR NOT o STREQUAL "${out}" OR NOT e MATCHES "${err}")
    message(FATAL_ERROR "${script} (stdin: ${input}): status ${rc}, out [${o}], err [${e}]")
  endif()
endfunction()

expect(good.txt OFF 0 "first_level=1\n" "^$")
expect(good.txt ON 0 "first_level=1\n" "^$")
expect(bad.txt OFF 2 "lives=0\n" "^error: line 3: cell outside the 29 x 22 grid")
expect(bad.txt ON 2 "lives=0\n" "^error: line 3: ")
