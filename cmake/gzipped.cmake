# yearwall_gzipped(TARGET SOURCE OUTPUT_VARIABLE): SOURCE compressed at build
# time as Debian wants documentation (gzip -9n: the most compression, and no
# name or time stamp, so every build gives the same bytes). OUTPUT_VARIABLE
# receives the .gz file's path in the build folder.
include_guard(GLOBAL)
find_program(YEARWALL_GZIP gzip REQUIRED)
function(yearwall_gzipped target source output_variable)
  get_filename_component(name ${source} NAME)
  set(copy ${CMAKE_CURRENT_BINARY_DIR}/gzipped/${name})
  add_custom_command(OUTPUT ${copy}.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${copy}
    COMMAND ${YEARWALL_GZIP} -9nf ${copy}
    DEPENDS ${source}
    COMMENT "Compressing ${name}"
    VERBATIM)
  add_custom_target(${target} ALL DEPENDS ${copy}.gz)
  set(${output_variable} ${copy}.gz PARENT_SCOPE)
endfunction()
