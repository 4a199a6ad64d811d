# Builds the Debian package and checks it: the programs of the build
# (PROGRAMS) in /usr/bin, and nothing else there, stripped; their
# manual pages in /usr/share/man/man1, and nothing else there; the pages
# and the changelog compressed so that the bytes depend on the
# contents alone; the copyright file with the licence of LICENSE; and the
# metadata, with the dependencies that dpkg-shlibdeps found, the version
# that the changelog gives, and a description that names each program.
#
# With -DHARDENED=ON, as for the release build, each program must also show
# the hardening of Debian's build flags: the stack protector's check
# (__stack_chk_fail), the checked functions of _FORTIFY_SOURCE (__*_chk),
# relocations made read-only (GNU_RELRO) and bound at start-up (BIND_NOW).
#
#   cmake -DBUILD=<build folder> -DOUTPUT=<folder> -DSOURCE=<source folder>
#         ["-DPROGRAMS=<program>;..."] [-DHARDENED=ON] -P package-check.cmake
#
# Without PROGRAMS, the programs are those of cmake/Programs.cmake.
cmake_minimum_required(VERSION 3.25)
if(NOT DEFINED PROGRAMS)
    include(${CMAKE_CURRENT_LIST_DIR}/../cmake/Programs.cmake)
endif()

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
set(root ${OUTPUT}/root)
execute_process(COMMAND dpkg-deb --extract ${package} ${root})

set(failures "")
set(doc usr/share/doc/consoleprograms)
set(compressed ${doc}/changelog.gz)
foreach(program IN LISTS PROGRAMS)
    list(APPEND compressed usr/share/man/man1/${program}.1.gz)
    set(binary ${root}/usr/bin/${program})
    execute_process(COMMAND readelf --section-headers --wide ${binary}
        OUTPUT_VARIABLE sections ERROR_VARIABLE sections)
    if(NOT sections MATCHES "\\.text" OR sections MATCHES "\\.symtab")
        string(APPEND failures "/usr/bin/${program} is missing or not stripped\n")
    endif()
    if(HARDENED)
        execute_process(COMMAND readelf --dyn-syms --dynamic --program-headers --wide ${binary}
            OUTPUT_VARIABLE elf ERROR_VARIABLE elf)
        foreach(mark "UND __stack_chk_fail@" "UND __[a-z]+_chk@" "GNU_RELRO" "\\(FLAGS\\) +BIND_NOW")
            if(NOT elf MATCHES "${mark}")
                string(APPEND failures "/usr/bin/${program} is not hardened: no ${mark}\n")
            endif()
        endforeach()
    endif()
endforeach()
# /usr/bin holds the programs, and man1 their pages, and nothing else.
function(files_in folder variable)
    string(REGEX MATCHALL " \\./${folder}/[^/\n]+\n" files "${contents}")
    string(REGEX REPLACE " \\./${folder}/([^/\n]+)\n" "\\1" files "${files}")
    list(SORT files)
    set(${variable} "${files}" PARENT_SCOPE)
endfunction()
set(programs ${PROGRAMS})
list(SORT programs)
set(pages ${programs})
list(TRANSFORM pages APPEND .1.gz)
files_in(usr/bin binaries)
files_in(usr/share/man/man1 manualPages)
if(NOT binaries STREQUAL programs)
    string(APPEND failures "/usr/bin holds ${binaries}, not the programs ${programs}\n")
endif()
if(NOT manualPages STREQUAL pages)
    string(APPEND failures "/usr/share/man/man1 holds ${manualPages}, not the pages ${pages}\n")
endif()
foreach(file ${doc}/changelog.gz ${doc}/copyright)
    if(NOT contents MATCHES " \\./${file}\n")
        string(APPEND failures "the package lacks /${file}\n")
    endif()
endforeach()

# gzip -9n: the header holds no file name and no time, only the flag of the
# best compression and the system (1f8b 08 flags=00 time=00000000 02 03).
foreach(file IN LISTS compressed)
    if(EXISTS ${root}/${file})
        file(READ ${root}/${file} header LIMIT 10 HEX)
        if(NOT header STREQUAL "1f8b0800000000000203")
            string(APPEND failures "/${file} has the gzip header ${header}, not that of gzip -9n\n")
        endif()
    endif()
endforeach()

# The copyright file is in the machine-readable format, and its licence is
# the text of LICENSE from the permission on, as the format indents it.
file(READ ${SOURCE}/LICENSE licence)
string(REGEX REPLACE "^.*\n(Permission )" "\\1" licence "${licence}")
string(REGEX REPLACE "[ \n]+" " " licence "${licence}")
if(EXISTS ${root}/${doc}/copyright)
    file(READ ${root}/${doc}/copyright copyright)
    string(REPLACE "\n .\n" "\n" copyright "${copyright}")
    string(REGEX REPLACE "[ \n]+" " " copyright "${copyright}")
    if(NOT copyright MATCHES "^Format: https://www\\.debian\\.org/doc/packaging-manuals/copyright-format/1\\.0/ ")
        string(APPEND failures "/${doc}/copyright is not in the machine-readable format\n")
    endif()
    string(FIND "${copyright}" "${licence}" at)
    if(at EQUAL -1)
        string(APPEND failures "/${doc}/copyright does not hold the licence of LICENSE\n")
    endif()
endif()

# The changelog's latest entry is of this package and of its version.
execute_process(COMMAND dpkg-deb --field ${package} Version OUTPUT_VARIABLE version
    OUTPUT_STRIP_TRAILING_WHITESPACE)
execute_process(COMMAND zcat ${root}/${doc}/changelog.gz COMMAND dpkg-parsechangelog --file -
    OUTPUT_VARIABLE latest ERROR_VARIABLE latest)
string(REPLACE "." "\\." versionPattern "${version}")
if(NOT latest MATCHES "^Source: consoleprograms\nVersion: ${versionPattern}\n")
    string(APPEND failures "the changelog's latest entry is not of consoleprograms ${version}:\n${latest}\n")
endif()
# It is signed by the package's maintainer.
execute_process(COMMAND dpkg-deb --field ${package} Maintainer OUTPUT_VARIABLE maintainer
    OUTPUT_STRIP_TRAILING_WHITESPACE)
string(FIND "${latest}" "\nMaintainer: ${maintainer}\n" signed)
if(signed EQUAL -1)
    string(APPEND failures "the changelog is not signed by the Maintainer, ${maintainer}:\n${latest}\n")
endif()

foreach(field "Package: consoleprograms" "Version: [0-9]+\\.[0-9]+\\.[0-9]+"
        "Maintainer: .+" "Description: .+" "Depends: .*libc6")
    if(NOT fields MATCHES "(^|\n)${field}")
        string(APPEND failures "the package has no field '${field}':\n${fields}\n")
    endif()
endforeach()

# The description names each program.
string(REGEX MATCH "Description: [^\n]*(\n [^\n]*)*" description "${fields}")
foreach(program IN LISTS PROGRAMS)
    if(NOT description MATCHES "[ \n]${program}[,.]")
        string(APPEND failures "the package's description does not name ${program}:\n${description}\n")
    endif()
endforeach()

if(failures)
    message("${failures}")
    message(FATAL_ERROR "failed")
endif()
