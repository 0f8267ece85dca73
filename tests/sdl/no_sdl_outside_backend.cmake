# Fails when a source file under src/ includes an SDL header outside the two
# folders allowed to: src/platform/sdl/ (the window backend) and
# src/platform/decode/ (picture decoding, which reads BMP through SDL and which
# the headless backend shares). The game and the shared platform core must
# not know SDL.
file(GLOB_RECURSE sources "${SOURCE_DIR}/src/*.h" "${SOURCE_DIR}/src/*.cpp")
set(offenders "")
foreach(source IN LISTS sources)
  if(source MATCHES "/src/platform/(sdl|decode)/")
    continue()
  endif()
  file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](SDL2/)?SDL")
  if(includes)
    list(APPEND offenders "${source}")
  endif()
endforeach()
if(offenders)
  list(JOIN offenders "\n  " listed)
  message(FATAL_ERROR "SDL headers included outside src/platform/sdl/ and src/platform/decode/:\n  ${listed}")
endif()
