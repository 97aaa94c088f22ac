# Installs the build into PREFIX, moves the tree elsewhere, and lists the modules with the moved program.
file(REMOVE_RECURSE "${PREFIX}" "${PREFIX}-moved")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE installed OUTPUT_QUIET)
if(NOT installed EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${installed}")
endif()
file(RENAME "${PREFIX}" "${PREFIX}-moved")
execute_process(COMMAND "${PREFIX}-moved/bin/velmora-export" --list
                RESULT_VARIABLE listed OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT listed EQUAL 0 OR NOT out MATCHES "Export SVG +Export +1.0 +svg")
  message(FATAL_ERROR "the installed program did not find its plug-ins (${listed}):\n${out}\n${err}")
endif()
if(NOT err STREQUAL "")
  message(FATAL_ERROR "the installed program warned:\n${err}")
endif()
