# add_gzip_file(<target> <source> <output>)
#
# Makes <output>, the file <source> compressed with gzip -9n, as part of
# every build (the target <target>). With -n the header holds neither the
# file's name nor its time, so the bytes depend on the contents alone and
# the Debian package comes out the same from any folder at any time.
find_program(GZIP_EXECUTABLE gzip REQUIRED)

function(add_gzip_file target source output)
    add_custom_command(OUTPUT ${output}
        COMMAND ${GZIP_EXECUTABLE} -9n -c ${source} > ${output}
        DEPENDS ${source}
        COMMENT "Compressing ${source}"
        VERBATIM)
    add_custom_target(${target} ALL DEPENDS ${output})
endfunction()
