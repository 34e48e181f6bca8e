# The two install layouts, made from one list of files (apps/CMakeLists.txt):
#   desktop  what `cmake --install` puts under any prefix: the programs in bin/, their data in
#            share/brisane/;
#   deb      the layout Debian gives games, which the package takes: the programs in games/,
#            their data in share/games/brisane/. Its component is installed only when named
#            (`cmake --install BUILD --component deb`, or CPack).
# Both put the menu entry, the icons, the software centre's entry and the man pages in the
# desktop's own places under share/.
include(GNUInstallDirs)
set(BRISANE_LAYOUTS desktop deb)
set(BRISANE_desktop_BINDIR ${CMAKE_INSTALL_BINDIR})
set(BRISANE_desktop_DATADIR ${CMAKE_INSTALL_DATADIR}/brisane)
set(BRISANE_deb_BINDIR games)
set(BRISANE_deb_DATADIR share/games/brisane)

# Each layout's data directory as seen from its program directory (the programs search these,
# so an installation works under whatever prefix it was put).
set(BRISANE_INSTALLED_DATA_DIRS "")
foreach(layout IN LISTS BRISANE_LAYOUTS)
  foreach(kind BINDIR DATADIR)
    set(dir ${BRISANE_${layout}_${kind}})
    if(NOT IS_ABSOLUTE "${dir}")
      set(dir "/PREFIX/${dir}")
    endif()
    set(${kind} ${dir})
  endforeach()
  file(RELATIVE_PATH relative "${BINDIR}" "${DATADIR}")
  list(APPEND BRISANE_INSTALLED_DATA_DIRS "${relative}")
endforeach()
string(REPLACE ";" ":" BRISANE_INSTALLED_DATA_DIRS "${BRISANE_INSTALLED_DATA_DIRS}")
