# The Debian package (scripts/package.sh): CPack packs the "deb" install layout of this build
# tree, the same install rules `cmake --install` follows, from the programs already built here.
# Its dependencies come from the libraries the programs link (dpkg-shlibdeps), plus the fonts,
# which the game opens at run time and so no link shows.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME brisane)
set(CPACK_PACKAGE_VENDOR "The Brisane developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${BRISANE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "chess against the computer in a window, and a UCI engine")
set(CPACK_PACKAGE_DESCRIPTION
    "Brisane is a chess program for the desktop: one person plays against the
computer in a window titled Chess, on a perspective board with clocks, a hint,
takeback, saved games (also as PGN), an opening book and a window of search
statistics.
.
The same engine runs on its own as brisane-uci, a UCI engine for chess GUIs and
tournament managers, with bench, perft and divide for measuring it.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL deb)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_DEBIAN_PACKAGE_NAME brisane)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${BRISANE_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS OFF)
set(CPACK_OUTPUT_FILE_PREFIX ${CMAKE_BINARY_DIR}/package)
include(CPack)
