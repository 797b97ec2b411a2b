# Runs the image generator into OUT and compares every file it writes with
# the committed file of the same name in ASSETS.
file(REMOVE_RECURSE ${OUT})
execute_process(COMMAND ${GENERATOR} ${OUT} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "make_assets failed: ${status}")
endif()
file(GLOB made RELATIVE ${OUT} ${OUT}/*)
list(LENGTH made count)
if(count LESS 24)
  message(FATAL_ERROR "make_assets wrote only ${count} files")
endif()
foreach(name IN LISTS made)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT}/${name} ${ASSETS}/${name}
                  RESULT_VARIABLE differs)
  if(NOT differs EQUAL 0)
    message(FATAL_ERROR "assets/${name} differs from what tools/make_assets draws")
  endif()
endforeach()
