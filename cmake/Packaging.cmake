# Debian package: `cpack -G DEB` in the build folder.
set(CPACK_PACKAGE_NAME vexio)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Vexio! developers")
set(CPACK_PACKAGE_CONTACT "Vexio! developers <vexio@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "RPN scientific calculator for the keyboard")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# The build keeps debug information; the package does not need it.
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# CPack puts the summary first and indents these lines itself.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Vexio! is a reverse-Polish scientific calculator with an eight-level stack,
last x and ten memories, fixed or scientific display, a calendar mode for date
arithmetic, and companion windows for registers, memories, unit conversion,
complex numbers, polynomial equations, triangles and notes. It speaks Italian,
German and English.")
# The libraries come from dpkg-shlibdeps; Qt's window-system plugins are only recommended by
# libqt6gui6, yet the program cannot open a window without them. Qt hands the help pages to
# xdg-open, which opens them in the browser the user chose.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, xdg-utils")
# Qt's translations give message box buttons and text box menus the program's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")

include(CPack)
