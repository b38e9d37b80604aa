// How a window of the core takes a command by the series' table: a command the series numbers
// otherwise reaches the canonical handler, one the series has no handler for reaches none. A window
// that handles commands itself routes them; a window that only passes them on to its views refuses
// the unanswered ones and passes the others on as they came.
#pragma once
#include <windows.h>

#include "SeriesTable.h"

// FALSE when the series' core has no handler for the command or its update; else the id becomes the
// canonical one. Control notifications pass as they came.
inline BOOL RouteSeriesCommand(UINT& id, int code)
{
    if (code != CN_COMMAND && code != CN_UPDATE_COMMAND_UI)
        return TRUE;
    uint32_t number = id;
    if (!CoreSeries().commands.Route(number))
        return FALSE;
    id = number;
    return TRUE;
}

inline BOOL SeriesAnswersCommand(UINT id, int code)
{
    return RouteSeriesCommand(id, code);
}
