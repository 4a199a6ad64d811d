# Golden cases for the programs.
#
#   add_program_cases(<program> [LOCALE <locale>] [CLOCK <seconds>] <case>...)
#
# Registers the test <program>.<case> for each case. The program runs with
# tests/<case>.in as its standard input (an empty input when there is no such
# file) and LC_ALL set to the locale (C unless LOCALE says otherwise); with
# CLOCK its calendar clock stands still at that many seconds since
# 1970-01-01 00:00:00 UTC. The case passes when standard output equals
# tests/<case>.out byte for byte, standard error is empty and the exit
# status is 0.
#
#   add_program_case_table(<program> PROMPT <text> CASES
#       <case> <input> <answer>
#       ...)
#
# The same for cases kept as rows of a table, in the C locale: the program
# reads <input>, and must write <text> (what it prints before it reads, the
# same for every row) followed by <answer>. The texts are CMake strings, so
# "\n", "\r" and "\t" stand for their characters. The table writes each row
# into cases/<case>.in and cases/<case>.out in the build folder, where its
# test reads them as it reads a case's files; one table a folder.
#
# Every case registered so far is in the GLOBAL property PROGRAM_CASES, a
# JSON array with an object for each case: "program", its program; "test",
# its test's name; "files", its files <files>.in (when there is one) and
# <files>.out; "locale"; and "clock", the seconds its clock stands at (""
# when it runs). The build writes it into cases.json in the build folder
# (write_program_cases, PROGRAM_CASES_FILE), which the install check and the web page's tests
# read; CMake reads it with string(JSON).
#
# In a cross build the program runs under the cross-compiling emulator:
# wine for Windows, qemu for the other Linux machines, Node for WebAssembly.
# On Windows the expected output has carriage return and line feed for each
# newline. Cases of other locales are not run there: the locale's character
# set does not reach a Windows program, whose line follows the console's
# code page. Nor are the cases of code page 437 run on WebAssembly: its C
# library knows no character set but ASCII, for C, and UTF-8.

set(PROGRAM_CASE_RUNNER ${CMAKE_CURRENT_LIST_DIR}/RunCase.cmake)

# The code page 437 locale is built into the build tree by a fixture, since
# the system has none. The host's localedef writes it in the byte order of
# the machine the programs are built for: the C library reads no other.
# The system's own UTF-8 locale is compiled for the host, so a cross build
# has one built the same way.
set(PROGRAM_CASE_LOCALES ${PROJECT_BINARY_DIR}/locales)
if(NOT WIN32 AND NOT WASI)
    set(localeByteOrder --little-endian)
    if(CMAKE_CXX_BYTE_ORDER STREQUAL "BIG_ENDIAN")
        set(localeByteOrder --big-endian)
    endif()
    file(MAKE_DIRECTORY ${PROGRAM_CASE_LOCALES})
    add_test(NAME locale.ibm437
        COMMAND localedef ${localeByteOrder} -f IBM437 -i en_US ${PROGRAM_CASE_LOCALES}/en_US.IBM437)
    set_tests_properties(locale.ibm437 PROPERTIES FIXTURES_SETUP locale.ibm437)
    if(CMAKE_CROSSCOMPILING)
        add_test(NAME locale.utf8
            COMMAND localedef ${localeByteOrder} -f UTF-8 -i C ${PROGRAM_CASE_LOCALES}/C.UTF-8)
        set_tests_properties(locale.utf8 PROPERTIES FIXTURES_SETUP locale.utf8)
    endif()
endif()
set(PROGRAM_CASE_LINE_END LF)
if(WIN32)
    set(PROGRAM_CASE_LINE_END CRLF)
endif()

# The tests' stand-ins for functions of the C library, which the tests
# preload into the programs, are built into a folder whose name holds a
# blank, a quote, a dollar sign and a letter beyond ASCII, as users' folders
# may: every test that preloads one shows that such a folder does no harm.
set(TEST_STAND_IN_DIR "${PROJECT_BINARY_DIR}/stand-ins in a b'c $dé")

# The stand-in that stops a program's calendar clock (see StoppedClock.cmake).
# A Windows program under wine cannot load it, and is given faketime instead;
# a WebAssembly program's clock is its runner's, which stops it itself.
set(PROGRAM_CLOCK_LIBRARY "")
if(NOT WIN32 AND NOT WASI)
    add_library(stoppedclock MODULE ${PROJECT_SOURCE_DIR}/tests/stoppedclock.cpp)
    target_link_libraries(stoppedclock PRIVATE warnings ${CMAKE_DL_LIBS})
    # It goes into programs built with or without the sanitizers alike.
    target_compile_options(stoppedclock PRIVATE -fno-sanitize=all)
    target_link_options(stoppedclock PRIVATE -fno-sanitize=all)
    set_target_properties(stoppedclock PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${TEST_STAND_IN_DIR})
    set(PROGRAM_CLOCK_LIBRARY $<TARGET_FILE:stoppedclock>)
endif()

# Under wine, one session of it serves all the tests that run programs:
# started before the first, stopped after the last. A test that runs a
# program names the fixture in PROGRAM_TEST_FIXTURES. (qemu, which runs the
# programs of the other Linux machines, starts afresh for each program.)
set(PROGRAM_TEST_FIXTURES "")
if(WIN32 AND CMAKE_CROSSCOMPILING_EMULATOR)
    add_test(NAME emulator.start COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} --start-session)
    add_test(NAME emulator.stop COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} --stop-session)
    set_tests_properties(emulator.start PROPERTIES FIXTURES_SETUP emulator)
    set_tests_properties(emulator.stop PROPERTIES FIXTURES_CLEANUP emulator)
    set(PROGRAM_TEST_FIXTURES emulator)
