# The programs, by name: the one list that the build, the tests and the
# checks of the installed files and of the package follow. Each program's
# folder adds the program itself.
set(PROGRAMS salestable bubbleshrink bubblestop dicetally phonesplit ncompare caseconv floatsum)
