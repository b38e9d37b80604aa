// The format-2.70 screen documents through requests 1025, 1026, 1030 and 1058 of the Cimo 2.70 window:
// each empty kind saves to the bytes its layout table gives, loads back into the same request and saves
// again byte for byte; the popup's options and title, the input order and the library screen's version
// and pictures as 2.70 stores them; and the components each request tells, in their order.
#include "Screens270Fixture.h"

#include <string>
#include <tuple>
#include <vector>

#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/MessageManager/MessageManagerMessages.h"
#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/ScriptManager/ScriptManagerMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Documents/CLibraryScreenArchiveDocument.h"
#include "Goldens270.h"
#include "Records/Values/CPictureLibraryList.h"
#include "SlotTable.h"

namespace Screens270Test
{
using Journal = std::vector<std::string>;

// A component double that notes every message it gets as "<name> <message>/<wParam>" and answers 1.
RecordingWindow::Script Noting(Journal& journal, const char* name)
{
    return [&journal, name](UINT message, WPARAM wParam, LPARAM) -> LRESULT
    {
        journal.push_back(std::string(name) + " " + std::to_string(message) + "/" + std::to_string(wParam));
        return 1;
    };
}
} // namespace Screens270Test

using namespace Screens270Test;

TEST_F(Screens270, EachEmptyKindSavesItsLayoutAndLoadsBackToTheSameBytes)
{
    struct Case
    {
        const char* name;
        int32_t kind;
        std::string bytes;
    };
    const Case cases[] = {{"base", 0, golden270::BaseScreen()},
                          {"popup", 1, golden270::PopupScreen(0x15)},
                          {"library", 2, golden270::LibraryScreen()}};
    for (const Case& c : cases)
    {
        const std::string file = std::string(c.name) + ".scr";
        ScreenFileRequest request;
        Prepare(request, c.kind, file);
        if (c.kind == 0)
            FillBase(request);
        else if (c.kind == 1)
            FillPopup(request);
        else
            FillLibrary(request);
        ASSERT_EQ(Save(&request), 1) << c.name << (m_boxes.Count() ? m_boxes.Last().text : "");
        EXPECT_EQ(TempFolder::Read(m_folder.File(file)), c.bytes) << c.name;

        ScreenFileRequest loaded;
        Prepare(loaded, c.kind, "unused");
        loaded.m_FilePath = m_folder.Write(std::string(c.name) + "-golden.scr", c.bytes).c_str();
        if (c.kind == 2)
            FillLibrary(loaded); // a library screen gives its name to no request
        ASSERT_EQ(Load(&loaded), 1) << c.name;
        EXPECT_EQ(loaded.m_Objects.GetItemCount(), 0) << c.name;
        EXPECT_EQ(loaded.m_ScreenNumber, request.m_ScreenNumber) << c.name;
        EXPECT_EQ(loaded.m_Width, request.m_Width) << c.name;
        EXPECT_EQ(loaded.m_Height, request.m_Height) << c.name;
        EXPECT_EQ(loaded.m_BackgroundColor, request.m_BackgroundColor) << c.name;
        EXPECT_EQ(loaded.InputOrder(), request.InputOrder()) << c.name;
        EXPECT_STREQ(loaded.ScreenName(), request.ScreenName()) << c.name;
        loaded.m_FilePath = m_folder.File(std::string(c.name) + "-again.scr").c_str();
        ASSERT_EQ(Save(&loaded), 1) << c.name;
        EXPECT_EQ(TempFolder::Read(m_folder.File(std::string(c.name) + "-again.scr")), c.bytes) << c.name;
    }
    EXPECT_EQ(m_boxes.Count(), 0u);
}

