# SPDX-FileCopyrightText: 2026 The Korvalith developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Removes the files an install wrote (as its manifest lists them), then the folders it leaves
# empty, up to the prefix. The prefix's standard folders (STAY, relative to it and parted by
# colons: bin, share, the manual's folder) stay, since other programs install there too and
# Debian makes them in /usr/local. The player's records may share share/korvalith with the
# game's files: they stay, and so does their folder. The prefix is where the manifest's TOOLKIT
# (relative to it) lies.
cmake_minimum_required(VERSION 3.25)
if(NOT EXISTS "${MANIFEST}")
  message(FATAL_ERROR "${MANIFEST} is missing: nothing was installed from this build folder")
endif()
file(STRINGS "${MANIFEST}" installed)
set(prefix)
foreach(file IN LISTS installed)
  string(LENGTH "${file}" length)
  string(LENGTH "/${TOOLKIT}" tail)
  math(EXPR start "${length} - ${tail}")
  if(start GREATER 0)
    string(SUBSTRING "${file}" ${start} -1 end)
    if(end STREQUAL "/${TOOLKIT}")
      string(SUBSTRING "${file}" 0 ${start} prefix)
    endif()
  endif()
endforeach()
if(NOT prefix)
  message(FATAL_ERROR "${MANIFEST} does not list ${TOOLKIT}: not an install of this game")
endif()
set(stay "${prefix}")
string(REPLACE ":" ";" STAY "${STAY}")
foreach(folder IN LISTS STAY)
  list(APPEND stay "${prefix}/${folder}")
endforeach()

set(folders)
foreach(file IN LISTS installed)
  if(EXISTS "${file}" OR IS_SYMLINK "${file}")
    message(STATUS "Removing ${file}")
    file(REMOVE "${file}")
  endif()
  get_filename_component(folder "${file}" DIRECTORY)
  while(folder MATCHES "^${prefix}/" AND NOT folder IN_LIST stay)
    list(APPEND folders "${folder}")
    get_filename_component(folder "${folder}" DIRECTORY)
  endwhile()
endforeach()
# Deepest first, so a folder is empty once its subfolders are gone.
list(REMOVE_DUPLICATES folders)
list(SORT folders ORDER DESCENDING)
foreach(folder IN LISTS folders)
  file(GLOB left "${folder}/*" "${folder}/.*")
  if(IS_DIRECTORY "${folder}" AND NOT left)
    message(STATUS "Removing the empty folder ${folder}")
    file(REMOVE_RECURSE "${folder}")  # empty, as just seen
  endif()
endforeach()
