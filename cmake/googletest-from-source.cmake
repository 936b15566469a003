# SPDX-License-Identifier: GPL-3.0-or-later
# GoogleTest for a cross build. Debian ships GoogleTest compiled for Linux only, so a Windows
# build compiles it from the sources of Debian's googletest package, with the same compiler and
# flags as the tests.

find_package(GTest QUIET)
if(NOT GTest_FOUND)
  set(PRISMVALE_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH
      "GoogleTest sources to build when no GoogleTest package for the target exists")
  if(NOT EXISTS ${PRISMVALE_GOOGLETEST_SOURCE}/CMakeLists.txt)
    message(FATAL_ERROR "no GoogleTest package for the target and no sources in "
                        "${PRISMVALE_GOOGLETEST_SOURCE} (Debian package googletest)")
  endif()
  # Our tests use GoogleTest alone, not GoogleMock.
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  # GoogleTest's own build names its targets GTest::gtest and GTest::gtest_main as well.
  add_subdirectory(${PRISMVALE_GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
endif()
