# Refreshes a copy of every translation from the sources with lupdate and
# checks the copies with ts_check: a text in the code that a translation
# lacks shows up as unfinished, a text gone from the code as vanished.
# Arguments: LUPDATE, TS_CHECK, SOURCES_LIST (a file naming one source a
# line), WORK_DIR, TS_DIR (the folder of the tarvo2_*.ts files).
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
file(STRINGS "${SOURCES_LIST}" sources)
file(GLOB TS_FILES "${TS_DIR}/tarvo2_*.ts")
if(NOT TS_FILES)
  message(FATAL_ERROR "No translation in ${TS_DIR}")
endif()
set(copies)
foreach(ts IN LISTS TS_FILES)
  get_filename_component(name "${ts}" NAME)
  file(COPY_FILE "${ts}" "${WORK_DIR}/${name}")
  list(APPEND copies "${WORK_DIR}/${name}")
endforeach()
execute_process(
  COMMAND "${LUPDATE}" -silent -locations none ${sources} -ts ${copies}
  RESULT_VARIABLE lupdate_result)
if(NOT lupdate_result EQUAL 0)
  message(FATAL_ERROR "lupdate failed: ${lupdate_result}")
endif()
execute_process(COMMAND "${TS_CHECK}" ${copies} RESULT_VARIABLE check_result)
if(NOT check_result EQUAL 0)
  message(FATAL_ERROR "The translations are not complete; refresh them with "
    "`cmake --build build --target update_translations` and translate what is new.")
endif()