// Option n (1 to 5) stands in bit n - 1; a title from message 5 stores an empty name, byte 49 = 1 and 5
// in bytes 50 and 51.
TEST_F(Screens270, APopupStoresItsOptionsInOrderAndATitleMessageInPlaceOfItsName)
{
    for (int option = 0; option < ScreenFileRequest::kPopupOptionFlags; ++option)
    {
        ScreenFileRequest request;
        Prepare(request, 1, "popup.scr");
        FillPopup(request);
        for (int flag = 0; flag < ScreenFileRequest::kPopupOptionFlags; ++flag)
            request.PopupOptionFlag(flag) = flag == option ? 1 : 0;
        ASSERT_EQ(Save(&request), 1) << option;
        const uint8_t bit = static_cast<uint8_t>(1u << option);
        EXPECT_EQ(TempFolder::Read(m_folder.File("popup.scr")), golden270::PopupScreen(bit)) << option;

        ScreenFileRequest loaded;
        Prepare(loaded, 1, "popup.scr");
        ASSERT_EQ(Load(&loaded), 1) << option;
        for (int flag = 0; flag < ScreenFileRequest::kPopupOptionFlags; ++flag)
            EXPECT_EQ(loaded.PopupOptionFlag(flag), flag == option ? 1u : 0u) << option << " " << flag;
    }

    ScreenFileRequest titled;
    Prepare(titled, 1, "titled.scr");
    FillPopup(titled);
    titled.TitleFromTextFlag() = 1;
    titled.TitleTextNumber() = 5;
    ASSERT_EQ(Save(&titled), 1);
    const std::string golden = golden270::PopupScreen(0x15, "", 1, 5, 2, 0);
    EXPECT_EQ(TempFolder::Read(m_folder.File("titled.scr")), golden);
    ScreenFileRequest loaded;
    Prepare(loaded, 1, "titled.scr");
    ASSERT_EQ(Load(&loaded), 1);
    EXPECT_EQ(loaded.TitleFromTextFlag(), 1u);
    EXPECT_EQ(loaded.TitleTextNumber(), 5u);
}

// A popup titled by a message asks no font for its title: byte 48 keeps the new document's font code, 2
// when the project database's text kind is 0 and 1 for another kind.
TEST_F(Screens270, APopupTitledByAMessageKeepsTheFontCodeOfTheProjectsTextKind)
{
    const std::pair<int32_t, uint8_t> cases[] = {{0, 2}, {1, 1}, {3, 1}};
    for (const auto& [textKind, fontCode] : cases)
    {
        m_services.m_moreDatabaseAnswers = [textKind = textKind](UINT message, WPARAM, LPARAM lParam, LRESULT& answer)
        {
            if (message != WM_PDB_GET_TEXT_KIND)
                return false;
            *reinterpret_cast<int32_t*>(lParam) = textKind;
            answer = 1;
            return true;
        };
        ScreenFileRequest titled;
        Prepare(titled, 1, "titled.scr");
        FillPopup(titled);
        titled.TitleFromTextFlag() = 1;
        titled.TitleTextNumber() = 5;
        ASSERT_EQ(Save(&titled), 1) << textKind;
        EXPECT_EQ(TempFolder::Read(m_folder.File("titled.scr")), golden270::PopupScreen(0x15, "", 1, 5, 2, fontCode))
            << textKind;
    }
}

// 2.70 keeps the input orders 0 and 1: a request's 2 is stored as 0, a stored 2 leaves the request's.
TEST_F(Screens270, AnInputOrderOtherThanZeroOrOneIsNotKept)
{
    ScreenFileRequest request;
    Prepare(request, 0, "order.scr");
    FillBase(request);
    request.InputOrder() = 2;
    ASSERT_EQ(Save(&request), 1);
    std::string expected = golden270::BaseScreen();
    expected[10] = 0;
    EXPECT_EQ(TempFolder::Read(m_folder.File("order.scr")), expected);

    std::string stored = golden270::BaseScreen();
    stored[10] = 2;
    ScreenFileRequest loaded;
    Prepare(loaded, 0, "unused");
    loaded.InputOrder() = 1;
    loaded.m_FilePath = m_folder.Write("order-two.scr", stored).c_str();
    ASSERT_EQ(Load(&loaded), 1);
    EXPECT_EQ(loaded.InputOrder(), 1u);
}

