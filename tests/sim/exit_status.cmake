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

# A script that cannot be read is an error too: a directory, a file that is
# not there, an endless line (/dev/zero: one line of NUL bytes that never ends).
file(MAKE_DIRECTORY ${WORK}/a_folder)
expect(a_folder OFF 2 "" "^error: line 1: cannot read the script: ")
expect(no_such_script.txt OFF 2 "" "^error: cannot read .*no_such_script.txt: ")
if(EXISTS /dev/zero)
  execute_process(COMMAND ${SIM} /dev/zero RESULT_VARIABLE rc OUTPUT_VARIABLE o ERROR_VARIABLE e)
  if(NOT rc STREQUAL "2" OR NOT e STREQUAL "error: line 1: longer than 65536 bytes\n")
    message(FATAL_ERROR "/dev/zero: status ${rc}, out [${o}], err [${e}]")
  endif()
endif()

# --help prints every command's usage, from the driver's own table.
execute_process(COMMAND ${SIM} --help RESULT_VARIABLE rc OUTPUT_VARIABLE o ERROR_VARIABLE e)
if(NOT rc STREQUAL "0" OR NOT o MATCHES "^usage: tarvo2-sim \\[SCRIPT\\]\n" OR NOT o MATCHES "\n  set NAME VALUE\n"
   OR NOT o MATCHES "\n  tick2 \\[N\\]\n")
  message(FATAL_ERROR "--help: status ${rc}, out [${o}], err [${e}]")
endif()

# Output that cannot be written is an error of its own, status 1: to a full
# disk (/dev/full), and to a standard output that is closed, the script read
# from a file and from standard input. --help as well.
set(lost "^error: cannot write the output")
if(EXISTS /dev/full)
  foreach(args "${WORK}/good.txt" "--help")
    execute_process(COMMAND ${SIM} ${args} OUTPUT_FILE /dev/full RESULT_VARIABLE rc ERROR_VARIABLE e)
    if(NOT rc STREQUAL "1" OR NOT e MATCHES "${lost}: ")
      message(FATAL_ERROR "${args} > /dev/full: status ${rc}, err [${e}]")
    endif()
  endforeach()
endif()
find_program(SH sh)
if(SH)
  foreach(how "exec \"$0\" \"$1\" >&-" "exec \"$0\" <\"$1\" >&-")
    execute_process(COMMAND ${SH} -c "${how}" ${SIM} ${WORK}/good.txt RESULT_VARIABLE rc ERROR_VARIABLE e)
    if(NOT rc STREQUAL "1" OR NOT e MATCHES "${lost}")
      message(FATAL_ERROR "[${how}], standard output closed: status ${rc}, err [${e}]")
    endif()
  endforeach()
endif()

# --check plays a replay silently: status 0 and one line when it ends as its
# header says, 3 when it does not, 2 when the file cannot be read.
file(WRITE ${WORK}/replay_ok.tarvo2-replay "# tarvo2 replay 1\n# score: 0\n# level: 0\nseed 3\nclick training\ntick1 # +500\n")
file(WRITE ${WORK}/replay_other.tarvo2-replay "# tarvo2 replay 1\n# score: 70\n# level: 0\nseed 3\nclick training\n")
function(expect_check file status out err)
  execute_process(COMMAND ${SIM} --check ${WORK}/${file} RESULT_VARIABLE rc OUTPUT_VARIABLE o ERROR_VARIABLE e)
  if(NOT rc STREQUAL "${status}" OR NOT o MATCHES "${out}" OR NOT e MATCHES "${err}")
    message(FATAL_ERROR "--check ${file}: status ${rc}, out [${o}], err [${e}]")
  endif()
endfunction()
expect_check(replay_ok.tarvo2-replay 0 "^replay ok: score 0, level 0, 1 moves\n$" "^$")
expect_check(replay_other.tarvo2-replay 3 "^$" "the game ends with the score 0, the replay says 70\n$")
expect_check(no_such.tarvo2-replay 2 "^$" "^error: cannot read .*no_such.tarvo2-replay: ")
expect_check(a_folder 2 "^$" "^error: cannot read .*a_folder: ")

