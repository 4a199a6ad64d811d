# The compiler of the page, for a program whose source the user changed, in
# the site's compiler/: clang and lld built as WebAssembly (@yowasp/clang),
# and binaryen.js for asyncify, each file compressed, for
# site/edit/compilerworker.js to fetch on the first Run of a changed
# program. Beside them, build.json: the compiler's options, as the build
# gives them to the programs, and the headers that the programs include,
# which the site holds in compiler/include/; and an archive of each library
# that they link, and of the C++ runtime's part of exceptions, built from
# their own sources by that same compiler.
set(compilerDir ${SITE_DIR}/compiler)
set(compilerPackages @yowasp/clang binaryen)

# page_archives(<variable> <target>)
#
# The site's archives of the project's libraries that <target> links, for
# the page's compiler: compiler/lib<library>.a.
function(page_archives variable target)
    set(archives "")
    get_target_property(linked ${target} LINK_LIBRARIES)
    foreach(library IN LISTS linked)
        get_target_property(type ${library} TYPE)
        if(type STREQUAL "STATIC_LIBRARY")
            list(APPEND archives compiler/lib${library}.a)
        endif()
    endforeach()
    set(${variable} ${archives} PARENT_SCOPE)
endfunction()

# The libraries that the programs link, and the headers that they include
# (#include "console/console.h"): what a learner's program can include,
# and nothing else of the libraries' (not console/streams.h, the test seam
# of the console library).
set(pageLibraries "")
set(headers "")
foreach(name IN LISTS PROGRAMS)
    page_archives(archives ${name})
    list(TRANSFORM archives REPLACE "^compiler/lib(.+)\\.a$" "\\1")
    list(APPEND pageLibraries ${archives})
    get_target_property(sourceFolder ${name} SOURCE_DIR)
    get_target_property(source ${name} SOURCES)
    file(STRINGS ${sourceFolder}/${source} included REGEX "^#include \"")
    list(TRANSFORM included REPLACE "^#include \"([^\"]+)\".*$" "\\1")
    list(APPEND headers ${included})
endforeach()
list(REMOVE_DUPLICATES pageLibraries)
list(REMOVE_DUPLICATES headers)
set(includes "")
foreach(library IN LISTS pageLibraries)
    get_target_property(libraryIncludes ${library} INTERFACE_INCLUDE_DIRECTORIES)
    foreach(include IN LISTS libraryIncludes)
        if(libraryIncludes)
            file(RELATIVE_PATH include ${PROJECT_SOURCE_DIR} ${include})
            if(include STREQUAL "")
                set(include .)
            endif()
            list(APPEND includes -I${include})
        endif()
    endforeach()
endforeach()
list(REMOVE_DUPLICATES includes)
# A program stepped through in the page is compiled with step.h.
set(stepHeader web/site/step/step.h)
list(APPEND headers ${stepHeader})
foreach(header IN LISTS headers)
    if(NOT EXISTS ${PROJECT_SOURCE_DIR}/${header})
        message(FATAL_ERROR "${header}, which a program includes, is not in ${PROJECT_SOURCE_DIR}")
    endif()
    add_site_file(${PROJECT_SOURCE_DIR}/${header} compiler/include/${header})
    list(APPEND compilerHeaders ${PROJECT_SOURCE_DIR}/${header})
endforeach()

