/*
 * Puts a serializer window of format 2.70 into the slot table, with doubles answering for its
 * neighbours, and gives the screen tests helpers to fill requests, send them and read back the
 * files. Save, Load and LoadQuietly reach the window only through SLOT_SERIALIZER, so they depend
 * on what the constructor registered. A test first calls Prepare for kind, path and layers, then a
 * Fill helper for the screen's own values. Screen files and text tables share one temporary
 * folder.
 */
#include "Screens270Fixture.h"

#include <random>

#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Contracts/ProjectManager/TextCsvExchange.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Format270/Documents/ScreenDocuments270.h"
#include "FormatProfile.h"
#include "SeededMutation.h"
#include "SlotTable.h"

// The factory is set before Initialize, and the serializer slot is filled last because the window
// has no handle to register until Initialize has created it.
Screens270::Screens270() : m_window(ser270::kCimo270Profile.Requests())
{
    m_services.m_formatVersion = 2.7f;
    // The two entries mirror each other: type 4 gives font 12 and font 12 gives type 4. FillPopup
    // uses font 12 for this reason.
    m_services.m_fontOfType[4] = 12;
    m_services.m_typeOfFont[12] = 4;
    // The comparison turns into 1 for these two messages and 0 for the rest, so a test that needs
    // a library screen's pictures sets its own script.
    m_pictures.SetScript([](UINT message, WPARAM, LPARAM) -> LRESULT
                         { return message == WM_PIC_SCREEN_SAVED || message == WM_PIC_TAKE_SCREEN_PICTURES; });
    m_users.SetScript([](UINT, WPARAM, LPARAM) -> LRESULT { return 1; });
    m_services.m_process.Table().RegisterSlot(SLOT_PICTURE_MANAGER, m_pictures.Handle());
    m_services.m_process.Table().RegisterSlot(SLOT_USER_MANAGER, m_users.Handle());
    m_window.SetDocumentFactory(&ser270::NewScreenDocument<ser270::kCimo270Profile>);
    // A constructor cannot use ASSERT_EQ, which returns from the function, so a failure here is
    // recorded and the set-up goes on.
    EXPECT_EQ(m_window.Initialize(), 1);
    m_services.m_process.Table().RegisterSlot(SLOT_SERIALIZER, m_window.GetSafeHwnd());
}

// The slot is emptied before the window goes, so that no request can be sent to a destroyed
// handle.
Screens270::~Screens270()
{
    m_services.m_process.Table().RegisterSlot(SLOT_SERIALIZER, nullptr);
    m_window.DestroyWindow();
}

LRESULT Screens270::Save(ScreenFileRequest* request)
{
    return SendToSlot(SLOT_SERIALIZER, WM_SER_SAVE_SCREEN, 0, reinterpret_cast<LPARAM>(request));
}

LRESULT Screens270::Load(ScreenFileRequest* request, WPARAM mode)
{
    return SendToSlot(SLOT_SERIALIZER, WM_SER_LOAD_SCREEN, mode, reinterpret_cast<LPARAM>(request));
}

// Sends wParam 0; a test that needs another mode for the quiet load sends the message itself.
LRESULT Screens270::LoadQuietly(ScreenFileRequest* request)
{
    return SendToSlot(SLOT_SERIALIZER, WM_SER_LOAD_SCREEN_QUIET, 0, reinterpret_cast<LPARAM>(request));
}

void Screens270::Prepare(ScreenFileRequest& request, int32_t kind, const std::string& file)
{
    request.m_ScreenKind = kind;
    request.m_FilePath = m_folder.File(file).c_str();
    // 0x0042 is 66, the wParam with which the picture manager is told of a saved library screen.
    request.OwnerScreenKey() = 0x0042;
    request.m_Objects.SetLayout({2, 0, 100, 1, 100, 99});
}

void Screens270::PrepareStored(ScreenFileRequest& request, int32_t kind, const std::string& file,
                              const std::string& bytes)
{
    Prepare(request, kind, file);
    request.m_FilePath = m_folder.Write(file, bytes).c_str();
}

