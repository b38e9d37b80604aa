// Writes the text table of one screen of N figures (1,000 to 10,000 by default) through the serializer's
// service window (request 1068) in each of the three table formats and reads it back (1069, the records
// handed to the screen objects), then copies the written file raw beside it; both requests should grow
// linearly in objects. The string resources, the project and the screen-object library are the
// serializer tests' doubles. Prints one line per run.
#include <windows.h>

#include <cstdio>
#include <string>

#include "bench/BenchClock.h"
#include "Contracts/ProjectManager/TextCsvExchange.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Documents/ScreenDocumentEntries.h"
#include "Format470/Serializer470Builds.h"
#include "MessageBox.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "ScreenEntitiesDouble.h"
#include "Service/CSerializerWnd.h"
#include "ServiceDoubles.h"
#include "SlotTable.h"

namespace
{
const int32_t kKinds[] = {TYPE_ARC, TYPE_RECTANGLE, TYPE_ELLIPSE, TYPE_LINE};

LRESULT Request(UINT message, TextCsvExchange& table, ScreenFileRequest& screen)
{
    return SendToSlot(SLOT_SERIALIZER, message, reinterpret_cast<WPARAM>(&table),
                      reinterpret_cast<LPARAM>(&screen));
}

void Run(const std::string& folder, int objects, int format)
{
    ServiceDoubles services;
    ScreenEntitiesDouble entities(services.m_process);
    // The colour numbers a figure's design row names read back by their texts.
    for (int colour = 0; colour < 256; ++colour)
        services.m_colourTexts[colour].Format("%03d", colour);
    CSerializerWnd window(Seva470Build());
    window.SetDocumentFactory(&NewScreenDocument);
    window.Initialize();
    services.m_process.Table().RegisterSlot(SLOT_SERIALIZER, window.GetSafeHwnd());
    ScreenFileRequest screen;
    screen.m_ScreenKind = 0;
    screen.m_Objects.SetLayout({2, 0, 100, 1, 100, 99});
    screen.m_FilePath = (folder + "unused.scr").c_str();
    screen.m_ScreenNumber = 1;
    screen.m_Width = 320;
    screen.m_Height = 240;
    for (int i = 0; i < objects; ++i)
    {
        CString name;
        name.Format("F%d", i);
        const int x = 10 + i % 200, y = 10 + i / 200 % 100;
        const uint32_t reference = entities.AddObject(kKinds[i % 4], name, x, y);
        entities.EditObject(reference)->m_EndPoint = CPoint(x + 20, y + 20);
        screen.m_Objects.InsertAt(new CObjectGroupItem(reference, 0, CString()), 0, -1);
    }
    TextCsvExchange table;
    table.m_Path = (folder + "texts.csv").c_str();
    table.m_Category = format;
    const LARGE_INTEGER exportStart = Now();
    const LRESULT exported = Request(WM_SER_EXPORT_TEXT_FILE, table, screen);
    const LARGE_INTEGER importStart = Now();
    const LRESULT imported = Request(WM_SER_IMPORT_TEXT_FILE, table, screen);
    const LARGE_INTEGER copyStart = Now();
    CopyFileA(table.m_Path, table.m_Path + ".copy", FALSE);
    const LARGE_INTEGER end = Now();
    WIN32_FILE_ATTRIBUTE_DATA attributes = {};
    GetFileAttributesExA(table.m_Path, GetFileExInfoStandard, &attributes);
    printf("format %d, objects %6d: export %.3f s, import %.3f s, raw copy %.3f s, file %lu bytes, answers "
           "%ld/%ld\n",
           format, objects, Seconds(exportStart, importStart), Seconds(importStart, copyStart),
           Seconds(copyStart, end), attributes.nFileSizeLow, static_cast<long>(exported),
           static_cast<long>(imported));
    // A table that did not read back stays for a look.
    if (imported == 1)
        DeleteFileA(table.m_Path);
    DeleteFileA(table.m_Path + ".copy");
    services.m_process.Table().RegisterSlot(SLOT_SERIALIZER, nullptr);
    window.DestroyWindow();
}
} // namespace

int main(int argc, char** argv)
{
    // The questions are answered yes; an error box is printed.
    AfxSetMessageBoxHandler(
        [](const AFX_MESSAGEBOX_REQUEST& request, void*)
        {
            if ((request.nType & MB_YESNO) == MB_YESNO)
                return IDYES;
            printf("message: %s\n", request.lpszText);
            return IDOK;
        },
        nullptr);
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    const std::string folder = std::string(temp) + "TextTableBench\\";
    CreateDirectoryA(folder.c_str(), nullptr);
    const int largest = argc > 1 ? atoi(argv[1]) : 10000;
    for (int format = 0; format < 3; ++format)
        for (int objects : {largest / 10, largest / 4, largest / 2, largest})
            Run(folder, objects, format);
    RemoveDirectoryA(folder.c_str());
    return 0;
}
