// The pictures of one printed screen: the screen rendered off-screen at its size in dots (background,
// the objects of the core's preview cache, the overlaid screens of a base screen, a popup's title bar,
// the grid frame, black and white swapped on request) and handed to the device scaled by the settings'
// percentage. The first picture draws with the drawing options' state 1, the second with state 0; the
// options are exchanged with the screen-object library's own in pairs, so it ends with its own.
#pragma once
#include <windows.h>

#include "CString.h"
#include "Records/Editor/EditorViewOptions.h"

class CDC;
class CReportWriter;
class PrintSettings;
class ScreenFileRequest;

class ScreenImage
{
public:
    // construction: the writer the pictures go through and the job's settings
    ScreenImage(CReportWriter& writer, const PrintSettings& settings);

    // operations
    void Print(ScreenFileRequest& record);
    // The screen drawn into a new bitmap of the context's colour depth (the caller's); null for a screen
    // without a size.
    HBITMAP Render(CDC& context, ScreenFileRequest& record);
    // Black becomes white and white black, working on the bitmap's bits; other colours stay.
    static void SwapBlackAndWhite(HBITMAP bitmap);

private:
    void PrintPicture(CDC& context, ScreenFileRequest& record, int titleTextId, int32_t state);
    void DrawOverlaidScreens(CDC& context, ScreenFileRequest& record);
    void DrawGridFrame(CDC& context, ScreenFileRequest& record);
    static LRESULT RenderObjects(CDC& context, ScreenFileRequest& record);

    CReportWriter& m_writer;
    const PrintSettings& m_settings;
    EditorViewOptions m_options;
};
