# SPDX-License-Identifier: GPL-3.0-or-later
# Runs at install time, not at configure time, so that the desktop entry names the folder the
# program actually goes to: installing again after the folder has moved writes the new paths.

# A relative --prefix means a folder under the one cmake --install was started from, which is
# this script's current source folder; the entry needs absolute paths.
cmake_path(ABSOLUTE_PATH CMAKE_INSTALL_PREFIX NORMALIZE OUTPUT_VARIABLE prismvale_prefix)
execute_process(
  COMMAND "$ENV{DESTDIR}${prismvale_prefix}/share/prismvale/write-desktop-entry" "${prismvale_prefix}"
  OUTPUT_VARIABLE prismvale_entry
  OUTPUT_STRIP_TRAILING_WHITESPACE
  COMMAND_ERROR_IS_FATAL ANY)
message(STATUS "Installing: ${prismvale_entry}")
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${prismvale_entry}")
