# What the tests know of each program besides its golden cases, in
# tests/<program>.dialogue.json beside its cases, as an object of
#
#   "clearsScreen"   whether it clears the screen first, on a terminal;
#   "beforeReading"  what it prints before its first read when its output
#                    is not a terminal (a program that reads nothing has
#                    no such field, nor the next three);
#   "input"          an ordinary input that takes it through a whole run;
#   "dialogue"       its dialogue with a person: each "prompt", and the
#                    "answer" typed once the prompt is on the screen (a
#                    line, or "" when the next prompt comes unanswered);
#   "result"         the last text it shows after the dialogue.
#
# write_program_dialogues() gathers them in the order of the build's list
# into dialogues.json in the build folder (PROGRAM_DIALOGUES_FILE), each
# with "program", its name, added; and into the variable PROGRAM_DIALOGUES.
# The process tests take their table of programs from it (tests/programs.cpp)
# and the web page's tests their dialogues.
set(PROGRAM_DIALOGUES_FILE ${PROJECT_BINARY_DIR}/dialogues.json)

function(write_program_dialogues)
    set(dialogues "[]")
    foreach(name IN LISTS PROGRAMS)
        get_target_property(folder ${name} SOURCE_DIR)
        set(file ${folder}/tests/${name}.dialogue.json)
        if(NOT EXISTS ${file})
            message(FATAL_ERROR "${name} has no tests/${name}.dialogue.json in ${folder}")
        endif()
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
        file(READ ${file} row)
        string(JSON row SET "${row}" program "\"${name}\"")
        string(JSON count LENGTH "${dialogues}")
        string(JSON dialogues SET "${dialogues}" ${count} "${row}")
    endforeach()
    file(CONFIGURE OUTPUT ${PROGRAM_DIALOGUES_FILE} CONTENT "@dialogues@\n" @ONLY)
    set(PROGRAM_DIALOGUES "${dialogues}" PARENT_SCOPE)
endfunction()