endif()

# Sets <variable> to <text> as a JSON string, in quotes.
function(json_string variable text)
    string(REPLACE "\\" "\\\\" text "${text}")
    string(REPLACE "\"" "\\\"" text "${text}")
    set(${variable} "\"${text}\"" PARENT_SCOPE)
endfunction()

# Registers the test <program>.<case> on the case's files, <files>.in and
# <files>.out.
function(add_program_case program case files locale clock)
    if(NOT EXISTS ${files}.out)
        message(FATAL_ERROR "${program} case '${case}' has no ${case}.out")
    endif()
    add_test(NAME ${program}.${case}
        COMMAND ${CMAKE_COMMAND}
            -DPROGRAM=$<TARGET_FILE:${program}>
            -DCASE=${files}
            -DLOCALE=${locale}
            -DLOCPATH=${PROGRAM_CASE_LOCALES}
            "-DCLOCK=${clock}"
            "-DCLOCK_LIBRARY=${PROGRAM_CLOCK_LIBRARY}"
            "-DEMULATOR=${CMAKE_CROSSCOMPILING_EMULATOR}"
            -DLINE_END=${PROGRAM_CASE_LINE_END}
            -DACTUAL=${CMAKE_CURRENT_BINARY_DIR}/${case}
            -P ${PROGRAM_CASE_RUNNER})
    set(fixtures ${PROGRAM_TEST_FIXTURES})
    if(locale MATCHES "IBM437")
        list(APPEND fixtures locale.ibm437)
    elseif(locale MATCHES "UTF-8" AND CMAKE_CROSSCOMPILING)
        list(APPEND fixtures locale.utf8)
    endif()
    set_tests_properties(${program}.${case} PROPERTIES TIMEOUT 20
        FIXTURES_REQUIRED "${fixtures}")
    get_property(cases GLOBAL PROPERTY PROGRAM_CASES)
    if(NOT cases)
        set(cases "[]")
    endif()
    set(test ${program}.${case})
    set(entry "{}")
    foreach(field program test files locale clock)
        json_string(value "${${field}}")
        string(JSON entry SET "${entry}" ${field} "${value}")
    endforeach()
    string(JSON count LENGTH "${cases}")
    string(JSON cases SET "${cases}" ${count} "${entry}")
    set_property(GLOBAL PROPERTY PROGRAM_CASES "${cases}")
endfunction()

function(add_program_cases program)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "LOCALE;CLOCK" "")
    if(NOT arg_LOCALE)
        set(arg_LOCALE C)
    endif()
    if(WIN32 AND NOT arg_LOCALE STREQUAL "C")
        return()
    endif()
    if(WASI AND arg_LOCALE MATCHES "IBM437")
        return()
    endif()
    foreach(case IN LISTS arg_UNPARSED_ARGUMENTS)
        add_program_case(${program} ${case} ${CMAKE_CURRENT_SOURCE_DIR}/${case} ${arg_LOCALE}
            "${arg_CLOCK}")
    endforeach()
endfunction()

# The rows are read by their place among the arguments (ARGV4, ARGV5, ...),
# which keeps each text as it was written, blanks, semicolons and empty
# texts included.
function(add_program_case_table program)
    if(ARGC LESS 7 OR NOT ARGV1 STREQUAL "PROMPT" OR NOT ARGV3 STREQUAL "CASES")
        message(FATAL_ERROR "add_program_case_table(${program} PROMPT <text> CASES <rows>)")
    endif()
    math(EXPR leftOver "(${ARGC} - 4) % 3")
    if(NOT leftOver EQUAL 0)
        message(FATAL_ERROR "${program}'s table has a row without its name, input or answer")
    endif()
    get_directory_property(tableMade PROGRAM_CASE_TABLE)
    if(tableMade)
        message(FATAL_ERROR "${program}'s table is the second in ${CMAKE_CURRENT_SOURCE_DIR}")
    endif()
    set_directory_properties(PROPERTIES PROGRAM_CASE_TABLE ${program})

    # Made afresh, so that it holds no case that the table has lost (the web
    # page's tests run every case they find there).
    set(dir ${CMAKE_CURRENT_BINARY_DIR}/cases)
    file(REMOVE_RECURSE ${dir})
    set(cases "")
    math(EXPR lastRow "${ARGC} - 3")
    foreach(nameAt RANGE 4 ${lastRow} 3)
        math(EXPR inputAt "${nameAt} + 1")
        math(EXPR answerAt "${nameAt} + 2")
        set(case "${ARGV${nameAt}}")
        # A row that lost a field would shift the next row's input here.
        if(NOT case MATCHES "^[a-z0-9]+(-[a-z0-9]+)*$" OR case IN_LIST cases)
            message(FATAL_ERROR "${program}'s table has a row named '${case}'")
        endif()
        list(APPEND cases ${case})
        file(WRITE ${dir}/${case}.in "${ARGV${inputAt}}")
        file(WRITE ${dir}/${case}.out "${ARGV2}${ARGV${answerAt}}")
        add_program_case(${program} ${case} ${dir}/${case} C "")
    endforeach()
endfunction()

# Writes every case registered into cases.json, once all are.
set(PROGRAM_CASES_FILE ${PROJECT_BINARY_DIR}/cases.json)
function(write_program_cases)
    get_property(cases GLOBAL PROPERTY PROGRAM_CASES)
    file(CONFIGURE OUTPUT ${PROGRAM_CASES_FILE} CONTENT "@cases@\n" @ONLY)
endfunction()
