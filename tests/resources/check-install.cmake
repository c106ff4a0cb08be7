# Installs the built project under a scratch DESTDIR and checks that the desktop finds
# the launcher, the metadata, the licence and the icons, and that the command on PATH is
# a link that reaches the program installed beside its word list and its help. Then
# starts the installed program through that link, as a new user with the trace on and
# the sample list stored as the list in use, and reads its trace log.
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
    libexec/tamblor-hangman/HANGMAN.HLP
    share/licenses/tamblor-hangman/LICENSE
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

# The help beside the installed program is the one the tests read beside the built one.
execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${root}/libexec/tamblor-hangman/HANGMAN.HLP"
                        "${BUILD_DIR}/bin/HANGMAN.HLP" RESULT_VARIABLE differs)
if(NOT differs EQUAL 0)
    message(FATAL_ERROR "the installed help is not the built one")
endif()

# The installed program, started as a new user would be, with a private settings folder.
set(programs "${root}/libexec/tamblor-hangman")
set(config "${SCRATCH}/config")
set(data "${SCRATCH}/data")
file(WRITE "${config}/TamblorHangman/Hangman.ini"
     "[Files]\nWords=${programs}/WORDS.DAT\n[LogOptions]\nLogOn=True\n")
# Installed for everyone, the program's folder is not the user's to write: the log
# then goes to the user's data folder. (A superuser may write anywhere, and the log
# stays beside the program.)
file(CHMOD_RECURSE "${root}" DIRECTORY_PERMISSIONS OWNER_READ OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
     WORLD_READ WORLD_EXECUTE)
# It runs until its first game has started (or it has ended, or a minute has passed).
set(logs "'${programs}/LogFile.Txt' '${data}/TamblorHangman/LogFile.Txt'")
execute_process(COMMAND sh -c "
    QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME='${config}' XDG_DATA_HOME='${data}' '${root}/bin/tamblor-hangman' &
    program=$!
    for tick in $(seq 600); do
        grep -qs 'Hangman SetUpGameWord' ${logs} && break
        kill -0 $program 2>/dev/null || break
        sleep 0.1
    done
    kill $program 2>/dev/null
    wait $program"
    RESULT_VARIABLE ran OUTPUT_VARIABLE output ERROR_VARIABLE output)
file(CHMOD_RECURSE "${root}" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
     WORLD_READ WORLD_EXECUTE)
set(log "")
foreach(candidate "${programs}/LogFile.Txt" "${data}/TamblorHangman/LogFile.Txt")
    if(EXISTS "${candidate}")
        file(READ "${candidate}" log)
    endif()
endforeach()
if(log STREQUAL "")
    message(FATAL_ERROR "the installed program wrote no trace log (${ran}):\n${output}")
endif()
foreach(step "Hangman Form.Activate" "HANGMAN1 LoadDatabase" "Hangman SetUpGameWord")
    string(FIND "${log}" "${step}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "the installed program did not reach \"${step}\" with its sample list:\n${log}\n${output}")
    endif()
endforeach()
string(FIND "${log}" "ERROR!" error)
if(NOT error EQUAL -1)
    message(FATAL_ERROR "the installed program reported a failure:\n${log}")
endif()
file(REMOVE_RECURSE "${SCRATCH}")
