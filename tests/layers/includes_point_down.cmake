# Fails when a source file under src/ includes a header from its own layer's
# neighbour or from a layer above it. The layers, bottom first:
#
#   0 platform              the page, pictures, input, sound: knows no game
#   1 platform/decode       reading picture files
#   1 platform/sound_files  reading sound files
#   2 platform/sdl          the window backend
#   2 platform/headless     the test and tool backend
#   3 model                 records, vocabularies, named values
#   4 fighter               a fighter's state machine
#   5 scene, opponent       what surrounds the fighters; the computer opponent
#   6 game                  the frame and its steps, round rules, controls
#   7 frontend              the program: start-up, menus, pages
#   8 src/ itself           main.cpp, which starts the real platform
#
# A folder may include its own headers and those of any lower layer; two
# folders on one layer know nothing of each other.
set(layer_folders
  platform platform/decode platform/sound_files platform/sdl platform/headless
  model fighter scene opponent game frontend)
set(layer_ranks 0 1 1 2 2 3 4 5 5 6 7)

# The layer folder a path beneath src/ belongs to: the longest listed prefix.
function(folder_of path result)
  set(best "")
  foreach(folder IN LISTS layer_folders)
    string(LENGTH "${folder}" length)
    string(LENGTH "${best}" best_length)
    if(path MATCHES "^${folder}/" AND length GREATER best_length)
      set(best "${folder}")
    endif()
  endforeach()
  set(${result} "${best}" PARENT_SCOPE)
endfunction()

function(rank_of folder result)
  if(folder STREQUAL "")
    set(${result} 8 PARENT_SCOPE)
    return()
  endif()
  list(FIND layer_folders "${folder}" index)
  list(GET layer_ranks ${index} rank)
  set(${result} ${rank} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE sources RELATIVE "${SOURCE_DIR}/src" "${SOURCE_DIR}/src/*.h" "${SOURCE_DIR}/src/*.cpp")
set(offenders "")
foreach(source IN LISTS sources)
  folder_of("${source}" own)
  # A folder left off the list would pass as the listed folder above it.
  get_filename_component(folder "${source}" DIRECTORY)
  if(NOT folder STREQUAL own)
    list(APPEND offenders "src/${source} is in src/${folder}/, a folder with no layer")
    continue()
  endif()
  rank_of("${own}" own_rank)
  # Quoted includes, and includes in angle brackets, which find src/'s
  # headers as well (src/ is on the include path).
  file(STRINGS "${SOURCE_DIR}/src/${source}" includes
       REGEX "^[ \t]*#[ \t]*include[ \t]*(\"[^\"]+\"|<[^>]+>)")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[^\"<]*[\"<]([^\">]+)[\">].*$" "\\1" header "${line}")
    if(NOT header MATCHES "/")
      continue()  # a header beside the file, one made by the build, or the system's
    endif()
    folder_of("${header}" theirs)
    if(theirs STREQUAL "" AND line MATCHES "<")
      continue()  # another library's header (<stb/stb_vorbis.h>)
    endif()
    if(theirs STREQUAL own)
      continue()
    endif()
    rank_of("${theirs}" their_rank)
    if(theirs STREQUAL "" OR NOT their_rank LESS own_rank)
      list(APPEND offenders "src/${source} includes ${header}")
    endif()
  endforeach()
endforeach()
if(offenders)
  list(JOIN offenders "\n  " listed)
  message(FATAL_ERROR "Includes that point up or sideways between layers, or from a folder with no layer:\n  ${listed}")
endif()
