# Builds the Debian package and checks it: the eight programs in /usr/bin,
# their manual pages, and the metadata, with the dependencies that
# dpkg-shlibdeps found.
#
#   cmake -DBUILD=<build folder> -DOUTPUT=<folder> -P package-check.cmake
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE ${OUTPUT})
execute_process(COMMAND cpack -G DEB --config ${BUILD}/CPackConfig.cmake -B ${OUTPUT}
    OUTPUT_VARIABLE log ERROR_VARIABLE log RESULT_VARIABLE status)
file(GLOB packages ${OUTPUT}/*.deb)
if(NOT status STREQUAL "0" OR NOT packages)
    message(FATAL_ERROR "cpack failed (${status}):\n${log}")
endif()
list(GET packages 0 package)

execute_process(COMMAND dpkg-deb --contents ${package} OUTPUT_VARIABLE contents)
execute_process(COMMAND dpkg-deb --field ${package} OUTPUT_VARIABLE fields)

set(failures "")
foreach(program salestable bubbleshrink bubblestop dicetally phonesplit ncompare caseconv
        floatsum)
    foreach(file usr/bin/${program} usr/share/man/man1/${program}.1)
        if(NOT contents MATCHES " \\./${file}\n")
            string(APPEND failures "the package lacks /${file}\n")
        endif()
    endforeach()
endforeach()
foreach(field "Package: consoleprograms" "Version: [0-9]+\\.[0-9]+\\.[0-9]+"
        "Maintainer: .+" "Description: .+" "Depends: .*libc6")
    if(NOT fields MATCHES "(^|\n)${field}")
        string(APPEND failures "the package has no field '${field}':\n${fields}\n")
    endif()
endforeach()

if(failures)
    message("${failures}")
    message(FATAL_ERROR "failed")
endif()
