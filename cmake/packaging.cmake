# The Debian package "yearwall": the program, its toolbar component, data,
# help and desktop integration. The headers, host library and CMake package
# for other hosts (component "development") are left out.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME yearwall)
set(CPACK_PACKAGE_VENDOR "Yearwall")
set(CPACK_PACKAGE_CONTACT "Yearwall developers <yearwall@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Staff wall planner for holidays, leave and meetings")
set(CPACK_PACKAGE_DESCRIPTION "Yearwall shows a team's year as a wall chart: one row per person,\
 morning and afternoon cells for every working day, with symbols for holidays,\
 leave, sickness, training, meetings and coloured labels. Planners are plain\
 files that several people can share on a network folder; they print in colour\
 or monochrome and publish to PDF.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY yearwall)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL yearwall)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_NAME yearwall)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Libraries from the binaries; the printouts' font (Arial is printed with its
# metric twin Liberation Sans); Qt's desktop platform plugins, which no binary
# links; the file type database. The file type, menu and icon caches are
# refreshed by their own packages' triggers when our files land.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, qt6-qpa-plugins, shared-mime-info")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "desktop-file-utils, hicolor-icon-theme")

include(CPack)
