# SPDX-License-Identifier: GPL-3.0-or-later
# Each library's headers are reached as "<folder>/<header>" through an include folder of its own in the
# build tree that holds only a link to that library's source folder. A target so sees the headers of the
# libraries it links and nothing else of the source tree.
function(prismvale_public_headers target folder)
  set(root ${CMAKE_BINARY_DIR}/include/${target})
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${folder} SYMBOLIC)
  target_include_directories(${target} PUBLIC ${root})
endfunction()
