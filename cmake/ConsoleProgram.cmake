# add_console_program(<name> <source>...)
#
# One of the programs: an executable on the console library, with the
# project's warnings. The C++ runtime is linked into it, so that it needs
# only the C library at run time and starts as fast as a C program.
function(add_console_program name)
    add_executable(${name} ${ARGN})
    target_link_libraries(${name} PRIVATE console warnings)
    target_link_options(${name} PRIVATE -static-libstdc++ -static-libgcc)
endfunction()
