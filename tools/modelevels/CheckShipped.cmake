# Runs modelevels into a scratch folder and compares each table with the shipped one.
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
execute_process(COMMAND ${TOOL} ${OUT} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "modelevels failed (${rc})")
endif()
foreach(name LipstickLevelConfig EndLessLevelConfig EndLessLevelBConfig EndgameLevelConfig LevelChallConfig
    TrophyLevelChallConfig FestivalLevelConfig OnlineLevelChallConfig)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT}/${name}.bytes ${SHIPPED}/${name}.bytes
    RESULT_VARIABLE differs)
  if(differs)
    message(FATAL_ERROR "${SHIPPED}/${name}.bytes is not what modelevels writes; regenerate them with: modelevels ${SHIPPED}")
  endif()
endforeach()