# A folder or a pipe is refused at once with its reason (a pipe is never
# waited for); a CRLF replay checks as it plays; the file's control bytes
# come out escaped; an output that cannot be written says so.
expect_check(a_folder 2 "^$" "^error: cannot read .*a_folder: not a regular file")
find_program(MKFIFO mkfifo)
if(MKFIFO)
  execute_process(COMMAND ${MKFIFO} ${WORK}/a_pipe)
  expect_check(a_pipe 2 "^$" "^error: cannot read .*a_pipe: not a regular file")
endif()
file(WRITE ${WORK}/replay_crlf.tarvo2-replay "# tarvo2 replay 1\r\n# score: 0\r\n# level: 0\r\nseed 3\r\nclick training\r\ntick1 # +500\r\n")
expect_check(replay_crlf.tarvo2-replay 0 "^replay ok: score 0, level 0, 1 moves\n$" "^$")
string(ASCII 27 escape)
file(WRITE ${WORK}/replay_escape.tarvo2-replay "# tarvo2 replay 1\n# score: 0\n# level: 0\nkey ${escape}[2J\n")
expect_check(replay_escape.tarvo2-replay 3 "^$" "line 4: unknown key '.x1b.2J'\n$")
if(EXISTS /dev/full)
  execute_process(COMMAND ${SIM} --check ${WORK}/replay_ok.tarvo2-replay OUTPUT_FILE /dev/full RESULT_VARIABLE rc
                  ERROR_VARIABLE e)
  if(NOT rc STREQUAL "1" OR NOT e MATCHES "${lost}: ")
    message(FATAL_ERROR "--check > /dev/full: status ${rc}, err [${e}]")
  endif()
endif()

# --levels PACK: the level ranges follow the pack; a pack that cannot be read
# or is no pack ends with status 2, the line and the reason.
set(pack_header "# tarvo2 levels 1\nname: Two\nid: 00112233445566778899aabbccddeeff\n")
set(pack_level "level\napple_score: 20\nmove_interval: 500\nspeed_step: 5\napple_respawn: 1\napples_goal: 3\ngoal: eat_apples\ngoal_shown: 3\ntime_limit: none\napples: 4\nend\n")
string(REPLACE "level\n" "level\nname: Second\n" named_level "${pack_level}")
file(WRITE ${WORK}/two.tarvo2-levels "${pack_header}${pack_level}${named_level}")
file(WRITE ${WORK}/bad.tarvo2-levels "${pack_header}level\napple_score: 5000\n")
file(WRITE ${WORK}/pack_script.txt "call start_level 2\nset level 3\nget level\n")
file(WRITE ${WORK}/pack_script_bad.txt "call start_level 3\n")
function(expect_levels pack script status out err)
  execute_process(COMMAND ${SIM} --levels ${WORK}/${pack} ${WORK}/${script}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE o ERROR_VARIABLE e)
  if(NOT rc STREQUAL "${status}" OR NOT o MATCHES "${out}" OR NOT e MATCHES "${err}")
    message(FATAL_ERROR "--levels ${pack} ${script}: status ${rc}, out [${o}], err [${e}]")
  endif()
endfunction()
expect_levels(two.tarvo2-levels pack_script.txt 0 "> show_level_intro 2 Second: Eat 3 apples\n.*level=3\n$" "^$")
expect_levels(two.tarvo2-levels pack_script_bad.txt 2 "^$" "^error: line 1: .*out of range")
expect_levels(bad.tarvo2-levels good.txt 2 "^$" "^error: .*bad.tarvo2-levels: line 5: apple_score out of range 0..1000\n$")
expect_levels(no_such.tarvo2-levels good.txt 2 "^$" "^error: cannot read .*no_such.tarvo2-levels: ")
expect_levels(a_folder good.txt 2 "^$" "^error: cannot read .*a_folder: ")
