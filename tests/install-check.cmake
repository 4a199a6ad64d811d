# Installs the project into a fresh prefix and runs each installed program
# on one of its golden cases, as cmake/RunCase.cmake runs the programs of
# the build folder: the installed programs work away from the build. Which
# files the installation holds is checked on the Debian package, which the
# same install rules fill (package-check.cmake), and the manual pages
# render in the tests manual.<program>.
#
#   cmake -DBUILD=<build folder> -DPREFIX=<folder>
#         "-DCASES=<program>|<case files>|<seconds>;..."
#         -DCLOCK_LIBRARY=<stand-in> -P install-check.cmake
#
# A case's files are <case files>.in (an empty input when there is none)
# and <case files>.out; its clock stands still when seconds are given.
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
    OUTPUT_QUIET RESULT_VARIABLE status)
if(NOT status STREQUAL "0")
    message(FATAL_ERROR "cmake --install failed: ${status}")
endif()

set(failures "")
foreach(entry IN LISTS CASES)
    string(REPLACE "|" ";" parts "${entry}")
    list(GET parts 0 program)
    list(GET parts 1 files)
    list(GET parts 2 seconds)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -DPROGRAM=${PREFIX}/bin/${program} -DCASE=${files} -DLOCALE=C
            -DCLOCK=${seconds} -DCLOCK_LIBRARY=${CLOCK_LIBRARY} -DACTUAL=${PREFIX}/${program}
            -P ${CMAKE_CURRENT_LIST_DIR}/../cmake/RunCase.cmake
        OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE status)
    if(NOT status STREQUAL "0")
        get_filename_component(case ${files} NAME)
        string(APPEND failures "installed ${program} fails its case ${case}:\n${output}\n")
    endif()
endforeach()

if(failures)
    message("${failures}")
    message(FATAL_ERROR "failed")
endif()