// A part group marker is the 12-byte block alone: 0, 100, the member count, eight zero bytes.
TEST_F(Screens270, APartGroupMarkerIsItsTwelveByteBlock)
{
    ScreenFileRequest request;
    Prepare(request, 0, "marker.scr");
    FillBase(request);
    request.m_Objects.InsertAt(new CObjectGroupItem(100, 0, "G1"), 1, -1);
    request.m_Objects.InsertAt(new CObjectGroupItem(99, 0, "G1"), 1, -1);
    ASSERT_EQ(Save(&request), 1);
    const std::string golden = golden270::BaseScreen(std::string(), golden270::PartGroup(0));
    EXPECT_EQ(TempFolder::Read(m_folder.File("marker.scr")), golden);

    ScreenFileRequest loaded;
    Prepare(loaded, 0, "marker.scr");
    ASSERT_EQ(Load(&loaded), 1);
    loaded.m_FilePath = m_folder.File("marker-again.scr").c_str();
    ASSERT_EQ(Save(&loaded), 1);
    EXPECT_EQ(TempFolder::Read(m_folder.File("marker-again.scr")), golden270::BaseScreen());
}

// The library screen's version 2.7 is stored as 02, 70, 00 (bytes 22, 20, 21) and read back by 1058 as
// "2.7000"; 1058 of a popup request answers 0.
TEST_F(Screens270, TheLibraryScreenVersionReadsAsItsThreeBytes)
{
    ScreenFileRequest request;
    Prepare(request, 2, "unused");
    request.m_FilePath = m_folder.Write("library.scr", golden270::LibraryScreen()).c_str();
    CString version;
    const auto text = reinterpret_cast<WPARAM>(&version);
    EXPECT_EQ(SendToSlot(SLOT_SERIALIZER, WM_SER_CHECK_LIBRARY_SCREEN_VERSION, text, reinterpret_cast<LPARAM>(&request)),
              1);
    EXPECT_STREQ(version, "2.7000");
    request.m_ScreenKind = 1;
    EXPECT_EQ(SendToSlot(SLOT_SERIALIZER, WM_SER_CHECK_LIBRARY_SCREEN_VERSION, text, reinterpret_cast<LPARAM>(&request)),
              0);
}

// The pictures a library screen uses are stored by their plain names, and the word after the list's
// offset counts each name's length and three; a load hands the numbers and names to the picture manager.
TEST_F(Screens270, ALibraryScreenStoresItsPicturesByName)
{
    CString handedOver;
    m_pictures.SetScript(
        [&handedOver](UINT message, WPARAM, LPARAM lParam) -> LRESULT
        {
            auto* libraries = reinterpret_cast<CPictureLibraryList*>(lParam);
            if (message == WM_PIC_GET_SCREEN_PICTURES)
            {
                auto* library = new CPictureLibrary;
                for (const auto& [number, name, kind] :
                     {std::make_tuple(3, "P1", 0), std::make_tuple(7, "VALVE", CLibraryScreenArchiveDocument::kNmfPictureKind)})
                {
                    auto* entry = new CPictureEntry;
                    entry->m_PictureNumber = number;
                    entry->m_PictureName = name;
                    entry->m_FileType = kind;
                    library->m_Pictures.Add(TakeOwnership(entry));
                }
                libraries->m_Libraries.Add(TakeOwnership(library));
                return 1;
            }
            if (message == WM_PIC_TAKE_SCREEN_PICTURES && libraries->GetLibrary(0) != nullptr)
                for (int i = 0; i < libraries->GetLibrary(0)->m_Pictures.GetSize(); ++i)
                {
                    const auto* entry = static_cast<const CPictureEntry*>(libraries->GetLibrary(0)->m_Pictures[i]);
                    handedOver += CString(std::to_string(entry->m_PictureNumber).c_str()) + "=" + entry->m_PictureName + ";";
                }
            return 1;
        });
    ScreenFileRequest request;
    Prepare(request, 2, "pictures.scr");
    FillLibrary(request);
    ASSERT_EQ(Save(&request), 1);
    const std::string golden = golden270::LibraryScreen({{3, "P1"}, {7, "VALVE"}});
    EXPECT_EQ(TempFolder::Read(m_folder.File("pictures.scr")), golden);

    ScreenFileRequest loaded;
    Prepare(loaded, 2, "pictures.scr");
    FillLibrary(loaded);
    ASSERT_EQ(Load(&loaded), 1);
    EXPECT_STREQ(handedOver, "3=P1;7=VALVE;");
}

