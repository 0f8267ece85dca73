# Sourced by the sanitizer scripts: every finding stops the program with a
# failing status and a stack. Only the libraries' own findings listed in the
# suppression files beside this one are let through.
sanitizers_folder=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
export ASAN_OPTIONS="detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export TSAN_OPTIONS="suppressions=$sanitizers_folder/tsan.supp:halt_on_error=1:second_deadlock_stack=1"

# The real-window smoke test runs the game on X11, which brings in D-Bus and
# Mesa's software renderer. Both keep blocks for the life of the process, and
# Mesa, built without frame pointers, has them reported under a wrong library
# name, so no suppression can name them. That one test runs with the leak
# check off (the memory and undefined-behaviour checks stay on); the game's
# own code is leak-checked in every headless test and random-input run.
real_window_asan_options="$ASAN_OPTIONS:detect_leaks=0"