# A program that the page compiles has what a learner's program has on
# their own machine: C++ exceptions, and clock(), signal(), getpid() and
# mmap() as wasi-libc emulates them. The build's own programs have no
# exceptions (clang 14 has none for WASI): the page's are lowered to
# JavaScript, and linked with the C++ ABI's part of them that the
# compiler's libc++abi lacks (runtimeArchive, below).
set(pageExceptions -fexceptions -mllvm -enable-emscripten-cxx-exceptions)
# A program with no `try` has nothing that catches: compiled with these
# too, it has no landing pads (the lowering catches only in the functions
# it names), so that a call is a plain call, not one through JavaScript,
# and a throw ends the program without destructors on its way, as g++
# ends it.
set(pageUncaught -mllvm -emscripten-cxx-exceptions-allowed=__no_function)
set(emulated process-clocks signal getpid mman)
string(TOUPPER "${emulated}" emulatedMacros)
string(REPLACE "-" "_" emulatedMacros "${emulatedMacros}")
list(TRANSFORM emulatedMacros PREPEND -D_WASI_EMULATED_)
list(TRANSFORM emulated PREPEND -lwasi-emulated-)
set(runtimeArchive libexceptions.a)

# build.json: the options, the headers, the libraries that every program
# links, and the options of a copy that is stepped through, compiled with
# step.h at the programs' -O2: the precompiled header (below) was made at
# -O2, and clang takes it only at the level it was made at.
set(precompiledHeader console/console.h)
get_target_property(warningOptions warnings INTERFACE_COMPILE_OPTIONS)
separate_arguments(cxxFlags UNIX_COMMAND "${CMAKE_CXX_FLAGS}")
list(REMOVE_ITEM cxxFlags -fno-exceptions)
separate_arguments(linkFlags UNIX_COMMAND "${CMAKE_EXE_LINKER_FLAGS}")
json_array(compileJson -std=c++${CMAKE_CXX_STANDARD} -O2 ${cxxFlags} ${pageExceptions} ${emulatedMacros} ${includes}
    ${warningOptions})
# The invoke_ wrappers call the program's functions through its table.
json_array(linkJson ${linkFlags} ${pageLinkOptions} -Wl,--export-table ${emulated})
json_array(librariesJson ${runtimeArchive})
json_array(headersJson ${headers})
json_array(stepJson -include ${stepHeader})
json_array(uncaughtJson ${pageUncaught})
set(build "{}")
string(JSON build SET "${build}" compile "${compileJson}")
string(JSON build SET "${build}" link "${linkJson}")
string(JSON build SET "${build}" libraries "${librariesJson}")
string(JSON build SET "${build}" headers "${headersJson}")
string(JSON build SET "${build}" step "${stepJson}")
string(JSON build SET "${build}" uncaught "${uncaughtJson}")
# An invoke_ wrapper calls a function that may wait.
string(JSON build SET "${build}" asyncImports "\"${asyncImports},env.invoke_*\"")
string(JSON build SET "${build}" precompiled "{\"header\": \"${precompiledHeader}\", \"file\": \"console.pch\"}")
file(CONFIGURE OUTPUT ${compilerDir}/build.json CONTENT "@build@\n" @ONLY)

# The console library's header, which every program includes, precompiled
# by the same compiler (precompile.mjs): compressed beside the rest.
set(precompiled ${CMAKE_CURRENT_BINARY_DIR}/console.pch)
list(TRANSFORM headers PREPEND ${PROJECT_SOURCE_DIR}/ OUTPUT_VARIABLE headerFiles)
add_custom_command(OUTPUT ${precompiled}
    COMMAND ${NODE} ${CMAKE_CURRENT_LIST_DIR}/precompile.mjs ${compilerDir}/build.json ${PROJECT_SOURCE_DIR}
        ${precompiled} ${precompiledHeader}
    DEPENDS ${CMAKE_CURRENT_LIST_DIR}/precompile.mjs ${CMAKE_CURRENT_SOURCE_DIR}/site/edit/filetree.js
        ${compilerDir}/build.json ${headerFiles}
    COMMENT "Precompiling ${precompiledHeader} for the page's compiler"
    VERBATIM)
add_custom_target(precompiled-header DEPENDS ${precompiled})