// A library screen's save: the device manager's scope and the picture manager's batch around it, the
// picture manager told the screen, the four components told of the stored screen; the user manager is
// told nothing. Its load: the same brackets, and the objects handed over without the managers' bracket.
TEST_F(Screens270, TheScreenRequestsTellTheComponentsOfTheirFormat)
{
    Journal journal;
    RecordingWindow devices(Noting(journal, "dm"));
    RecordingWindow messages(Noting(journal, "msg"));
    RecordingWindow scripts(Noting(journal, "script"));
    RecordingWindow representation(Noting(journal, "rep"));
    m_pictures.SetScript(Noting(journal, "pic"));
    m_users.SetScript(Noting(journal, "sec"));
    m_entities.m_window.SetScript(
        [&journal](UINT message, WPARAM, LPARAM) -> LRESULT
        {
            if (message == WM_SE_SAVE_STATE)
                journal.push_back("se " + std::to_string(message) + "/0");
            return message == WM_SE_GET_TYPE_CODES || message == WM_SE_GET_RECORD_OF_ITEM || message == WM_SE_SAVE_STATE
                       ? 1
                       : 0;
        });
    m_services.m_process.Table().RegisterSlot(SLOT_DEVICE_MANAGER, devices.Handle());
    m_services.m_process.Table().RegisterSlot(SLOT_MESSAGE_MANAGER, messages.Handle());
    m_services.m_process.Table().RegisterSlot(SLOT_SCRIPT_MANAGER, scripts.Handle());
    m_services.m_process.Table().RegisterSlot(SLOT_REPRESENTATION, representation.Handle());

    ScreenFileRequest request;
    Prepare(request, 2, "library.scr");
    FillLibrary(request);
    ASSERT_EQ(Save(&request), 1);
    const Journal saved = {"dm 1026/1",  "pic 1025/1", "pic 1042/66", "pic 1052/66", "se 1051/0",
                           "dm 1089/0",  "msg 1039/0", "pic 1056/0",  "dm 1027/1",   "pic 1026/1"};
    EXPECT_EQ(journal, saved);

    struct Case
    {
        int32_t kind;
        WPARAM mode;
        bool quiet;
        Journal expected;
    };
    // The device manager's reading scope (DM_SCOPE_READING) stands around every load but a library
    // screen's, whose bracket is that scope.
    const std::string reading = std::to_string(DM_SCOPE_READING);
    const std::string open = "dm 1026/" + reading, close = "dm 1027/" + reading;
    const Case loads[] = {
        {2, 1, false, {"dm 1026/1", "pic 1025/1", "rep 1025/1", "rep 1026/1", "dm 1027/1", "pic 1026/1"}},
        {0, 0, false, {open, close}},
        {0, 7, false, {open, close}},
        {0, 1, true, {open, "rep 1025/1", "rep 1026/1", close}},
    };
    for (const Case& c : loads)
    {
        journal.clear();
        ScreenFileRequest loaded;
        Prepare(loaded, c.kind, "unused");
        loaded.m_FilePath =
            m_folder.Write("load.scr", c.kind == 2 ? golden270::LibraryScreen() : golden270::BaseScreen()).c_str();
        FillLibrary(loaded);
        ASSERT_EQ(c.quiet ? SendToSlot(SLOT_SERIALIZER, WM_SER_LOAD_SCREEN_QUIET, c.mode, reinterpret_cast<LPARAM>(&loaded))
                          : Load(&loaded, c.mode),
                  1)
            << c.kind << " " << c.mode;
        EXPECT_EQ(journal, c.expected) << c.kind << " " << c.mode;
    }
}
