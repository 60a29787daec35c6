# The Debian package "yearwall": the program, its toolbar component, data,
# help, manual page, shell completion, desktop and software-centre
# integration, copyright file and changelog. The headers, host library and
# CMake package for other hosts (component "development") are left out.

# The maintainer, who also signs the changelog, is given at build time:
# -DYEARWALL_MAINTAINER="Name <mail>", else Debian's DEBFULLNAME and DEBEMAIL,
# else git's user.name and user.email. Without one no package is made.
if(NOT YEARWALL_MAINTAINER)
  set(maintainer "")
  if(NOT "$ENV{DEBFULLNAME}" STREQUAL "" AND NOT "$ENV{DEBEMAIL}" STREQUAL "")
    set(maintainer "$ENV{DEBFULLNAME} <$ENV{DEBEMAIL}>")
  else()
    find_package(Git QUIET)
    if(GIT_FOUND)
      execute_process(COMMAND ${GIT_EXECUTABLE} config user.name OUTPUT_VARIABLE name
                      OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
      execute_process(COMMAND ${GIT_EXECUTABLE} config user.email OUTPUT_VARIABLE mail
                      OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
      if(name AND mail)
        set(maintainer "${name} <${mail}>")
      endif()
    endif()
  endif()
  set(YEARWALL_MAINTAINER "${maintainer}" CACHE STRING "The Debian package's maintainer, \"Name <mail>\"" FORCE)
endif()
add_subdirectory(${PROJECT_SOURCE_DIR}/resources/debian)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME yearwall)
set(CPACK_PACKAGE_VENDOR "Yearwall")
set(CPACK_PACKAGE_CONTACT "${YEARWALL_MAINTAINER}")
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/packagecheck.cmake)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Staff wall planner for holidays, leave and meetings")
# Lines of at most 80 characters; an empty line separates paragraphs.
set(CPACK_PACKAGE_DESCRIPTION "A team's year on one wall chart: a line per person, the morning and
afternoon of every working day, and symbols for holidays, leave, sickness,
training, meetings and coloured labels.

Planners are plain files that several people can share on a network folder:
the first to open one holds it for writing, the others view it read-only.
They print in colour or monochrome, and publish as PDF, a web page, JSON, CSV
and iCalendar, also from the command line without a display.")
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
