# The programs, each with the folder that holds its source, its manual page
# and its cases: the one list that the build, the tests, the checks of the
# installed files and of the package, and the web page follow. Adding a
# program is one line here, its folder, and its cases.
set(PROGRAMS "")
set(PROGRAM_FOLDERS "")
macro(program name folder)
    list(APPEND PROGRAMS ${name})
    list(APPEND PROGRAM_FOLDERS ${folder})
    list(REMOVE_DUPLICATES PROGRAM_FOLDERS)
endmacro()

program(salestable salestable)
program(bubbleshrink bubble)
program(bubblestop bubble)
program(dicetally dicetally)
program(phonesplit phonesplit)
program(ncompare ncompare)
program(caseconv caseconv)
program(floatsum floatsum)
