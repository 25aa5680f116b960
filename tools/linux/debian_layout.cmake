# Run by CPack on the staged tree before it makes the Debian package: Debian keeps games' programs in /usr/games.
# The program still finds its data as ../share/tolven2.
set(usr "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr")
if(NOT EXISTS "${usr}/bin/tolven2")
  message(FATAL_ERROR "no ${usr}/bin/tolven2 to move")
endif()
file(MAKE_DIRECTORY "${usr}/games")
file(RENAME "${usr}/bin/tolven2" "${usr}/games/tolven2")
file(REMOVE_RECURSE "${usr}/bin") # left empty
