# docs/FILE-FORMAT.md is made from the core's tables: the page the build
# makes now must be the page that is committed.
#   -DGENERATOR=<krt_file_format_page> -DCOMMITTED=<docs/FILE-FORMAT.md> -DOUT=<build copy>
get_filename_component(out_dir ${OUT} DIRECTORY)
file(MAKE_DIRECTORY ${out_dir})
execute_process(COMMAND ${GENERATOR} ${OUT} RESULT_VARIABLE result ERROR_VARIABLE error)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "krt_file_format_page failed (${result}): ${error}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT} ${COMMITTED} RESULT_VARIABLE differs)
if(differs)
  message(FATAL_ERROR
    "docs/FILE-FORMAT.md is not the page the code makes (${OUT}).\n"
    "Review the difference (diff ${COMMITTED} ${OUT}), then commit the page the code makes:\n"
    "  cmake --build build --target krt_file_format_page && build/tests/krt_file_format_page docs/FILE-FORMAT.md")
endif()
