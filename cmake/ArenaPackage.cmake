# The Debian package, made by `cpack -G DEB` in a built tree (scripts/package.sh): what
# `cmake --install` installs (arena, the programs with their data and worlds, the Controller
# library, its headers, CMake package and pkg-config file) under /usr, as arena_<version>_amd64.deb,
# from a tree configured with CMAKE_INSTALL_PREFIX=/usr.
# cpack packages the tree as it is built (CMAKE_SKIP_INSTALL_ALL_DEPENDENCY in the top
# CMakeLists.txt): it builds nothing itself.

# Depends: the Debian packages that hold the shared libraries arena links, found from the libraries
# this tree was built against, so that the names follow the release (libmujoco2.2.2, libfmt9, ...).
# OSMesa is opened at run time for pictures, so it is named too although nothing links it.
function(arena_debian_package_of library out_var)
  set(${out_var} "" PARENT_SCOPE)
  find_program(DPKG_QUERY dpkg-query)
  if(NOT DPKG_QUERY OR NOT library OR NOT EXISTS "${library}")
    return()
  endif()
  # The file that the development link points to, by name: dpkg may have it listed under /lib
  # where the link names /usr/lib (a merged /usr).
  file(REAL_PATH "${library}" library_file)
  get_filename_component(library_name "${library_file}" NAME)
  execute_process(COMMAND ${DPKG_QUERY} -S "*/${library_name}" OUTPUT_VARIABLE owners
                  RESULT_VARIABLE status ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(status EQUAL 0)
    string(REGEX MATCH "^[^:,]+" owner "${owners}")
    set(${out_var} "${owner}" PARENT_SCOPE)
  endif()
endfunction()

set(package_depends libc6 libstdc++6 libgcc-s1)
foreach(library ${ARENA_RUNTIME_LIBRARIES})
  arena_debian_package_of("${library}" owner)
  if(owner)
    list(APPEND package_depends ${owner})
  endif()
endforeach()
list(REMOVE_DUPLICATES package_depends)
list(JOIN package_depends ", " CPACK_DEBIAN_PACKAGE_DEPENDS)

set(CPACK_PACKAGE_NAME arena)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Arena developers <arena@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "robot simulation suite: the arena simulator, its controller programs and Controller library")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# The folders inside the package are the ones the tree was configured for: the Controller library,
# its CMake package and pkg-config file go to lib/x86_64-linux-gnu only in a tree configured with
# CMAKE_INSTALL_PREFIX=/usr (GNUInstallDirs), whose pkg-config file then carries no run path. So
# cpack refuses a tree configured otherwise (cmake/ArenaPackageCheck.cmake), rather than package
# /usr/lib and a run path into it.
set(CPACK_ARENA_CONFIGURED_PREFIX "${CMAKE_INSTALL_PREFIX}")
set(CPACK_ARENA_BUILD_DIR "${CMAKE_BINARY_DIR}")
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/ArenaPackageCheck.cmake)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
# arena run --video hands the frames to the ffmpeg program and a Python controller runs on python3;
# a C or C++ controller builds with a compiler and pkg-config or CMake.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "ffmpeg, python3")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "g++, pkg-config, cmake")
# Binaries without their debugging sections, as Debian ships them.
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
include(CPack)
