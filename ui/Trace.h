/*
 * Stamps trace lines on stderr with monotonic time and the CPU milliseconds used.
 */
#pragma once
#include <cstdio>
#include <ctime>
#include <cstdlib>
inline void TR(const char* what) {
    /* Read once, at the first call; even an empty value enables tracing. */
    static const bool on = std::getenv("QTRACE") != nullptr;
    if (!on) return;
    timespec t; clock_gettime(CLOCK_MONOTONIC, &t);
    timespec c; clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &c);
    std::fprintf(stderr, "TR %ld.%06ld cpu %.2f %s\n", (long)t.tv_sec, t.tv_nsec / 1000, c.tv_sec*1e3 + c.tv_nsec/1e6, what);
}
