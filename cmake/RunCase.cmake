# Runs one golden case of a program; see ProgramCases.cmake.
#
#   cmake -DPROGRAM=<exe> -DCASE=<dir/name> -DLOCALE=<locale> -DLOCPATH=<dir>
#         [-DCLOCK=<seconds> [-DCLOCK_LIBRARY=<stand-in>]] [-DEMULATOR=<runner>]
#         [-DLINE_END=CRLF]
#         -DACTUAL=<file prefix> -P RunCase.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/StoppedClock.cmake)

set(input ${CASE}.in)
if(NOT EXISTS ${input})
    set(input ${ACTUAL}.empty)
    file(WRITE ${input} "")
endif()

set(command ${EMULATOR} ${PROGRAM})
if(CLOCK)
    stopped_clock_command(stopClock ${CLOCK})
    set(command ${stopClock} ${command})
endif()

# The output expected: the case's file, with the system's line end.
set(expected ${CASE}.out)
if(LINE_END STREQUAL "CRLF")
    file(READ ${CASE}.out text)
    string(REPLACE "\n" "\r\n" text "${text}")
    set(expected ${ACTUAL}.expected)
    file(WRITE ${expected} "${text}")
endif()

execute_process(
    COMMAND ${CMAKE_COMMAND} -E env LC_ALL=${LOCALE} LOCPATH=${LOCPATH} TZ=UTC ${command}
    INPUT_FILE ${input}
    OUTPUT_FILE ${ACTUAL}.out
    ERROR_FILE ${ACTUAL}.err
    RESULT_VARIABLE status)

set(failures "")
if(NOT status STREQUAL "0")
    string(APPEND failures "exit status ${status}, expected 0\n")
endif()
file(SIZE ${ACTUAL}.err errorSize)
if(errorSize GREATER 0)
    file(READ ${ACTUAL}.err errors)
    string(APPEND failures "standard error is not empty:\n${errors}\n")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${expected} ${ACTUAL}.out
    RESULT_VARIABLE differ)
if(differ)
    # Shows both outputs a line at a time, long ones cut short.
    foreach(side expect actual)
        if(side STREQUAL "expect")
            file(READ ${expected} text LIMIT 4000)
        else()
            file(READ ${ACTUAL}.out text LIMIT 4000)
        endif()
        string(REPLACE "\n" "\n${side}-out> " text "${side}-out> ${text}")
        string(APPEND failures "${text}\n")
    endforeach()
    string(APPEND failures "standard output differs from ${expected}\n")
endif()

if(failures)
    message("${failures}")
    message(FATAL_ERROR "failed")
endif()
