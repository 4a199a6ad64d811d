# Installs the project into a fresh prefix and runs each installed program
# on one of its golden cases, as cmake/RunCase.cmake runs the programs of
# the build folder: the installed programs work away from the build. Which
# files the installation holds is checked on the Debian package, which the
# same install rules fill (package-check.cmake), and the manual pages
# render in the tests manual.<program>.
#
#   cmake -DBUILD=<build folder> -DPREFIX=<folder> "-DPROGRAMS=<program>;..."
#         -DCASES=<cases.json> -DCLOCK_LIBRARY=<stand-in> -P install-check.cmake
#
# CASES is the build's list of golden cases (see cmake/ProgramCases.cmake);
# a case's files are <files>.in (an empty input when there is none) and
# <files>.out, and its clock stands still when it gives seconds.
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
    OUTPUT_QUIET RESULT_VARIABLE status)
if(NOT status STREQUAL "0")
    message(FATAL_ERROR "cmake --install failed: ${status}")
endif()

file(READ ${CASES} cases)
string(JSON caseCount LENGTH "${cases}")
set(failures "")
foreach(program IN LISTS PROGRAMS)
    set(files "")
    if(caseCount GREATER 0)
        math(EXPR last "${caseCount} - 1")
        foreach(at RANGE ${last})
            string(JSON caseProgram GET "${cases}" ${at} program)
            string(JSON locale GET "${cases}" ${at} locale)
            if(caseProgram STREQUAL program AND locale STREQUAL "C")
                string(JSON files GET "${cases}" ${at} files)
                string(JSON seconds GET "${cases}" ${at} clock)
                break()
            endif()
        endforeach()
    endif()
    if(files STREQUAL "")
        string(APPEND failures "${program} has no golden case in the C locale to run installed\n")
        continue()
    endif()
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
