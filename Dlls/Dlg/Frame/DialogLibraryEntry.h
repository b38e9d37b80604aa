// The load and free steps of every series' dialog library ("<Series>\<Series>Dlg.dll"): its entry binds
// the series' row. The library joins the resource chain as an extension library; its device browser
// and service window objects live from the load to the core's project close (code 115), and COM is set
// up on the loading thread where the row asks for it. The key-code converters read their labels when
// the library loads. It has no slot window: the dialog-library loader calls its export.
#pragma once
#include <windows.h>

#include "DialogSeries.h"

namespace DialogLibraryEntry
{
// FALSE when the library must not load.
BOOL Attach(HINSTANCE library, const DialogSeries& series);
void Detach();
} // namespace DialogLibraryEntry

// The entry of a series' library over its row: COMPONENT_LIBRARY_ENTRY's windowless hooks.
#define DIALOG_LIBRARY_ENTRY(rowFunction)                                                                    \
    namespace                                                                                                \
    {                                                                                                        \
    BOOL AttachSeriesDialogLibrary(HINSTANCE library)                                                        \
    {                                                                                                        \
        return DialogLibraryEntry::Attach(library, rowFunction());                                           \
    }                                                                                                        \
    }                                                                                                        \
    COMPONENT_LIBRARY_ENTRY(ComponentLibraryEntry::WindowlessHooks{&AttachSeriesDialogLibrary,              \
                                                                   &DialogLibraryEntry::Detach})
