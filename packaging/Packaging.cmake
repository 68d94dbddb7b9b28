# SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
# SPDX-License-Identifier: MIT

# The Debian package, built by `make package` from a Release build.
set(CPACK_PACKAGE_NAME ${SETUP_COMMAND})
set(CPACK_PACKAGE_VENDOR "The QRV-PIN-40 Setup authors")
set(CPACK_PACKAGE_CONTACT "The QRV-PIN-40 Setup authors <packages@setupguide.net>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "interactive setup guide for the QRV-PIN-40 USB digital I/O card")
set(CPACK_PACKAGE_DESCRIPTION
"QRV-PIN-40 Setup shows a photograph of the QRV-PIN-40, a USB digital
input/output card, with tinted circles over its jumpers and connectors.
Pointing at a circle opens a small window that explains the spot; for a
jumper it also shows a drawing of the jumper, kept in step with radio
buttons. Menus list the spots, and an instructions window and a
technical-support window explain the rest.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)

if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
    set(CPACK_GENERATOR DEB)
    set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
    set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
    set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
    set(CPACK_DEBIAN_PACKAGE_SECTION utils)
    set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
    # dpkg-shlibdeps (from dpkg-dev) reads the libraries the program links
    # and writes the exact Depends line with their minimum versions.
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
    # Qt loads its Wayland plugin only where X11 is not to be had; without
    # it the program still runs on X11 and XWayland.
    set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)
    set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
    set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
        OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
endif()

include(CPack)
