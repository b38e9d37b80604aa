// The format-4.10 service window with its document factory over the serializer tests' doubles of the
// components a screen request asks, and the golden screens of the format: their bytes built field by
// field from the layout tables of the headers, the name block, the areas and their end marks, never by
// the code under test.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "ExpectedBytes.h"
#include "MessageBoxAnswerer.h"
#include "RecordingWindow.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "ScreenEntitiesDouble.h"
#include "Service/CSerializerWnd.h"
#include "ServiceDoubles.h"
#include "TempFolder.h"

namespace golden410
{
// A base screen "MAIN", number 3, colour code 5, 320 x 240, attribute bytes 0x21 and 0x03, input order
// 1, its placement table holding only its own entry, with the figure and part areas given (empty: an
// empty screen); the screen has no script uses, index entries and tag references.
std::string BaseScreen(const std::string& figureArea = std::string(), const std::string& partArea = std::string());
// A figure group record of the rectangle and the number of direct members, and a part group marker.
std::string FigureGroup(int16_t x, int16_t y, int16_t width, int16_t height, uint16_t members);
std::string PartGroup(int16_t members, const std::string& name);
// An empty popup titled "AB", number 2, colour code 9, 200 x 100 (its five flags set), with the given flags byte and title
// font code 4 (a popup whose five flags are set stores 0x1F).
std::string PopupScreen(uint8_t flags);
// An empty library screen "LIB1" of version 4.10, number 4, colour code 5, 640 x 480, input order 1,
// without placements, pictures and security groups.
std::string LibraryScreen();
} // namespace golden410

class IScreenArchiveDocument;
class ScreenDocumentHost;

// The documents of a format derived from 4.10 that stores rectangles with the shared figure-base record:
// those of 4.10 over a patched copy of the record table.
IScreenArchiveDocument* NewRectangleDocument(ScreenDocumentHost& host, int screenKind);

class ScreenDocuments410 : public ::testing::Test
{
protected:
    ScreenDocuments410();
    ~ScreenDocuments410() override;

    static LRESULT Save(ScreenFileRequest* request);
    static LRESULT Load(ScreenFileRequest* request, WPARAM mode = 0);
    // A request of the screen kind on the file with the editor's two layers.
    void Prepare(ScreenFileRequest& request, int32_t kind, const std::string& file);
    void FillBase(ScreenFileRequest& request);
    void FillPopup(ScreenFileRequest& request);
    void FillLibrary(ScreenFileRequest& request);

    ServiceDoubles m_services;
    ScreenEntitiesDouble m_entities{m_services.m_process};
    RecordingWindow m_pictures;
    RecordingWindow m_users;
    TempFolder m_folder;
    MessageBoxAnswerer m_boxes;
    CSerializerWnd m_window;
};
