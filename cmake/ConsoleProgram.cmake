include(${CMAKE_CURRENT_LIST_DIR}/GzipFile.cmake)

# add_console_program(<name> <source>...)
#
# One of the programs: an executable on the console library, with the
# project's warnings. The C++ runtime is linked into it, so that it needs
# only the C library at run time and starts as fast as a C program. It is
# installed in bin/, with its manual page <name>.1 from the same folder,
# compressed as Debian installs manual pages.
function(add_console_program name)
    if(NOT name IN_LIST PROGRAMS)
        message(FATAL_ERROR "${name} is not in the list of programs, cmake/Programs.cmake")
    endif()
    add_executable(${name} ${ARGN})
    target_link_libraries(${name} PRIVATE console warnings)
    if(NOT WASI)  # where every program is linked so, and clang takes no such option
        target_link_options(${name} PRIVATE -static-libstdc++ -static-libgcc)
    endif()
    install(TARGETS ${name} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    # The page names the project's version in its footer.
    configure_file(${name}.1 ${name}.1 @ONLY)
    add_gzip_file(${name}-page ${CMAKE_CURRENT_BINARY_DIR}/${name}.1
        ${CMAKE_CURRENT_BINARY_DIR}/${name}.1.gz)
    install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${name}.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endfunction()
