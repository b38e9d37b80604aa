// What a series build of the print manager is: its name and the file the core loads for a print.
// Each series folder defines one constant table; the manager and the core ask it, never the build.
#pragma once

#include <cstddef>
#include <cstdint>

struct PrintManagerSeries
{
    const char* name;        // "Seva"
    const char* libraryFile; // relative to the program folder
    // The part kinds of the series whose objects the screen reports count but print no details of.
    const int32_t* silentPartKinds;
    size_t silentPartKindCount;
};

const PrintManagerSeries& SevaPrintManagerSeries();
