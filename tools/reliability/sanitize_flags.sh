# The sanitizer build's flags and run-time options, shared by sanitize.sh and long.sh.
sanitize_flags="-O1 -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS"
sanitize_link_flags="-fsanitize=address,undefined"
# Stacks are unwound fully (not by frame pointers, which the system libraries lack), so that a suppression can
# name the library function a leak comes from. The test programs already run while building (test discovery), so
# the options hold for the build as well.
export ASAN_OPTIONS="detect_leaks=1:fast_unwind_on_malloc=0:halt_on_error=1:detect_stack_use_after_return=1:strict_string_checks=1:check_initialization_order=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/tools/reliability/lsan.supp:print_suppressions=0"
