# Installs the built project under a scratch DESTDIR and checks that the desktop finds
# the launcher, the metadata and the icons, and that the command on PATH is a link
# that reaches the program installed beside its word list.
# Usage: cmake -DBUILD_DIR=<build> -DSCRATCH=<folder> -P check-install.cmake
file(REMOVE_RECURSE "${SCRATCH}")
set(ENV{DESTDIR} "${SCRATCH}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix /usr
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "install failed: ${result}")
endif()

set(root "${SCRATCH}/usr")
set(expected
    libexec/tamblor-hangman/tamblor-hangman
    libexec/tamblor-hangman/WORDS.DAT
    share/applications/org.tamblor.Hangman.desktop
    share/metainfo/org.tamblor.Hangman.metainfo.xml)
foreach(size 16 24 32 48 64 128 256)
    list(APPEND expected share/icons/hicolor/${size}x${size}/apps/org.tamblor.Hangman.png)
endforeach()
foreach(path IN LISTS expected)
    if(NOT EXISTS "${root}/${path}")
        message(FATAL_ERROR "not installed: ${path}")
    endif()
endforeach()

set(link "${root}/bin/tamblor-hangman")
if(NOT IS_SYMLINK "${link}")
    message(FATAL_ERROR "bin/tamblor-hangman is not a symbolic link")
endif()
file(READ_SYMLINK "${link}" target)
if(IS_ABSOLUTE "${target}")
    message(FATAL_ERROR "the link should be relative, so the tree can be moved: ${target}")
endif()
file(REAL_PATH "${link}" resolved)
file(REAL_PATH "${root}/libexec/tamblor-hangman/tamblor-hangman" program)
if(NOT resolved STREQUAL program)
    message(FATAL_ERROR "bin/tamblor-hangman leads to ${resolved}, not ${program}")
endif()
file(REMOVE_RECURSE "${SCRATCH}")
