#pragma once

// Included by exactly one file of each program that runs under the sanitizers with the rigs.

// Read by the sanitizers' runtime, so that a test program behaves the same however it is started.
extern "C" const char* __asan_default_options()
{
    return "detect_stack_use_after_return=0:malloc_context_size=16";
}

extern "C" const char* __ubsan_default_options()
{
    return "print_stacktrace=1";
}

extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0";
}

extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\n";
}
