include(${CMAKE_CURRENT_LIST_DIR}/GzipFile.cmake)

# add_console_program(<name> <source>)
#
# One of the programs: an executable on the console library, with the
# project's warnings. The C++ runtime is linked into it, so that it needs
# only the C library at run time and starts as fast as a C program. It is
# installed in bin/, with its manual page <name>.1 from the same folder,
# compressed as Debian installs manual pages.
#
# The program says what it does once, in the description of its
# console::Program block, which --help prints; the manual page's NAME line
# takes it from there as @PROGRAM_SUMMARY@, without its full stop and with
# a small first letter ("Adds up ..." gives "floatsum \- adds up ...").
# The technique it shows, from the same block, is the target's property
# PROGRAM_TECHNIQUE, for the web page.
function(add_console_program name source)
    file(READ ${source} text)
    string(REGEX MATCH "console::Program program = {[^}]*}" block "${text}")
    string(REGEX MATCHALL "\"[^\"]*\"" literals "${block}")
    list(POP_FRONT literals)  # the name
    list(POP_FRONT literals technique)
    string(REPLACE "\"" "" technique "${technique}")
    string(REPLACE "\"" "" PROGRAM_SUMMARY "${literals}")
    string(REPLACE ";" "" PROGRAM_SUMMARY "${PROGRAM_SUMMARY}")
    if(NOT PROGRAM_SUMMARY MATCHES "^([A-Z])([^\\]*)\\.$")
        message(FATAL_ERROR "${source}: no console::Program block whose description is a "
            "sentence, with no escape and no semicolon")
    endif()
    string(TOLOWER "${CMAKE_MATCH_1}" first)
    set(PROGRAM_SUMMARY "${first}${CMAKE_MATCH_2}")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
    if(NOT name IN_LIST PROGRAMS)
        message(FATAL_ERROR "${name} is not in the list of programs, cmake/Programs.cmake")
    endif()
    add_executable(${name} ${source})
    set_property(TARGET ${name} PROPERTY PROGRAM_TECHNIQUE "${technique}")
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
