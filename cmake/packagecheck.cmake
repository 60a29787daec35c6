# Read by cpack before it builds a package: a package needs a real maintainer.
if(CPACK_GENERATOR STREQUAL "DEB" AND NOT CPACK_PACKAGE_CONTACT)
  message(FATAL_ERROR "No maintainer for the Debian package: configure with -DYEARWALL_MAINTAINER=\"Name <mail>\", "
                      "or set DEBFULLNAME and DEBEMAIL (or git's user.name and user.email) before configuring.")
endif()
