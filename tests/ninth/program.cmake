# The line that adds the ninth program to cmake/Programs.cmake's list, for
# the build that tests/ninth-check.cmake makes (MORE_PROGRAMS).
program(ninth tests/ninth)
