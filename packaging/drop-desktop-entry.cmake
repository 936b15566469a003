# SPDX-License-Identifier: GPL-3.0-or-later
# Runs before CPack packs the staged folder. The desktop entry there names the staging folder,
# which means nothing once the archive is unpacked elsewhere; share/prismvale/write-desktop-entry
# writes the right one after unpacking.
set(prismvale_entries "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/share/applications")
if(NOT EXISTS "${prismvale_entries}")
  message(FATAL_ERROR "No staged desktop entry in ${prismvale_entries}")
endif()
file(REMOVE_RECURSE "${prismvale_entries}")
