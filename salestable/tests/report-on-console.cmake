# Checks the report as a console shows it: salestable runs under wine on a
# console of the given code page, the entries are typed as their prompts
# appear, and the screen at the end must hold the expected rows from its
# top, and no bar character anywhere else.
#
# Wine gives a program started on a pseudo-terminal a console, and draws
# that console on the terminal with escape sequences. tmux is the terminal
# here: it keeps the screen those sequences make, which is what is compared.
#
#   cmake -DPROGRAM=<salestable.exe> -DEMULATOR=<runner> -DTMUX=<tmux>
#         -DCODE_PAGE=<number> "-DENTRIES=<entry>;..." -DEXPECTED=<screen>
#         -DACTUAL=<file prefix> -P report-on-console.cmake
cmake_minimum_required(VERSION 3.25)

# Wine is slow to start on a busy machine: each wait allows far more than a
# run takes.
set(patience 90)

# A tmux server of this test's own, without a status line, so that the
# console is the whole 80 by 25 screen. Terminal and wine speak UTF-8,
# whatever the console's code page.
string(RANDOM LENGTH 8 serverId)
file(WRITE ${ACTUAL}.tmux.conf "set -g status off\n")
set(tmuxCommand ${CMAKE_COMMAND} -E env --unset=TMUX LC_ALL=C.UTF-8
    ${TMUX} -L consoleprograms-${serverId} -f ${ACTUAL}.tmux.conf)

# Stops the server, and the program on it, and removes its socket.
function(stop_terminal)
    execute_process(COMMAND ${tmuxCommand} kill-server OUTPUT_QUIET ERROR_QUIET)
    if(socket)
        file(REMOVE ${socket})
    endif()
endfunction()

function(fail why)
    stop_terminal()
    message(FATAL_ERROR "${why}")
endfunction()

# Runs a tmux command; what it prints goes to `out`.
function(tmux out)
    execute_process(COMMAND ${tmuxCommand} ${ARGN}
        OUTPUT_VARIABLE text ERROR_VARIABLE errors RESULT_VARIABLE status)
    if(NOT status STREQUAL "0")
        fail("tmux ${ARGN}: ${errors}")
    endif()
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

function(seconds_now out)
    string(TIMESTAMP now "%s" UTC)
    set(${out} ${now} PARENT_SCOPE)
endfunction()

# Waits until the screen shows the entry prompt `count` times.
function(wait_for_prompts count)
    seconds_now(start)
    while(TRUE)
        tmux(screen capture-pane -p -t report)
        string(REGEX MATCHALL "\\(enter -13 to exit\\):" prompts "${screen}")
        list(LENGTH prompts shown)
        if(shown GREATER_EQUAL count)
            return()
        endif()
        seconds_now(now)
        math(EXPR waited "${now} - ${start}")
        if(waited GREATER patience)
            fail("prompt ${count} did not appear; the screen shows:\n${screen}")
        endif()
        execute_process(COMMAND ${CMAKE_COMMAND} -E sleep 0.2)
    endwhile()
endfunction()

# Waits until the program has ended; its exit status goes to `out`.
function(wait_for_end out)
    seconds_now(start)
    while(NOT EXISTS ${statusFile})
        seconds_now(now)
        math(EXPR waited "${now} - ${start}")
        if(waited GREATER patience)
            tmux(screen capture-pane -p -t report)
            fail("salestable did not end; the screen shows:\n${screen}")
        endif()
        execute_process(COMMAND ${CMAKE_COMMAND} -E sleep 0.2)
    endwhile()
    file(READ ${statusFile} status)
    string(STRIP "${status}" status)
    set(${out} ${status} PARENT_SCOPE)
endfunction()

# The console's code page is set by cmd, which then starts the program on
# the same console, from the program's own folder. A shell around them
# keeps their exit status, and then the screen as they left it until the
# server is stopped, or for longer than all the waits of the test.
get_filename_component(folder ${PROGRAM} DIRECTORY)
get_filename_component(name ${PROGRAM} NAME)
set(statusFile ${ACTUAL}.status)
file(REMOVE ${statusFile})
math(EXPR holdSeconds "4 * ${patience}")
tmux(ignored new-session -d -s report -x 80 -y 25 -c ${folder}
    sh -c "\"$@\"\necho $? >'${statusFile}'\nexec sleep ${holdSeconds}" sh
    ${EMULATOR} cmd /c "chcp ${CODE_PAGE} >nul & ${name}")
tmux(socket display-message -p "#{socket_path}")
string(STRIP "${socket}" socket)

set(prompt 1)
foreach(entry IN LISTS ENTRIES)
    wait_for_prompts(${prompt})
    tmux(ignored send-keys -t report -l -- "${entry}")
    tmux(ignored send-keys -t report Enter)
    math(EXPR prompt "${prompt} + 1")
endforeach()
wait_for_end(status)
tmux(screen capture-pane -p -t report)
stop_terminal()
file(WRITE ${ACTUAL}.screen "${screen}")

set(failures "")
if(NOT status STREQUAL "0")
    string(APPEND failures "exit status ${status}, expected 0\n")
endif()

# The rows from the top of the screen, as many as the expected screen has.
file(READ ${EXPECTED} expected)
string(LENGTH "${expected}" expectedLength)
string(SUBSTRING "${screen}" 0 ${expectedLength} top)
if(NOT top STREQUAL expected)
    foreach(side expect actual)
        if(side STREQUAL "expect")
            set(text "${expected}")
        else()
            set(text "${screen}")
        endif()
        string(REPLACE "\n" "\n${side}-screen> " text "${side}-screen> ${text}")
        string(APPEND failures "${text}\n")
    endforeach()
    string(APPEND failures "the screen differs from ${EXPECTED}\n")
endif()

# The bars of the report, and no others below it.
string(REGEX MATCHALL "│" shownLines "${screen}")
string(REGEX MATCHALL "│" expectedLines "${expected}")
list(LENGTH shownLines shown)
list(LENGTH expectedLines expectedCount)
if(NOT shown EQUAL expectedCount)
    string(APPEND failures "${shown} bar characters on the screen, expected ${expectedCount}\n")
endif()

if(failures)
    message("${failures}")
    message(FATAL_ERROR "failed")
endif()
