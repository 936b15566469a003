# SPDX-License-Identifier: GPL-3.0-or-later
# Most of a file test's compile time goes to reading GoogleTest's and the standard headers again. A test
# program of many such units parses them once, into a precompiled header of its own (its own flags and
# definitions, so nothing is shared that could differ): files_tests, save_fault_tests and settings_tests took
# 162 s of CPU instead of 209 (3 jobs). Targets over Qt Widgets go without: GCC's header for them is 200 MB,
# and units loading it side by side took more CPU than they saved (291 s instead of 197 for the window's and
# the pane's tests), although one unit alone compiled in half the time.
# CMAKE_DISABLE_PRECOMPILE_HEADERS=ON builds without them, which shows an include a source forgot.
# Through a precompiled header GCC 12 reports its false -Warray-bounds inside std::string's operator+ (on
# std::string(count, letter) + "text"), which it keeps quiet as a system header's otherwise: a source that
# meets it goes without (SKIP_PRECOMPILE_HEADERS), as line_files_test.cpp and long_path_test.cpp do.
function(prismvale_precompile_test_headers target)
  target_precompile_headers(${target} PRIVATE <gtest/gtest.h> <algorithm> <functional> <optional> <string>
                            <string_view> <vector> ${ARGN})
  # ccache caches a unit that uses a precompiled header only when told that the header's own macros and
  # timestamps do not matter (ccache 4.8 would take the setting on its command line; Debian 12 has 4.7).
  if(CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache$" AND CMAKE_HOST_UNIX)
    set_target_properties(${target} PROPERTIES CXX_COMPILER_LAUNCHER
                          "env;CCACHE_SLOPPINESS=pch_defines,time_macros;${CMAKE_CXX_COMPILER_LAUNCHER}")
  endif()
endfunction()
