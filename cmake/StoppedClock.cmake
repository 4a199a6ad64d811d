# For the scripts that run a program with its calendar clock stopped.
#
#   stopped_clock_command(<variable> <seconds>)
#
# Sets <variable> to the command that runs the program after it with its
# calendar clock standing still at <seconds> since 1970-01-01 00:00:00 UTC
# (1767225600 is 2026-01-01 00:00:00): the tests' own stand-in preloaded
# when the script was given CLOCK_LIBRARY, otherwise faketime (for the
# Windows programs under wine), told to read the moment as a count of
# seconds (FAKETIME_FMT) and to keep it (-f, where a moment of its own
# format would start a clock that runs on). Timers and the monotonic clock
# go on as usual.
#
# The dynamic loader splits LD_PRELOAD at every blank and colon, and knows
# no escape: a stand-in in "~/My Projects" would be two names, neither of
# them a library. So the program runs in the stand-in's own folder and
# preloads it as "./<name>", which holds none of the folder's characters.
#
# When the script was also given an EMULATOR, the program is one of another
# Linux machine under qemu, and so is the stand-in: it must be preloaded
# into the emulated program alone. In qemu's own environment it would reach
# the host's loader first, which cannot load a library of another machine
# and says so on standard error. qemu sets the variables of QEMU_SET_ENV,
# separated by commas, in the environment of the program it runs.
function(stopped_clock_command variable seconds)
    # A WebAssembly program under Node gets its clock from the runner, which
    # stops it at the moment that STOPPED_CLOCK names.
    if(EMULATOR MATCHES "run-under-node\\.mjs$")
        set(${variable} ${CMAKE_COMMAND} -E env "STOPPED_CLOCK=${seconds}" PARENT_SCOPE)
        return()
    endif()
    if(NOT CLOCK_LIBRARY)
        set(${variable} ${CMAKE_COMMAND} -E env FAKETIME_DONT_FAKE_MONOTONIC=1 FAKETIME_FMT=%s
            faketime -f ${seconds} PARENT_SCOPE)
        return()
    endif()
    get_filename_component(folder "${CLOCK_LIBRARY}" DIRECTORY)
    get_filename_component(name "${CLOCK_LIBRARY}" NAME)
    set(preload "LD_PRELOAD=./${name}")
    if(EMULATOR)
        if(name MATCHES ",")
            message(FATAL_ERROR "QEMU_SET_ENV cannot hold a comma: ${name}")
        endif()
        set(${variable} ${CMAKE_COMMAND} -E chdir ${folder} ${CMAKE_COMMAND} -E env
            "QEMU_SET_ENV=${preload},STOPPED_CLOCK=${seconds}" PARENT_SCOPE)
    else()
        set(${variable} ${CMAKE_COMMAND} -E chdir ${folder} ${CMAKE_COMMAND} -E env ${preload}
            "STOPPED_CLOCK=${seconds}" PARENT_SCOPE)
    endif()
endfunction()
