# Runs the table generator into a scratch file and fails unless the result equals the
# committed table source byte for byte.
# Arguments: -DGENERATOR=<program> -DCOMMITTED=<file> -DSCRATCH=<file>
execute_process(COMMAND ${GENERATOR} ${SCRATCH} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the generator failed: ${status}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${SCRATCH} ${COMMITTED} RESULT_VARIABLE differs)
if(NOT differs EQUAL 0)
  message(FATAL_ERROR "${COMMITTED} differs from what the generator writes; run moonphase/tools/regenerate.sh")
endif()
