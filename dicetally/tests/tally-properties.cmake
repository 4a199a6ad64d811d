# Runs dicetally at several fixed seconds and checks its counts: eleven of
# them, adding up to 36000, spread as the sums of two dice are (a chi-square
# test with a bound far above any fair run), and equal for two runs in the
# same second and for runs 65536 seconds apart, but not for the next second;
# also past 2038-01-19 03:14:07, where a 32-bit time_t ends.
#
#   cmake -DPROGRAM=<dicetally> [-DEMULATOR=<runner>] [-DCLOCK_LIBRARY=<stand-in>]
#         -DACTUAL=<file prefix> -P tally-properties.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/StoppedClock.cmake)

set(failures "")

# The counts printed by a run at `seconds` since 1970-01-01 00:00:00 UTC, as
# a list.
function(counts_at seconds result)
    stopped_clock_command(stopClock ${seconds})
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env TZ=UTC ${stopClock} ${EMULATOR} ${PROGRAM}
        OUTPUT_FILE ${ACTUAL}.out RESULT_VARIABLE status)
    if(NOT status STREQUAL "0")
        message(FATAL_ERROR "dicetally at ${seconds} exited with ${status}")
    endif()
    # The counts stand on the line under the rule.
    file(READ ${ACTUAL}.out output)
    string(REPLACE "\r\n" "\n" output "${output}")  # the line end of Windows
    string(REGEX MATCH "----\n([ 0-9]*)\n\n$" countLine "${output}")
    string(REGEX MATCHALL "[0-9]+" counts "${CMAKE_MATCH_1}")
    set(${result} "${counts}" PARENT_SCOPE)
endfunction()

# Chi-square bound for 10 degrees of freedom, in thousandths: a fair run
# passes 60 with a chance far below one in a billion of failing.
set(chiSquareBound 60000)

set(newYear2026 1767225600)  # 2026-01-01 00:00:00
foreach(seconds ${newYear2026}
        1773578096   # 2026-03-15 12:34:56
        1814691607   # 2027-07-04 09:00:07
        1922313599   # 2030-11-30 23:59:59
        1000000000)  # 2001-09-09 01:46:40
    counts_at(${seconds} counts)
    list(LENGTH counts countCount)
    if(NOT countCount EQUAL 11)
        string(APPEND failures "${seconds}: ${countCount} counts, expected 11\n")
        continue()
    endif()
    set(total 0)
    set(chiSquare 0)
    foreach(index RANGE 10)
        list(GET counts ${index} count)
        # Of 36 throws, 1 gives 2, 2 give 3, ... 6 give 7, ... 1 gives 12.
        if(index LESS 5)
            math(EXPR ways "${index} + 1")
        else()
            math(EXPR ways "11 - ${index}")
        endif()
        math(EXPR expected "1000 * ${ways}")
        math(EXPR total "${total} + ${count}")
        math(EXPR chiSquare
            "${chiSquare} + (${count} - ${expected}) * (${count} - ${expected}) * 1000 / ${expected}")
    endforeach()
    if(NOT total EQUAL 36000)
        string(APPEND failures "${seconds}: counts add up to ${total}, not 36000\n")
    endif()
    if(chiSquare GREATER chiSquareBound)
        string(APPEND failures "${seconds}: chi-square ${chiSquare}/1000 above the bound: ${counts}\n")
    endif()
endforeach()

math(EXPR wrappedAt "${newYear2026} + 65536")
math(EXPR nextAt "${newYear2026} + 1")
counts_at(${newYear2026} first)
counts_at(${newYear2026} again)
counts_at(${wrappedAt} wrapped)
counts_at(${nextAt} next)
if(NOT again STREQUAL first)
    string(APPEND failures "two runs in one second differ: ${first} and ${again}\n")
endif()
if(NOT wrapped STREQUAL first)
    string(APPEND failures "runs 65536 seconds apart differ: ${first} and ${wrapped}\n")
endif()
if(next STREQUAL first)
    string(APPEND failures "the next second gives the same counts: ${first}\n")
endif()

# 2^31 seconds after 1970 (2038-01-19 03:14:08), the first second that a
# 32-bit time_t cannot hold, the one after it, and the one 65536 earlier.
math(EXPR past2038At "1 << 31")
math(EXPR past2038NextAt "${past2038At} + 1")
math(EXPR before2038At "${past2038At} - 65536")
counts_at(${before2038At} before2038)
counts_at(${past2038At} past2038)
counts_at(${past2038NextAt} past2038Next)
if(NOT past2038 STREQUAL before2038)
    string(APPEND failures
        "runs 65536 seconds apart across 2038-01-19 03:14:07 differ: ${before2038} and ${past2038}\n")
endif()
if(past2038Next STREQUAL past2038)
    string(APPEND failures "two seconds past 2038-01-19 03:14:07 give the same counts: ${past2038}\n")
endif()

if(failures)
    message("${failures}")
    message(FATAL_ERROR "failed")
endif()
