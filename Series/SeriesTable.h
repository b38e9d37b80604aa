// What differs between the series cores that share one workspace source: the series' name and folder,
// its component libraries with the order they are loaded and freed in, and the numbers its project
// start uses. Each series folder defines one constant table; the code asks it, never the build.
#pragma once
#include <cstdint>

// One component library: its file relative to the program folder and the slot it registers (-1 none).
struct SeriesLibrary
{
    const char* file;
    int32_t slot;
};

struct SeriesTable
{
    const char* name;   // "Seva"
    const char* folder; // the series' folder under the program folder, with a trailing backslash
    // The component libraries in load order, and the same libraries' indices in free order.
    const SeriesLibrary* libraries;
    int32_t libraryCount;
    const int32_t* freeOrder;
    // The short-lived load for a project about to be opened: what it loads (in order), what must be
    // held for it to go on, and what it frees again afterwards (in order); all indices as above.
    const int32_t* temporaryLoad;
    int32_t temporaryLoadCount;
    const int32_t* temporaryRequired;
    int32_t temporaryRequiredCount;
    const int32_t* temporaryFree;
    int32_t temporaryFreeCount;
    // The libraries the hub may hold from a conversion, in the order of its answer, that the project
    // start takes over instead of loading them.
    const int32_t* takenFromHub;
    int32_t takenFromHubCount;
    // The notice of a failed project start: two message texts, shown for this long.
    uint32_t startFailedText;
    uint32_t startFailedDetailText;
    uint32_t startFailedNoticeMs;
    // The models whose font manager reads the model's own settings file instead of "VQ.INI".
    const int32_t* ownSettingsModels;
    int32_t ownSettingsModelCount;
};
