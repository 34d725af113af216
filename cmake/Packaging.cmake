# cpack -G DEB in the build folder makes moxtrel_<version>_<arch>.deb from the install
# rules. Debian's own triggers update the MIME, desktop-entry and icon caches when the
# package's files come and go, so the package needs no scripts of its own.
set(CPACK_PACKAGE_NAME "moxtrel")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "The ${MOXTREL_APP_NAME} developers")
set(CPACK_PACKAGE_CONTACT "The ${MOXTREL_APP_NAME} developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "appointment calendar for people who see clients")
# The lines of the long description, below the summary.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "${MOXTREL_APP_NAME} is a small appointment book for people who see clients by
appointment. Its window shows one month as a grid of days; a day with
appointments is drawn bold, and its tooltip counts them. Clicking a day lists
its appointments by time, and from there they are added, changed or deleted.
Schedules are kept in .mxt files, and the shown month prints as a paged report.")
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR "DEB")
set(CPACK_DEBIAN_FILE_NAME "DEB-DEFAULT")
set(CPACK_DEBIAN_PACKAGE_SECTION "utils")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Added to those computed from the linked libraries: the window reaches the
# display through plugins that no library names, X11's and Wayland's.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-wayland")
# Qt's own dialogs speak the user's language only with Qt's translations installed.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
