# Runs one autoplay script in a fresh game folder: the generated GDF/ and SE/ are linked in and save/ starts
# absent (a script that needs files there writes them with its own `write` commands).
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
file(CREATE_LINK ${GAME_DIR}/GDF ${WORK_DIR}/GDF SYMBOLIC)
file(CREATE_LINK ${GAME_DIR}/SE ${WORK_DIR}/SE SYMBOLIC)
get_filename_component(name ${SCRIPT} NAME_WE)
execute_process(COMMAND ${AUTOPLAY} --data ${WORK_DIR} --trace ${WORK_DIR}/trace.txt --shots ${WORK_DIR} ${SCRIPT}
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "autoplay ${name} exited with ${result}; trace in ${WORK_DIR}/trace.txt")
endif()
