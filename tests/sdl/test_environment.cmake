# Read by ctest once the discovered tests are defined (<target>_TESTS lists
# them): SDL's dummy drivers, no display, and gamepads heard while the dummy
# window has no focus.
set(sdl_tests ${decode_tests_TESTS} ${sdl_backend_tests_TESTS})
if(sdl_tests)
  set_tests_properties(${sdl_tests} PROPERTIES ENVIRONMENT
    "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy;DISPLAY=;WAYLAND_DISPLAY=;SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS=1")
endif()
