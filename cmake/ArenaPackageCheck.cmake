# Read by cpack before it packages (CPACK_PROJECT_CONFIG_FILE in cmake/ArenaPackage.cmake): the
# Debian package is made only from a tree configured for /usr, whose folders (the library's in
# lib/x86_64-linux-gnu) and pkg-config file are the ones the package installs.
if(NOT CPACK_ARENA_CONFIGURED_PREFIX STREQUAL CPACK_PACKAGING_INSTALL_PREFIX)
  message(FATAL_ERROR
          "the Debian package installs under ${CPACK_PACKAGING_INSTALL_PREFIX}, but the tree "
          "${CPACK_ARENA_BUILD_DIR} is configured for ${CPACK_ARENA_CONFIGURED_PREFIX}: configure it "
          "with -DCMAKE_INSTALL_PREFIX=${CPACK_PACKAGING_INSTALL_PREFIX} first (scripts/package.sh does)")
endif()
