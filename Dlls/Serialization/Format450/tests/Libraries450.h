// The installed 4.50 libraries of both series, for the tests that run over each: the library and the
// number its series gives the logging settings' header probe.
#pragma once
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include <windows.h>

struct Library450
{
    const char* label;
    const char* library;
    UINT probe;
    bool seva = false;
};

inline void PrintTo(const Library450& library, std::ostream* out)
{
    *out << library.label;
}

inline const Library450 kLibraries450[] = {{"Rask", "Rask\\RaskSerialization_450.dll", 1111},
                                           {"Seva", "Seva\\SevaSerialization_450.dll", 1112, true}};

inline std::string Library450Name(const ::testing::TestParamInfo<Library450>& info)
{
    return info.param.label;
}
