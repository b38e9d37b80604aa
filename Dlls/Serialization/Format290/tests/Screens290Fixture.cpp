/*
 * Puts a serializer window built on the 2.90 profile into the serializer slot, so a test's save
 * and load requests travel as messages through the slot table and work on files in a temporary
 * folder. The constructor registers the doubles first and the serializer last. A test then
 * prepares a request, fills it and sends it.
 */
#include "Screens290Fixture.h"

#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Format290/Documents/ScreenDocuments290.h"
#include "FormatProfile.h"
#include "SlotTable.h"

void StandInScreenServices(ServiceDoubles& services, RecordingWindow& pictures, RecordingWindow& users)
{
    services.m_formatVersion = 2.9f;
    // Font 12 and type 4 are entered in both directions so the two lookups agree; FillPopup relies
    // on this font.
    services.m_fontOfType[4] = 12;
    services.m_typeOfFont[12] = 4;
    // Answers 1 to the saved-screen notice and 0 to any other message.
    pictures.SetScript([](UINT message, WPARAM, LPARAM) -> LRESULT { return message == WM_PIC_SCREEN_SAVED; });
    users.SetScript([](UINT, WPARAM, LPARAM) -> LRESULT { return 1; });
    services.m_process.Table().RegisterSlot(SLOT_PICTURE_MANAGER, pictures.Handle());
    services.m_process.Table().RegisterSlot(SLOT_USER_MANAGER, users.Handle());
}

Screens290::Screens290() : m_window(ser290::kMivo290Profile.Requests())
{
    StandInScreenServices(m_services, m_pictures, m_users);
    m_window.SetDocumentFactory(&ser290::NewScreenDocument<ser290::kMivo290Profile>);
    EXPECT_EQ(m_window.Initialize(), 1);
    // GetSafeHwnd gives null while no window exists, so this has to follow Initialize.
    m_services.m_process.Table().RegisterSlot(SLOT_SERIALIZER, m_window.GetSafeHwnd());
}

Screens290::~Screens290()
{
    // Emptied first, so the table never holds the handle of a destroyed window.
    m_services.m_process.Table().RegisterSlot(SLOT_SERIALIZER, nullptr);
    m_window.DestroyWindow();
}

LRESULT Screens290::Save(ScreenFileRequest* request)
{
    return SendToSlot(SLOT_SERIALIZER, WM_SER_SAVE_SCREEN, 0, reinterpret_cast<LPARAM>(request));
}

LRESULT Screens290::Load(ScreenFileRequest* request, WPARAM mode)
{
    return SendToSlot(SLOT_SERIALIZER, WM_SER_LOAD_SCREEN, mode, reinterpret_cast<LPARAM>(request));
}

LRESULT Screens290::LoadQuietly(ScreenFileRequest* request, WPARAM mode)
{
    return SendToSlot(SLOT_SERIALIZER, WM_SER_LOAD_SCREEN_QUIET, mode, reinterpret_cast<LPARAM>(request));
}

void Screens290::Prepare(ScreenFileRequest& request, int32_t kind, const std::string& file)
{
    request.m_ScreenKind = kind;
    request.m_FilePath = m_folder.File(file).c_str();
    request.OwnerScreenKey() = 0x0042;
    request.m_Objects.SetLayout({2, 0, 100, 1, 100, 99});
}

void Screens290::PrepareStored(ScreenFileRequest& request, int32_t kind, const std::string& file,
                               const std::string& bytes)
{
    Prepare(request, kind, file);
    // Replaces the path Prepare set with that of the file just written.
    request.m_FilePath = m_folder.Write(file, bytes).c_str();
}

std::string Screens290::SaveAgain(ScreenFileRequest& request, const std::string& file)
{
    // The request keeps this new path after the call.
    request.m_FilePath = m_folder.File(file).c_str();
    EXPECT_EQ(Save(&request), 1) << (m_boxes.Count() ? m_boxes.Last().text : "");
    return TempFolder::Read(m_folder.File(file));
}

// Leaves kind, path and layers alone, so it can run before or after Prepare.
void Screens290::FillBase(ScreenFileRequest& request)
{
    request.ScreenName() = "MAIN";
    request.m_ScreenNumber = 3;
    request.m_Width = 320;
    request.m_Height = 240;
    request.m_BackgroundColor = 0x050505;
    request.InputOrder() = 2;
    request.OwnIndex() = 0;
}

void Screens290::FillPopup(ScreenFileRequest& request)
{
    request.ScreenName() = "AB";
    request.m_ScreenNumber = 2;
    request.m_Width = 200;
    request.m_Height = 100;
    request.m_BackgroundColor = 0x090909;
    request.ScreenFont() = 12;
    // The first two options land in bits 0 and 3 of the stored byte: 0x01 + 0x08 = 0x09.
    const uint32_t options[ScreenFileRequest::kPopupOptionFlags] = {1, 1, 0, 0, 0};
    for (int flag = 0; flag < ScreenFileRequest::kPopupOptionFlags; ++flag)
        request.PopupOptionFlag(flag) = options[flag];
}

// The screen kind still has to come from Prepare.
void Screens290::FillLibrary(ScreenFileRequest& request)
{
    request.ScreenName() = "LIB1";
    request.m_ScreenNumber = 4;
    request.m_Width = 640;
    request.m_Height = 480;
    request.m_BackgroundColor = 0x050505;
    request.InputOrder() = 1;
}
