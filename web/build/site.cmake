# The site: the page's own files from site/, as they are, but index.html,
# which takes the import map and the programs' buttons, and step.h, which
# goes to the compiler (compiler.cmake); the packages' modules; each
# program as the page runs it, steps through it and shows it; the golden
# cases; and files.json, the list of the site's files that the service
# worker keeps for the page offline.
file(GLOB_RECURSE pageFiles CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}/site
    ${CMAKE_CURRENT_SOURCE_DIR}/site/*.js ${CMAKE_CURRENT_SOURCE_DIR}/site/*.css ${CMAKE_CURRENT_SOURCE_DIR}/site/*.svg)
foreach(file IN LISTS pageFiles)
    add_site_file(${CMAKE_CURRENT_SOURCE_DIR}/site/${file} ${file})
endforeach()

# The packages whose modules the page imports, under the names by which
# they import each other: the terminal, and the editor with its C++
# highlighting. They are the packages that package-lock.json installs for
# the site (not "dev", for the build and the tests alone), but the page's
# compiler (compilerPackages, which go into compiler/) and its fonts
# (@fontsource/, below). Each package's
# module goes into the site in modules/<package>/, minified by esbuild
# (which takes the editor's from 1.2 MB to 0.5 MB) and otherwise as it is,
# each a module of its own; and index.html's import map names it. esbuild
# runs through its package's launcher, which finds the binary in the
# package for this machine: its install script, which only puts the binary
# in the launcher's place, is not run (package.json's allowScripts), so npm
# ci asks nothing of anyone.
set(esbuild ${nodeModules}/.bin/esbuild)
file(READ ${CMAKE_CURRENT_SOURCE_DIR}/package-lock.json lock)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/package-lock.json)
set(pagePackages "")
string(JSON lockCount LENGTH "${lock}" packages)
math(EXPR lastLocked "${lockCount} - 1")
foreach(at RANGE ${lastLocked})
    string(JSON path MEMBER "${lock}" packages ${at})
    string(JSON dev ERROR_VARIABLE noDevField GET "${lock}" packages ${path} dev)
    if(path MATCHES "^node_modules/((@[^/]+/)?[^/]+)$" AND (noDevField OR NOT dev)
            AND NOT CMAKE_MATCH_1 IN_LIST compilerPackages AND NOT CMAKE_MATCH_2 STREQUAL "@fontsource/")
        list(APPEND pagePackages ${CMAKE_MATCH_1})
    endif()
endforeach()

# The page's fonts, so that every engine on every machine measures the same
# text: the files that page.css names, fonts/<family>-latin-<style>.woff2,
# each from its package, @fontsource/<family>.
file(STRINGS ${CMAKE_CURRENT_SOURCE_DIR}/site/page.css fontLines REGEX "url\\(fonts/")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/site/page.css)
set(fontPackages "")
foreach(line IN LISTS fontLines)
    string(REGEX MATCH "fonts/(([a-z-]+)-latin-[a-z0-9-]+\\.woff2)" font "${line}")
    add_site_file(${nodeModules}/@fontsource/${CMAKE_MATCH_2}/files/${CMAKE_MATCH_1} fonts/${CMAKE_MATCH_1})
    list(APPEND fontPackages @fontsource/${CMAKE_MATCH_2})
endforeach()
list(REMOVE_DUPLICATES fontPackages)
set(importMap "{}")
foreach(package IN LISTS pagePackages)
    file(READ ${nodeModules}/${package}/package.json manifest)
    string(JSON module ERROR_VARIABLE noModule GET "${manifest}" module)
    if(noModule)
        string(JSON module GET "${manifest}" exports import)
    endif()
    string(REGEX REPLACE "^\\./" "" module ${module})
    set(output ${SITE_DIR}/modules/${package}/${module})
    add_custom_command(OUTPUT ${output}
        COMMAND ${esbuild} ${nodeModules}/${package}/${module} --minify --format=esm --log-level=warning
            --outfile=${output}
        DEPENDS ${nodeModules}/${package}/${module}
        VERBATIM)
    list(APPEND siteFiles ${output})
    string(JSON importMap SET "${importMap}" ${package} "\"./modules/${package}/${module}\"")
endforeach()
add_site_file(${nodeModules}/@xterm/xterm/css/xterm.css modules/@xterm/xterm/css/xterm.css)
string(JSON importMap SET "{}" imports "${importMap}")

# The site's LICENSE: the project's, then each package's name, version and
# licence, with the licence's text where the package holds one: the
# page's, and the compiler's.
file(READ ${PROJECT_SOURCE_DIR}/LICENSE licences)
string(APPEND licences "\nThe site holds these packages, each under its own licence:\n")
foreach(package IN LISTS pagePackages fontPackages compilerPackages)
    file(READ ${nodeModules}/${package}/package.json manifest)
    string(JSON version GET "${manifest}" version)
    string(JSON licence GET "${manifest}" license)
    string(APPEND licences "\n==== ${package} ${version} (${licence})\n\n")
    if(EXISTS ${nodeModules}/${package}/LICENSE)
        file(READ ${nodeModules}/${package}/LICENSE text)
        string(APPEND licences "${text}")
    endif()
endforeach()
file(CONFIGURE OUTPUT ${SITE_DIR}/LICENSE CONTENT "@licences@" @ONLY)

# Text as HTML shows it.
function(html_text variable text)
    string(REPLACE "&" "&amp;" text "${text}")
    string(REPLACE "<" "&lt;" text "${text}")
    set(${variable} "${text}" PARENT_SCOPE)
endfunction()

# The site's list of programs, programs.json: each program's name, its one
# source file in the site, its summary, the NAME line of its manual page as
# the build made it ("caseconv \- print a line ..." gives "print a line
# ..."), its technique, from its console::Program block
# (cmake/ConsoleProgram.cmake), and the archives that it links.
set(programsJson "[]")
set(programItems "")
# The manual pages are written into programs/ by the shell, which makes no
# folder: it is there before anything is built.
file(MAKE_DIRECTORY ${SITE_DIR}/programs)
foreach(name IN LISTS PROGRAMS)
    get_target_property(sourceFolder ${name} SOURCE_DIR)
    get_target_property(buildFolder ${name} BINARY_DIR)
    get_target_property(source ${name} SOURCES)
    list(LENGTH source sourceCount)
    if(NOT sourceCount EQUAL 1)
        message(FATAL_ERROR "${name} has ${sourceCount} source files; the page shows one")
    endif()
    file(STRINGS ${buildFolder}/${name}.1 nameLine REGEX "^${name} \\\\- " LIMIT_COUNT 1)
    string(REGEX REPLACE "^${name} \\\\- " "" summary "${nameLine}")
    if(summary STREQUAL "")
        message(FATAL_ERROR "${sourceFolder}/${name}.1 has no NAME line \"${name} \\- ...\"")
    endif()
    string(REPLACE "\"" "\\\"" summary "${summary}")
    get_target_property(technique ${name} PROGRAM_TECHNIQUE)
    page_archives(archives ${name})
    json_array(archivesJson ${archives})
    string(JSON index LENGTH "${programsJson}")
    string(CONCAT entry "{\"name\": \"${name}\", \"source\": \"programs/${source}\", \"summary\": \"${summary}\", "
        "\"technique\": \"${technique}\", \"archives\": ${archivesJson}}")
    string(JSON programsJson SET "${programsJson}" ${index} "${entry}")
    # Its button in the page, with its technique under its name, and the
    # summary as a sentence beside it.
    string(SUBSTRING "${summary}" 0 1 first)
    string(SUBSTRING "${summary}" 1 -1 rest)
    string(TOUPPER "${first}" first)
    html_text(sentence "${first}${rest}.")
    html_text(label "${technique}")
    string(APPEND programItems "    <li><button type=\"button\" data-program=\"${name}\" aria-pressed=\"false\">${name}"
        "<span class=\"technique\">${label}</span><span class=\"changed\"> (changed)</span></button> "
        "<span class=\"summary\">${sentence}</span></li>\n")

    # The program as the page runs it: optimised for size and stripped.
    set(page ${SITE_DIR}/programs/${name})
    target_link_options(${name} PRIVATE ${pageLinkOptions})
    add_asyncified(${page}.wasm ${name} -Oz --strip-debug --strip-producers)
    # The program as the page steps through it: a copy of its file with a
    # call before each statement (build/stepcopy.mjs, site/step/instrument.js),
    # made from the file's syntax tree as the page's compiler reads it, with
    # the precompiled header of compiler.cmake; compiled with step.h and
    # linked as the program is. The copy is compiled quietly: the program's
    # own compile warns.
    set(stepCopy ${CMAKE_CURRENT_BINARY_DIR}/step/${name}/${source})
    add_custom_command(OUTPUT ${stepCopy}
        COMMAND ${NODE} ${CMAKE_CURRENT_LIST_DIR}/stepcopy.mjs ${compilerDir}/build.json ${PROJECT_SOURCE_DIR}
            ${precompiled} ${sourceFolder}/${source} ${stepCopy}
        DEPENDS ${CMAKE_CURRENT_LIST_DIR}/stepcopy.mjs ${CMAKE_CURRENT_LIST_DIR}/clangnode.mjs
            ${CMAKE_CURRENT_SOURCE_DIR}/site/edit/pagecompile.js
            ${CMAKE_CURRENT_SOURCE_DIR}/site/step/instrument.js ${CMAKE_CURRENT_SOURCE_DIR}/site/step/syntaxtree.js
            ${CMAKE_CURRENT_SOURCE_DIR}/site/edit/filetree.js ${sourceFolder}/${source} ${compilerDir}/build.json
            ${precompiled}
        VERBATIM)
    add_executable(${name}-step ${stepCopy})
    # The site and the copies both read the precompiled header: one target
    # makes it, so that a parallel build does not make it twice at once.
    add_dependencies(${name}-step precompiled-header)
    get_target_property(linked ${name} LINK_LIBRARIES)
    target_link_libraries(${name}-step PRIVATE ${linked})
    target_compile_options(${name}-step PRIVATE -w -include ${PROJECT_SOURCE_DIR}/${stepHeader})
    target_link_options(${name}-step PRIVATE ${pageLinkOptions})
    add_asyncified(${page}.step.wasm ${name}-step -Oz --strip-debug --strip-producers)
    # The manual page, as the build makes it, in plain text without bold or
    # underlining; the shell's redirection makes no folder for it.
    add_custom_command(OUTPUT ${page}.txt
        COMMAND ${CMAKE_COMMAND} -E make_directory ${SITE_DIR}/programs
        COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C.UTF-8
            ${GROFF} -man -Tutf8 -P-cbou ${buildFolder}/${name}.1 > ${page}.txt
        DEPENDS ${buildFolder}/${name}.1
        VERBATIM)
    add_site_file(${sourceFolder}/${source} programs/${source})
    list(APPEND siteFiles ${page}.wasm ${page}.step.wasm ${page}.txt)
endforeach()
file(CONFIGURE OUTPUT ${SITE_DIR}/programs.json CONTENT "@programsJson@\n" @ONLY)
# The page, with its import map and its list of programs.
configure_file(site/index.html ${SITE_DIR}/index.html @ONLY)
list(APPEND siteFiles ${SITE_DIR}/programs.json ${SITE_DIR}/index.html ${SITE_DIR}/LICENSE)

# The golden cases in the site, for the page's Check: a file for each
# program, cases/<program>.json, with the cases' input and output in it,
# which the page fetches when Check is pressed.
get_property(cases GLOBAL PROPERTY PROGRAM_CASES)
set(goldenFiles "")
set(siteCases "")
string(JSON caseCount LENGTH "${cases}")
if(caseCount GREATER 0)
    math(EXPR lastCase "${caseCount} - 1")
    foreach(at RANGE ${lastCase})
        string(JSON caseProgram GET "${cases}" ${at} program)
        string(JSON caseFiles GET "${cases}" ${at} files)
        list(APPEND goldenFiles ${caseFiles}.out)
        if(EXISTS ${caseFiles}.in)
            list(APPEND goldenFiles ${caseFiles}.in)
        endif()
        list(APPEND siteCases ${SITE_DIR}/cases/${caseProgram}.json)
    endforeach()
endif()
list(REMOVE_DUPLICATES siteCases)
add_custom_command(OUTPUT ${siteCases}
    COMMAND ${NODE} ${CMAKE_CURRENT_LIST_DIR}/sitecases.mjs ${PROGRAM_CASES_FILE} ${SITE_DIR}/cases
    DEPENDS ${CMAKE_CURRENT_LIST_DIR}/sitecases.mjs ${PROGRAM_CASES_FILE} ${goldenFiles}
    VERBATIM)
list(APPEND siteFiles ${siteCases})

# files.json: every file of the site, as a path from the site's folder,
# but compiler/, which the compiler keeps in a cache of its own.
set(offlineFiles "")
foreach(file IN LISTS siteFiles)
    file(RELATIVE_PATH file ${SITE_DIR} ${file})
    if(NOT file MATCHES "^compiler/")
        list(APPEND offlineFiles ${file})
    endif()
endforeach()
json_array(filesJson ${offlineFiles})
file(CONFIGURE OUTPUT ${SITE_DIR}/files.json CONTENT "@filesJson@\n" @ONLY)
