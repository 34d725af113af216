# Run by cmake --install. An install straight into its prefix refreshes the desktop's MIME
# and desktop-entry caches there, as the Debian package's triggers do; a staged install
# (DESTDIR, as CPack's is) leaves that to whatever installs the stage.
if(NOT "$ENV{DESTDIR}" STREQUAL "")
    return()
endif()
set(tools update-mime-database update-desktop-database)
set(folders mime applications)
foreach(tool folder IN ZIP_LISTS tools folders)
    find_program(program ${tool})
    if(program)
        execute_process(COMMAND ${program} "${CMAKE_INSTALL_PREFIX}/${MOXTREL_DATADIR}/${folder}")
    endif()
    unset(program CACHE)
endforeach()
