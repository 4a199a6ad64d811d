# Checks the report's geometry: where each line ends, where the vertical line
# stands and where each column's figures end, counted in screen columns from
# 1. Runs under the C locale, where the line is '|' and every character is
# one byte wide.
#
#   cmake -DPROGRAM=<salestable> [-DEMULATOR=<runner>] -DINPUT=<entries> -DACTUAL=<file>
#         -P report-geometry.cmake
cmake_minimum_required(VERSION 3.25)

execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C ${EMULATOR} ${PROGRAM}
    INPUT_FILE ${INPUT} OUTPUT_FILE ${ACTUAL} RESULT_VARIABLE status)
if(NOT status STREQUAL "0")
    message(FATAL_ERROR "salestable exited with ${status}")
endif()

# The report starts with the line that names the salespersons.
file(READ ${ACTUAL} output)
string(REPLACE "\r\n" "\n" output "${output}")  # the line end of Windows
string(FIND "${output}" "Person 1" header)
string(SUBSTRING "${output}" 0 ${header} beforeHeader)
string(FIND "${beforeHeader}" "\n" reportStart REVERSE)
math(EXPR reportStart "${reportStart} + 1")
string(SUBSTRING "${output}" ${reportStart} -1 report)
string(REPLACE "\n" ";" lines "${report}")

set(failures "")

# The line `name` is `width` columns wide.
function(expect_width name line width)
    string(LENGTH "${line}" length)
    if(NOT length EQUAL width)
        set(failures "${failures}${name}: ${length} columns, expected ${width}\n" PARENT_SCOPE)
    endif()
endfunction()

# Each of the columns holds the last character of something: not a blank, and
# followed by a blank or by the end of the line.
function(expect_ends name line)
    string(LENGTH "${line}" length)
    foreach(column IN LISTS ARGN)
        math(EXPR at "${column} - 1")
        string(SUBSTRING "${line}" ${at} 1 last)
        set(next " ")
        if(column LESS length)
            string(SUBSTRING "${line}" ${column} 1 next)
        endif()
        if(last STREQUAL " " OR NOT next STREQUAL " ")
            set(failures "${failures}${name}: nothing ends in column ${column}: '${line}'\n" PARENT_SCOPE)
            return()
        endif()
    endforeach()
endfunction()

# The vertical line stands in column 68.
function(expect_line name line)
    string(SUBSTRING "${line}" 67 1 mark)
    if(NOT mark STREQUAL "|")
        set(failures "${failures}${name}: no line in column 68: '${line}'\n" PARENT_SCOPE)
    endif()
endfunction()

list(GET lines 0 header)
list(GET lines 1 rule)
expect_width(header "${header}" 79)
expect_ends(header "${header}" 26 39 52 65 79)
expect_line(header "${header}")
expect_width(rule "${rule}" 79)
expect_ends(rule "${rule}" 27 40 53 66 79)
expect_line(rule "${rule}")

foreach(product RANGE 1 5)
    math(EXPR spacerAt "2 * ${product}")
    math(EXPR productAt "2 * ${product} + 1")
    list(GET lines ${spacerAt} spacer)
    list(GET lines ${productAt} productLine)
    expect_width("spacer ${product}" "${spacer}" 68)
    expect_line("spacer ${product}" "${spacer}")
    expect_width("product ${product}" "${productLine}" 78)
    expect_ends("product ${product}" "${productLine}" 26 39 52 65 78)
    expect_line("product ${product}" "${productLine}")
endforeach()

list(GET lines 12 lastSpacer)
list(GET lines 13 fullRule)
list(GET lines 15 totals)
expect_width("last spacer" "${lastSpacer}" 68)
expect_line("last spacer" "${lastSpacer}")
expect_width("full rule" "${fullRule}" 79)
if(NOT fullRule MATCHES "^-+$")
    string(APPEND failures "full rule: not all hyphens: '${fullRule}'\n")
endif()
expect_width(totals "${totals}" 65)
expect_ends(totals "${totals}" 26 39 52 65)

if(failures)
    message("${failures}")
    message(FATAL_ERROR "failed")
endif()
