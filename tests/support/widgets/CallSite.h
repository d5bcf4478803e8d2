#pragma once

// Where a test called a helper, taken as the default argument of the helper's
// last parameter, so that a failure inside the helper points at the test's
// line. std::source_location would do, but clang 14 cannot build libstdc++'s.
struct TCallSite {
    // Implicit: the helper's parameter is made from {}.
    TCallSite(const char* file = __builtin_FILE(), int line = __builtin_LINE()) : File(file), Line(line) {}

    const char* File;
    int Line;
};
