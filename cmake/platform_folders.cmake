# SPDX-License-Identifier: GPL-3.0-or-later
# Where a room keeps what each system does its own way, one rule for every room: posix/ on every POSIX system,
# and the folder named after the system as CMake names it, in lower case (linux/, windows/; a port adds darwin/
# or freebsd/). Each such folder has a CMakeLists.txt that adds its sources to the room's library. A room with
# neither for the system being built stops the configure step, naming the folder a port adds (docs/porting.md).
function(prismvale_platform_folders)
  string(TOLOWER "${CMAKE_SYSTEM_NAME}" system)
  set(folders)
  if(UNIX AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/posix/CMakeLists.txt)
    list(APPEND folders posix)
  endif()
  if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${system}/CMakeLists.txt)
    list(APPEND folders ${system})
  endif()
  file(RELATIVE_PATH room ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  if(NOT folders)
    message(FATAL_ERROR "${room}/${system}/ is missing: ${room}/ has no layer for ${CMAKE_SYSTEM_NAME} yet "
                        "(docs/porting.md says what one holds)")
  endif()
  foreach(folder IN LISTS folders)
    add_subdirectory(${folder})
  endforeach()
endfunction()
