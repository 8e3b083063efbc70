# What `cmake --install` puts in place, and the Debian package that CPack makes of it.

include(GNUInstallDirs)
set(docs ${CMAKE_INSTALL_DATADIR}/doc/morqi)

# The game looks for its two helpers beside itself.
install(TARGETS morqi morqi-alerts morqi-server)
install(FILES packaging/morqi.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES assets/art/icon.svg RENAME morqi.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES README.md THIRD-PARTY.md DESTINATION ${docs})
install(DIRECTORY docs DESTINATION ${docs})

# dpkg-shlibdeps finds the libraries that are linked. What is loaded by name comes from the package list.
set(package_list ${PROJECT_SOURCE_DIR}/tools/packages.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${package_list})
file(STRINGS ${package_list} loaded REGEX "^run ")
list(TRANSFORM loaded REPLACE "^run " "")
# The engine uses private headers of Qt Quick, which hold for one version only.
list(APPEND loaded "qt6-declarative-abi (= ${Qt6_VERSION})")
list(JOIN loaded ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# For Wayland, and for opening links.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, xdg-utils")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "notification-daemon")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME morqi)
set(CPACK_PACKAGE_CONTACT "The MorQi maintainers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Raise a small prehistoric fish")
set(CPACK_PACKAGE_DESCRIPTION "A virtual pet in a tank. Feed it, keep its water clean, dress it up and chase
off its predators, from the egg to its rebirth. It lives in real time, even
while the game is closed.")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_STRIP_FILES ON)
include(CPack)
