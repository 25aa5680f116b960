# The golden run: the whole trial (tests/scripts/full_trial.play) in a fresh game folder, its trace with a picture
# hash every 30 frames, and the files it saved. CHECK compares them byte for byte with tests/golden/; UPDATE
# (tools/update_golden.sh) writes them there, for a change that is meant to change what the game does. CHECK also
# records the run (--record) and replays the recording in a second fresh folder: the same trace and files.
# ENGLISH plays the same script in English: the same files saved, the same events (sounds, music, scenes,
# writes) at the same frames, and English words where the Japanese run showed Japanese ones.
#   cmake -DAUTOPLAY=... -DGAME_DIR=... -DWORK_DIR=... -DMODE=CHECK|UPDATE|ENGLISH -P golden.cmake
set(GOLDEN_DIR ${CMAKE_CURRENT_LIST_DIR})
set(SCRIPT ${GOLDEN_DIR}/../scripts/full_trial.play)
set(SESSION ${WORK_DIR}-session.play)
file(REMOVE_RECURSE ${WORK_DIR} ${SESSION})
file(MAKE_DIRECTORY ${WORK_DIR})
file(CREATE_LINK ${GAME_DIR}/GDF ${WORK_DIR}/GDF SYMBOLIC)
file(CREATE_LINK ${GAME_DIR}/SE ${WORK_DIR}/SE SYMBOLIC)
set(RUN_OPTIONS --record ${SESSION})
if(MODE STREQUAL "ENGLISH")
  set(RUN_OPTIONS --language en)
endif()
execute_process(COMMAND ${AUTOPLAY} --data ${WORK_DIR} --trace ${WORK_DIR}/trace.txt --hash-every 30
                        ${RUN_OPTIONS} ${SCRIPT}
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "autoplay exited with ${result}; trace in ${WORK_DIR}/trace.txt")
endif()
file(GLOB saved RELATIVE ${WORK_DIR}/save ${WORK_DIR}/save/*)
list(SORT saved)

if(MODE STREQUAL "UPDATE")
  file(REMOVE_RECURSE ${GOLDEN_DIR}/save)
  file(MAKE_DIRECTORY ${GOLDEN_DIR}/save)
  file(COPY_FILE ${WORK_DIR}/trace.txt ${GOLDEN_DIR}/full_trial.trace)
  foreach(name ${saved})
    file(COPY_FILE ${WORK_DIR}/save/${name} ${GOLDEN_DIR}/save/${name})
  endforeach()
  message(STATUS "golden run written: tests/golden/full_trial.trace and save/ (${saved})")
  return()
endif()

set(faults "")
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK_DIR}/trace.txt ${GOLDEN_DIR}/full_trial.trace
                RESULT_VARIABLE differs)
if(differs AND NOT MODE STREQUAL "ENGLISH")
  list(APPEND faults "the trace differs: diff ${GOLDEN_DIR}/full_trial.trace ${WORK_DIR}/trace.txt")
endif()
file(GLOB expected RELATIVE ${GOLDEN_DIR}/save ${GOLDEN_DIR}/save/*)
list(SORT expected)
if(NOT saved STREQUAL expected)
  list(APPEND faults "saved files are [${saved}], the golden run saved [${expected}]")
endif()
foreach(name ${expected})
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK_DIR}/save/${name} ${GOLDEN_DIR}/save/${name}
                  RESULT_VARIABLE differs)
  if(differs)
    list(APPEND faults "save/${name} differs from the golden run's")
  endif()
endforeach()

if(MODE STREQUAL "ENGLISH")
  # Pictures and words differ; every other event is the Japanese run's.
  file(STRINGS ${WORK_DIR}/trace.txt english_lines ENCODING UTF-8)
  file(STRINGS ${GOLDEN_DIR}/full_trial.trace japanese_lines ENCODING UTF-8)
  list(FILTER english_lines EXCLUDE REGEX "^[0-9]+ (hash|text) ")
  list(FILTER japanese_lines EXCLUDE REGEX "^[0-9]+ (hash|text) ")
  if(NOT english_lines STREQUAL japanese_lines)
    list(APPEND faults "the English run's events differ from the golden run's (hash and text lines aside)")
  endif()
  file(STRINGS ${WORK_DIR}/trace.txt english_texts REGEX "^[0-9]+ text " ENCODING UTF-8)
  list(LENGTH english_texts shown)
  set(japanese_texts ${english_texts})
  list(FILTER japanese_texts INCLUDE REGEX "。|、|＜|～|「")
  list(FILTER english_texts INCLUDE REGEX "Spring\\. A month since I moved to this town\\.")
  if(shown EQUAL 0 OR japanese_texts OR NOT english_texts)
    list(APPEND faults "the English run showed ${shown} lines, Japanese ones among them: [${japanese_texts}]")
  endif()
  if(faults)
    string(REPLACE ";" "\n  " faults "${faults}")
    message(FATAL_ERROR "The whole trial in English:\n  ${faults}")
  endif()
  return()
endif()

# The recording replayed from a fresh folder of its own.
set(REPLAY_DIR ${WORK_DIR}-replay)
file(REMOVE_RECURSE ${REPLAY_DIR})
file(MAKE_DIRECTORY ${REPLAY_DIR})
file(CREATE_LINK ${GAME_DIR}/GDF ${REPLAY_DIR}/GDF SYMBOLIC)
file(CREATE_LINK ${GAME_DIR}/SE ${REPLAY_DIR}/SE SYMBOLIC)
execute_process(COMMAND ${AUTOPLAY} --data ${REPLAY_DIR} --trace ${REPLAY_DIR}/trace.txt --hash-every 30
                        ${SESSION}
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  list(APPEND faults "the recording ${SESSION} did not replay (autoplay exited with ${result})")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK_DIR}/trace.txt ${REPLAY_DIR}/trace.txt
                RESULT_VARIABLE differs)
if(differs)
  list(APPEND faults "the replayed recording's trace differs: diff ${WORK_DIR}/trace.txt ${REPLAY_DIR}/trace.txt")
endif()
foreach(name ${saved})
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK_DIR}/save/${name} ${REPLAY_DIR}/save/${name}
                  RESULT_VARIABLE differs)
  if(differs)
    list(APPEND faults "save/${name} of the replayed recording differs")
  endif()
endforeach()

if(faults)
  string(REPLACE ";" "\n  " faults "${faults}")
  message(FATAL_ERROR "The whole trial no longer plays as the golden run did:\n  ${faults}\n"
                      "If the change is meant to change the game, refresh it with tools/update_golden.sh.")
endif()
