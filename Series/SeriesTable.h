// What differs between the series cores that share one workspace source: the series' name and folder,
// its component libraries with the order they are loaded and freed in, the numbers its project start
// uses, and what its workspace, frame, panes, views, diagram and online window do otherwise. Each
// series folder defines one constant table; the code asks it, never the build.
#pragma once
#include <windows.h>

#include <cstddef>
#include <cstdint>

#include "CoreFrameSeries.h"
#include "CoreOnlineSeries.h"
#include "CorePaneSeries.h"
#include "CoreViewSeries.h"
#include "CoreWorkspaceSeries.h"
#include "MessageRoutes.h"

// One component library: its file relative to the program folder, the slot it registers (-1 none),
// and whether a project start loads it again while it is held (the new load replaces the held one);
// a library loaded only while none is held may be one another holder handed over.
struct SeriesLibrary
{
    const char* file;
    int32_t slot;
    bool loadedAlways = false;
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
    // start takes over instead of loading them; each is one loaded only while none is held.
    const int32_t* takenFromHub;
    int32_t takenFromHubCount;
    // The notice of a failed project start: two message texts, shown for this long.
    uint32_t startFailedText;
    uint32_t startFailedDetailText;
    uint32_t startFailedNoticeMs;
    // The models whose font manager reads the model's own settings file instead of "VQ.INI".
    const int32_t* ownSettingsModels;
    int32_t ownSettingsModelCount;
    // The commands a window of the series' core takes under another number than the canonical one,
    // and those it has no handler for.
    MessageRoutes commands = kContractRoutes;
    CoreWorkspaceSeries workspace = {};
    CoreFrameSeries frame = {};
    CorePaneSeries panes = {};
    CoreViewSeries views = {};
    CoreOnlineSeries online = {};
};

// A table field's rows and their count from one array.
template <typename Row, size_t N, typename Count> void SetRows(const Row*& rows, Count& count, const Row (&table)[N])
{
    rows = table;
    count = static_cast<Count>(N);
}

// The table of the core this library builds: its host window names it when it is made, and every
// window of the core asks it here (a test program names it itself).
const SeriesTable& CoreSeries();
void SetCoreSeries(const SeriesTable& series);

// Names the core's table while it lives and the one named before it again when it goes.
class CoreSeriesScope
{
public:
    explicit CoreSeriesScope(const SeriesTable& series);
    ~CoreSeriesScope();
    CoreSeriesScope(const CoreSeriesScope&) = delete;
    CoreSeriesScope& operator=(const CoreSeriesScope&) = delete;

private:
    const SeriesTable* m_previous;
};
