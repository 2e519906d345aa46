// The sanitizer build's options, built into every program of that build (tests, the console, the
// demo shop), so a program started by a test, by hand or under a debugger checks the same way as
// the test itself, with no environment to set. ASAN_OPTIONS, UBSAN_OPTIONS and LSAN_OPTIONS, when
// set, still add to or override these.
//
// Any report ends the program with an error, so the test that caused it fails. Reports from inside
// system libraries are listed, with their reasons, in scripts/asan.supp and scripts/lsan.supp.

#ifndef SANITIZER_SUPPRESSIONS_DIR
#error "SANITIZER_SUPPRESSIONS_DIR names the folder of asan.supp and lsan.supp"
#endif

extern "C" {

const char* __asan_default_options()
{
    return "detect_leaks=1:abort_on_error=0:strict_string_checks=1:detect_stack_use_after_return=1"
           ":check_initialization_order=1:suppressions=" SANITIZER_SUPPRESSIONS_DIR "/asan.supp";
}

const char* __ubsan_default_options() { return "print_stacktrace=1:halt_on_error=1"; }

const char* __lsan_default_options()
{
    return "suppressions=" SANITIZER_SUPPRESSIONS_DIR "/lsan.supp:print_suppressions=0";
}

} // extern "C"
