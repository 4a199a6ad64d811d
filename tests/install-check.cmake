# Installs the project into a fresh prefix and checks what arrives there:
# each program of cmake/Programs.cmake, and nothing else, in bin/ with its
# manual page in share/man/man1/, each page rendering without a warning,
# and each installed program giving the output of one of its cases.
#
#   cmake -DBUILD=<build folder> -DPREFIX=<folder>
#         "-DCASES=<program>|<case files>|<stopped clock>;..."
#         -DCLOCK_LIBRARY=<stand-in> -P install-check.cmake
#
# A case's files are <case files>.in (an empty input when there is none)
# and <case files>.out; its clock stands still when a time is given.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/Programs.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/StoppedClock.cmake)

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
    list(GET parts 2 time)
    get_filename_component(case ${files} NAME)
    set(clock "")
    if(time)
        stopped_clock_command(clock ${time})
    endif()
    set(installed ${PREFIX}/bin/${program})
    file(GLOB manualPage ${PREFIX}/share/man/man1/${program}.1
        ${PREFIX}/share/man/man1/${program}.1.gz)
    if(NOT manualPage)
        string(APPEND failures "no manual page for ${program}\n")
    endif()
    if(NOT EXISTS ${installed})
        string(APPEND failures "${program} is not installed in bin/\n")
        continue()
    endif()
    set(input ${files}.in)
    if(NOT EXISTS ${input})
        set(input /dev/null)
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C TZ=UTC ${clock} ${installed}
        INPUT_FILE ${input} OUTPUT_FILE ${PREFIX}/${program}.out RESULT_VARIABLE status)
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files
        ${files}.out ${PREFIX}/${program}.out RESULT_VARIABLE differ)
    if(NOT status STREQUAL "0" OR differ)
        string(APPEND failures "installed ${program} fails its case ${case} (status ${status})\n")
    endif()
endforeach()

# bin/ holds the programs of the list and nothing else, and man1/ a page
# for each.
file(GLOB installedPrograms RELATIVE ${PREFIX}/bin ${PREFIX}/bin/*)
set(programs ${PROGRAMS})
list(SORT installedPrograms)
list(SORT programs)
if(NOT installedPrograms STREQUAL programs)
    string(APPEND failures "bin/ holds ${installedPrograms}, not the programs ${programs}\n")
endif()

# Every installed page renders as man would show it, compressed or not
# (zcat -f passes a plain file through), without a single warning.
file(GLOB pages RELATIVE ${PREFIX}/share/man/man1 ${PREFIX}/share/man/man1/*)
list(LENGTH pages pageCount)
list(LENGTH PROGRAMS programCount)
if(NOT pageCount EQUAL programCount)
    string(APPEND failures "share/man/man1/ holds ${pages}, not a page for each of ${PROGRAMS}\n")
endif()
foreach(page IN LISTS pages)
    execute_process(COMMAND zcat -f ${PREFIX}/share/man/man1/${page}
        COMMAND groff -man -ww -z
        OUTPUT_VARIABLE output ERROR_VARIABLE output RESULTS_VARIABLE statuses)
    if(NOT output STREQUAL "" OR NOT statuses STREQUAL "0;0")
        string(APPEND failures
            "the installed page ${page} does not render cleanly (${statuses}):\n${output}\n")
    endif()
endforeach()

if(failures)
    message("${failures}")
    message(FATAL_ERROR "failed")
endif()