# Each library's archive, from the CMake target's own sources.
set(compilerArchives "")
foreach(library IN LISTS pageLibraries)
    get_target_property(folder ${library} SOURCE_DIR)
    set(archive ${compilerDir}/lib${library}.a)
    add_custom_command(OUTPUT ${archive}
        COMMAND ${NODE} ${CMAKE_CURRENT_LIST_DIR}/archive.mjs ${compilerDir}/build.json ${PROJECT_SOURCE_DIR}
            ${archive} ${folder} $<$<BOOL:${CMAKE_COMPILE_WARNING_AS_ERROR}>:-Werror>
            "$<TARGET_PROPERTY:${library},COMPILE_DEFINITIONS>" --
            "$<TARGET_PROPERTY:${library},SOURCES>"
        DEPENDS ${CMAKE_CURRENT_LIST_DIR}/archive.mjs ${CMAKE_CURRENT_SOURCE_DIR}/site/edit/filetree.js ${library} ${compilerDir}/build.json
        COMMENT "Building lib${library}.a for the page's compiler"
        COMMAND_EXPAND_LISTS
        VERBATIM)
    list(APPEND compilerArchives ${archive})
endforeach()

# The C++ runtime's part of exceptions, which every program links, built
# the same way, without exceptions of its own (see site/run/exceptions.cpp).
set(runtimeSource ${CMAKE_CURRENT_SOURCE_DIR}/site/run/exceptions.cpp)
add_custom_command(OUTPUT ${compilerDir}/${runtimeArchive}
    COMMAND ${NODE} ${CMAKE_CURRENT_LIST_DIR}/archive.mjs ${compilerDir}/build.json ${PROJECT_SOURCE_DIR}
        ${compilerDir}/${runtimeArchive} ${CMAKE_CURRENT_SOURCE_DIR}/site/run
        $<$<BOOL:${CMAKE_COMPILE_WARNING_AS_ERROR}>:-Werror> -fno-exceptions -- exceptions.cpp
    DEPENDS ${CMAKE_CURRENT_LIST_DIR}/archive.mjs ${CMAKE_CURRENT_SOURCE_DIR}/site/edit/filetree.js ${runtimeSource}
        ${compilerDir}/build.json
    COMMENT "Building ${runtimeArchive} for the page's compiler"
    VERBATIM)
list(APPEND compilerArchives ${compilerDir}/${runtimeArchive})

# The compiler's files, compressed, and files.json, with the compiler's
# version, which takes in the options and the archives too (see
# compress.mjs).
set(clangFolder ${nodeModules}/@yowasp/clang)
file(READ ${clangFolder}/package.json manifest)
string(JSON clangVersion GET "${manifest}" version)
file(GLOB clangFiles ${clangFolder}/gen/*.wasm ${clangFolder}/gen/*.tar)
set(compressedFiles bundle.js=${clangFolder}/gen/bundle.js binaryen.js=${nodeModules}/binaryen/index.js)
foreach(file IN LISTS clangFiles)
    get_filename_component(name ${file} NAME)
    list(APPEND compressedFiles ${name}=${file})
endforeach()
list(APPEND compressedFiles console.pch=${precompiled})
list(TRANSFORM compressedFiles REPLACE "^([^=]+)=.*$" "${compilerDir}/\\1.gz" OUTPUT_VARIABLE compressedOutputs)
add_custom_command(OUTPUT ${compressedOutputs} ${compilerDir}/files.json
    COMMAND ${NODE} ${CMAKE_CURRENT_LIST_DIR}/compress.mjs ${GZIP_EXECUTABLE} ${compilerDir} ${clangVersion}
        ${compressedFiles} -- ${compilerDir}/build.json ${compilerArchives} ${compilerHeaders}
    DEPENDS ${CMAKE_CURRENT_LIST_DIR}/compress.mjs ${clangFolder}/package.json ${nodeModules}/binaryen/package.json
        ${precompiled} ${compilerDir}/build.json ${compilerArchives} ${compilerHeaders}
    COMMENT "Compressing the page's compiler"
    VERBATIM)
list(APPEND siteFiles ${compilerArchives} ${compressedOutputs} ${compilerDir}/files.json)
