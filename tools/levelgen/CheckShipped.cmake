# Runs levelgen and compares its table with the shipped one.
execute_process(COMMAND ${TOOL} ${ARGS} ${OUT} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "levelgen failed (${rc})")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT} ${SHIPPED} RESULT_VARIABLE differs)
if(differs)
  message(FATAL_ERROR "${SHIPPED} is not what levelgen writes; regenerate it with: levelgen ${ARGS} ${SHIPPED}")
endif()
