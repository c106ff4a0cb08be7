# Installs the built project under a scratch DESTDIR and checks that the desktop finds
# the launcher, the metadata, the licence and the icons, that the commands on PATH are
# links that reach the programs, and that the word list and the help, kept under share,
# are linked beside the program, where it looks for them. Then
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
    libexec/tamblor-hangman/hangman-wordlist
    share/tamblor-hangman/WORDS.DAT
    share/tamblor-hangman/HANGMAN.HLP
    share/licenses/tamblor-hangman/LICENSE
    share/applications/org.tamblor.Hangman.desktop
    share/metainfo/org.tamblor.Hangman.metainfo.xml
    share/man/man6/tamblor-hangman.6
    share/man/man1/hangman-wordlist.1)
foreach(size 16 24 32 48 64 128 256)
    list(APPEND expected share/icons/hicolor/${size}x${size}/apps/org.tamblor.Hangman.png)
endforeach()
foreach(path IN LISTS expected)
    if(NOT EXISTS "${root}/${path}")
        message(FATAL_ERROR "not installed: ${path}")
    endif()
endforeach()

# Each link and the file it must lead to.
set(links
    "bin/tamblor-hangman|libexec/tamblor-hangman/tamblor-hangman"
    "bin/hangman-wordlist|libexec/tamblor-hangman/hangman-wordlist"
    "libexec/tamblor-hangman/WORDS.DAT|share/tamblor-hangman/WORDS.DAT"
    "libexec/tamblor-hangman/HANGMAN.HLP|share/tamblor-hangman/HANGMAN.HLP")
foreach(pair IN LISTS links)
    string(REPLACE "|" ";" pair "${pair}")
    list(GET pair 0 link)
    list(GET pair 1 file)
    if(NOT IS_SYMLINK "${root}/${link}")
        message(FATAL_ERROR "${link} is not a symbolic link")
    endif()
    file(READ_SYMLINK "${root}/${link}" target)
    if(IS_ABSOLUTE "${target}")
        message(FATAL_ERROR "${link} should be relative, so the tree can be moved: ${target}")
    endif()
    file(REAL_PATH "${root}/${link}" resolved)
    file(REAL_PATH "${root}/${file}" wanted)
    if(NOT resolved STREQUAL wanted OR IS_SYMLINK "${root}/${file}")
        message(FATAL_ERROR "${link} leads to ${resolved}, not to the file ${root}/${file}")
    endif()
endforeach()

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