// The request keeps the new path afterwards, so a later load or save with it uses this file.
std::string Screens270::SaveAgain(ScreenFileRequest& request, const std::string& file)
{
    request.m_FilePath = m_folder.File(file).c_str();
    EXPECT_EQ(Save(&request), 1) << (m_boxes.Count() ? m_boxes.Last().text : "");
    return TempFolder::Read(m_folder.File(file));
}

void Screens270::FillBase(ScreenFileRequest& request)
{
    request.ScreenName() = "MAIN";
    request.m_ScreenNumber = 3;
    request.m_Width = 320;
    request.m_Height = 240;
    request.m_BackgroundColor = 0x050505;
    request.InputOrder() = 1;
    request.OwnIndex() = 0;
}

void Screens270::FillPopup(ScreenFileRequest& request)
{
    request.ScreenName() = "AB";
    request.m_ScreenNumber = 2;
    request.m_Width = 200;
    request.m_Height = 100;
    request.m_BackgroundColor = 0x090909;
    request.ScreenFont() = 12;
    // Flags 0, 2 and 4 are set, giving 1 + 4 + 16 = 21, the 0x15 that the tests pass to the
    // popup's golden bytes.
    const uint32_t options[ScreenFileRequest::kPopupOptionFlags] = {1, 0, 1, 0, 1};
    for (int flag = 0; flag < ScreenFileRequest::kPopupOptionFlags; ++flag)
        request.PopupOptionFlag(flag) = options[flag];
}

void Screens270::FillLibrary(ScreenFileRequest& request)
{
    request.ScreenName() = "LIB1";
    request.m_ScreenNumber = 4;
    request.m_Width = 640;
    request.m_Height = 480;
    request.m_BackgroundColor = 0x050505;
    request.InputOrder() = 1;
}

int Screens270::LoadMutants(const std::string& screen, unsigned seed, int count)
{
    std::mt19937 random(seed);
    int refused = 0;
    // An earlier failure in the test also ends the loop, so the count returned may cover fewer
    // mutants than asked for, even none.
    for (int i = 0; i < count && !HasFailure(); ++i)
    {
        const std::string bytes = Mutate(screen, random);
        m_folder.Write("mutant.scr", bytes);
        // Taken before the load, so that a refused mutant can be shown to have added no reference.
        const size_t created = m_entities.m_createdReferences.size();
        ScreenFileRequest loaded;
        // Kind 0 is fixed here, so the screen passed in has to be a base screen.
        Prepare(loaded, 0, "mutant.scr");
        const LRESULT answer = LoadQuietly(&loaded);
        EXPECT_TRUE(answer == 0 || answer == 1) << "mutant " << i;
        if (answer == 0)
        {
            ++refused;
            EXPECT_EQ(m_entities.m_createdReferences.size(), created) << "mutant " << i;
        }
        EXPECT_EQ(TempFolder::Read(m_folder.File("mutant.scr")), bytes) << "mutant " << i;
    }
    return refused;
}

// Unlike the screen requests, this one carries the table in wParam and the screen in lParam. The
// path is always texts.csv, the file TextTable reads.
LRESULT Screens270::ExchangeTextTable(UINT request, int category, ScreenFileRequest& screen)
{
    TextCsvExchange table;
    table.m_Path = m_folder.File("texts.csv").c_str();
    table.m_Category = category;
    table.m_Separator = ",";
    return SendToSlot(SLOT_SERIALIZER, request, reinterpret_cast<WPARAM>(&table), reinterpret_cast<LPARAM>(&screen));
}

std::string Screens270::TextTable() const
{
    return TempFolder::Read(m_folder.File("texts.csv"));
}

// The count is the number of boxes noted earlier: with 1 noted and boxes A, B and C shown, the
// result is B and C, each followed by a line break. With no newer box it is empty.
std::string Screens270::BoxesShownSince(size_t count) const
{
    std::string shown;
    const std::vector<MessageBoxAnswerer::Box> boxes = m_boxes.Boxes();
    for (size_t i = count; i < boxes.size(); ++i)
        shown += boxes[i].text + "\n";
    return shown;
}
