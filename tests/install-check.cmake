# Installs the project into a fresh prefix and checks what arrives there:
# each program in bin/ with its manual page in share/man/man1/, and each
# installed program giving the output of one of its cases.
#
#   cmake -DBUILD=<build folder> -DPREFIX=<folder> -DSOURCE=<source folder>
#         "-DCASES=<program>/<case folder>/<case>[/<stopped clock>];..."
#         -DCLOCK_LIBRARY=<stand-in> -P install-check.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/StoppedClock.cmake)

file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
    OUTPUT_QUIET RESULT_VARIABLE status)
if(NOT status STREQUAL "0")
    message(FATAL_ERROR "cmake --install failed: ${status}")
endif()

set(failures "")
foreach(entry IN LISTS CASES)
    string(REPLACE "/" ";" parts "${entry}")
    list(GET parts 0 program)
    list(GET parts 1 folder)
    list(GET parts 2 case)
    set(clock "")
    list(LENGTH parts partCount)
    if(partCount GREATER 3)
        list(GET parts 3 time)
        stopped_clock_command(clock ${time})
    endif()
    set(installed ${PREFIX}/bin/${program})
    if(NOT EXISTS ${PREFIX}/share/man/man1/${program}.1)
        string(APPEND failures "no manual page for ${program}\n")
    endif()
    if(NOT EXISTS ${installed})
        string(APPEND failures "${program} is not installed in bin/\n")
        continue()
    endif()
    set(input ${SOURCE}/${folder}/tests/${case}.in)
    if(NOT EXISTS ${input})
        set(input /dev/null)
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C TZ=UTC ${clock} ${installed}
        INPUT_FILE ${input} OUTPUT_FILE ${PREFIX}/${program}.out RESULT_VARIABLE status)
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files
        ${SOURCE}/${folder}/tests/${case}.out ${PREFIX}/${program}.out RESULT_VARIABLE differ)
    if(NOT status STREQUAL "0" OR differ)
        string(APPEND failures "installed ${program} fails its case ${case} (status ${status})\n")
    endif()
endforeach()

file(GLOB installedPrograms RELATIVE ${PREFIX}/bin ${PREFIX}/bin/*)
list(LENGTH installedPrograms programCount)
if(NOT programCount EQUAL 8)
    string(APPEND failures "bin/ holds ${installedPrograms}, not the eight programs\n")
endif()

if(failures)
    message("${failures}")
    message(FATAL_ERROR "failed")
endif()
