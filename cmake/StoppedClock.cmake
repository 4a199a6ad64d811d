# For the scripts that run a program with its calendar clock stopped.
#
#   stopped_clock_command(<variable> <time>)
#
# Sets <variable> to the command that runs the program after it with its
# calendar clock standing still at <time> ("2026-01-01 00:00:00", UTC): the
# tests' own stand-in preloaded when the script was given CLOCK_LIBRARY,
# otherwise faketime (for the Windows programs under wine). Timers and the
# monotonic clock go on as usual.
#
# When the script was also given an EMULATOR, the program is one of another
# Linux machine under qemu, and so is the stand-in: it must be preloaded
# into the emulated program alone. In qemu's own environment it would reach
# the host's loader first, which cannot load a library of another machine
# and says so on standard error. qemu sets the variables of QEMU_SET_ENV,
# separated by commas, in the environment of the program it runs.
function(stopped_clock_command variable time)
    if(CLOCK_LIBRARY AND EMULATOR)
        if(CLOCK_LIBRARY MATCHES "," OR time MATCHES ",")
            message(FATAL_ERROR "QEMU_SET_ENV cannot hold a comma: ${CLOCK_LIBRARY} ${time}")
        endif()
        set(${variable} ${CMAKE_COMMAND} -E env
            "QEMU_SET_ENV=LD_PRELOAD=${CLOCK_LIBRARY},STOPPED_CLOCK=${time}" PARENT_SCOPE)
    elseif(CLOCK_LIBRARY)
        set(${variable} ${CMAKE_COMMAND} -E env LD_PRELOAD=${CLOCK_LIBRARY}
            "STOPPED_CLOCK=${time}" PARENT_SCOPE)
    else()
        set(${variable} ${CMAKE_COMMAND} -E env FAKETIME_DONT_FAKE_MONOTONIC=1
            faketime -f ${time} PARENT_SCOPE)
    endif()
endfunction()
