# SPDX-License-Identifier: GPL-3.0-or-later
# Each library's headers are reached as "<folder>/<header>" through an include folder of its own in the
# build tree that holds only a link to that library's source folder. A target so sees the headers of the
# libraries it links and nothing else of the source tree. The folder may have more than one part
# ("ui/pane"), so a room inside ui/ is reached by its full name.
function(prismvale_public_headers target folder)
  set(root ${CMAKE_BINARY_DIR}/include/${target})
  get_filename_component(parent ${root}/${folder} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${folder} SYMBOLIC)
  target_include_directories(${target} PUBLIC ${root})
endfunction()

# The same for a library that shares its source folder with another: only the headers named are linked, one
# by one, so a target that links this library alone sees those and none of the folder's others.
function(prismvale_public_header_files target folder)
  set(root ${CMAKE_BINARY_DIR}/include/${target})
  file(MAKE_DIRECTORY ${root}/${folder})
  foreach(header IN LISTS ARGN)
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${header} ${root}/${folder}/${header} SYMBOLIC)
  endforeach()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE ${root})
  else()
    target_include_directories(${target} PUBLIC ${root})
  endif()
endfunction()
