# Builds the project with a ninth program (tests/ninth/, added to the list
# by tests/ninth/program.cmake and nothing else), and sees it everywhere the
# programs of the list go: its golden cases, its manual page, the process
# tests that take every program from the table, the installed programs and
# the Debian package; with SITE, the web page's list of programs, with the
# ninth's label, and its files.
#
#   cmake -DSOURCE=<source folder> -DBUILD=<folder> "-DOPTIONS=<option>;..."
#         "-DTESTS=<regular expression>" [-DSITE=ON] -P ninth-check.cmake
#
# OPTIONS configure the build as the calling build is configured; TESTS
# names the tests to run, of those that must name the ninth program.
cmake_minimum_required(VERSION 3.25)

function(run what)
    execute_process(COMMAND ${ARGN} OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE status)
    if(NOT status STREQUAL "0")
        message(FATAL_ERROR "${what} failed (${status}):\n${output}")
    endif()
    set(output "${output}" PARENT_SCOPE)
endfunction()

run("configuring with the ninth program" ${CMAKE_COMMAND} -S ${SOURCE} -B ${BUILD} ${OPTIONS}
    -DMORE_PROGRAMS=${SOURCE}/tests/ninth/program.cmake)
run("building with the ninth program" ${CMAKE_COMMAND} --build ${BUILD} --parallel 4)

# The tests that must be there, for the ninth program as for any other.
run("listing the tests" ctest --test-dir ${BUILD} -N)
set(failures "")
foreach(test IN LISTS TESTS)
    if(NOT output MATCHES "Test +#[0-9]+: ${test}\n")
        string(APPEND failures "no test ${test} among the build's tests\n")
    endif()
endforeach()
if(failures)
    message(FATAL_ERROR "${failures}${output}")
endif()
list(JOIN TESTS "|" selected)
run("the ninth program's tests" ctest --test-dir ${BUILD} --output-on-failure --parallel 4
    -R "^(${selected})$")

if(SITE)
    file(READ ${BUILD}/site/programs.json programs)
    string(JSON count LENGTH "${programs}")
    math(EXPR last "${count} - 1")
    string(JSON name GET "${programs}" ${last} name)
    string(JSON technique GET "${programs}" ${last} technique)
    if(NOT name STREQUAL "ninth" OR NOT technique STREQUAL "a number read back")
        message(FATAL_ERROR "the page's last program is not ninth, labelled as its source says:\n${programs}")
    endif()
    foreach(file programs/ninth.wasm programs/ninth.txt programs/ninth.cpp)
        if(NOT EXISTS ${BUILD}/site/${file})
            message(FATAL_ERROR "the site has no ${file}")
        endif()
    endforeach()
    file(READ ${BUILD}/site/index.html page)
    if(NOT page MATCHES "data-program=\"ninth\"[^>]*>ninth<span class=\"technique\">a number read back</span>")
        message(FATAL_ERROR "the page has no button for ninth with its technique")
    endif()
endif()
