# SPDX-License-Identifier: GPL-3.0-or-later
# Most of a test's compile time goes to reading the same Qt, GoogleTest and standard headers again. A test
# program of many units parses them once, into a precompiled header of its own (its own flags and definitions,
# so nothing is shared that could differ): a unit of the window's tests then takes 4 s of CPU instead of 9.
# The program's libraries go without: at -O2 -g their units gain less than loading the 200 MB header costs.
# CMAKE_DISABLE_PRECOMPILE_HEADERS=ON builds without them, which shows an include a source forgot.
# Through a precompiled header GCC 12 reports its false -Warray-bounds inside std::string's operator+ (on
# std::string(count, letter) + "text"), which it keeps quiet as a system header's otherwise: a source that
# meets it goes without (SKIP_PRECOMPILE_HEADERS), as line_files_test.cpp and long_path_test.cpp do.
set(PRISMVALE_STANDARD_HEADERS <algorithm> <functional> <optional> <string> <string_view> <vector>)
set(PRISMVALE_QT_WIDGETS_HEADERS <QApplication> <QPainter> <QPlainTextEdit> <QString> <QTabWidget> <QWidget>)
set(PRISMVALE_TEST_HEADERS <gtest/gtest.h>)

function(prismvale_precompile_headers target)
  target_precompile_headers(${target} PRIVATE ${PRISMVALE_STANDARD_HEADERS} ${ARGN})
  # ccache caches a unit that uses a precompiled header only when told that the header's own macros and
  # timestamps do not matter (ccache 4.8 would take the setting on its command line; Debian 12 has 4.7).
  if(CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache$" AND CMAKE_HOST_UNIX)
    set_target_properties(${target} PROPERTIES CXX_COMPILER_LAUNCHER
                          "env;CCACHE_SLOPPINESS=pch_defines,time_macros;${CMAKE_CXX_COMPILER_LAUNCHER}")
  endif()
endfunction()
