# For the scripts that run a program with its calendar clock stopped.
#
#   stopped_clock_command(<variable> <time>)
#
# Sets <variable> to the command that runs the program after it with its
# calendar clock standing still at <time> ("2026-01-01 00:00:00", UTC): the
# tests' own stand-in preloaded when the script was given CLOCK_LIBRARY,
# otherwise faketime (for the Windows programs under wine). Timers and the
# monotonic clock go on as usual.
function(stopped_clock_command variable time)
    if(CLOCK_LIBRARY)
        set(${variable} ${CMAKE_COMMAND} -E env LD_PRELOAD=${CLOCK_LIBRARY}
            "STOPPED_CLOCK=${time}" PARENT_SCOPE)
    else()
        set(${variable} ${CMAKE_COMMAND} -E env FAKETIME_DONT_FAKE_MONOTONIC=1
            faketime -f ${time} PARENT_SCOPE)
    endif()
endfunction()
