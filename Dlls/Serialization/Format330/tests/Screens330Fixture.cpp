/*
 * Each test gets a process of doubles with one installed serializer library loaded into it, and
 * reaches that library only by messages sent to its slot. The constructor fills the doubles'
 * answers and the slots before it loads the library, and the destructor frees the library while
 * the doubles still stand. A test usually calls Prepare, then Add for each object, then
 * SavedScreen, which returns the file's bytes for comparison or for a later Load.
 */
#include "Screens330Fixture.h"

#include <memory>

#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Contracts/UserManager/UserManagerMessages.h"
#include "InstallationFolder.h"
#include "Module.h"
#include "Records/Alarms/AlarmEditorFields.h"
#include "Records/ScreenObjects/AlarmListDisplayRecord.h"
#include "Records/ScreenObjects/CObjectGroupList.h"
#include "SlotTable.h"

Screens330::Screens330(const char* library, float formatVersion)
{
    m_services.m_formatVersion = formatVersion;
    // The two entries are each other's inverse, 4 to 12 and 12 to 4, and 12 is the font Prepare
    // gives a popup.
    m_services.m_fontOfType[4] = 12;
    m_services.m_typeOfFont[12] = 4;
    m_entities.m_keepFiguresWhole = true;
    m_entities.m_keepPartsWhole = true;
    m_pictures.SetScript(
        [](UINT message, WPARAM, LPARAM) -> LRESULT
        { return message == WM_PIC_SCREEN_SAVED || message == WM_PIC_TAKE_SCREEN_PICTURES; });
    m_users.SetScript([](UINT message, WPARAM, LPARAM) -> LRESULT
                      { return message == WM_UM_SCREEN_SAVED || message == WM_SEC_TAKE_SCREEN_GROUPS; });
    m_services.m_process.Table().RegisterSlot(SLOT_PICTURE_MANAGER, m_pictures.Handle());
    m_services.m_process.Table().RegisterSlot(SLOT_USER_MANAGER, m_users.Handle());
    m_services.m_process.Table().RegisterSlot(SLOT_SERIALIZER, nullptr); // the library's window takes it
    m_serializer = AfxLoadLibrary(InstalledFile(library).c_str());
    // A constructor cannot hold an ASSERT, so after a failed load the test body still runs, with
    // m_serializer null.
    EXPECT_NE(m_serializer, nullptr);
}

Screens330::~Screens330()
{
    // Null after a failed load, or when a test has freed the library itself and cleared the
    // member. The members are destroyed after this body, so the library goes before the doubles.
    if (m_serializer != nullptr)
        AfxFreeLibrary(m_serializer);
}

LRESULT Screens330::Save(ScreenFileRequest* request)
{
    return SendToSlot(SLOT_SERIALIZER, WM_SER_SAVE_SCREEN, 0, reinterpret_cast<LPARAM>(request));
}

LRESULT Screens330::Load(ScreenFileRequest* request, WPARAM mode)
{
    return SendToSlot(SLOT_SERIALIZER, WM_SER_LOAD_SCREEN, mode, reinterpret_cast<LPARAM>(request));
}

void Screens330::Prepare(ScreenFileRequest& request, int32_t kind, const std::string& file)
{
    request.m_ScreenKind = kind;
    request.m_FilePath = m_folder.File(file).c_str();
    request.OwnerScreenKey() = 0x0042;
    // The tests add 100 and 99 as references of their own, to mark the begin and the end of a part
    // group.
    request.m_Objects.SetLayout({2, 0, 100, 1, 100, 99});
    if (kind == 0)
    {
        request.ScreenName() = "MAIN";
        request.m_ScreenNumber = 3;
        request.m_Width = 320;
        request.m_Height = 240;
        request.m_BackgroundColor = 0x050505;
        request.ScreenOptionByte() = 0x21;
        request.SecondScreenOptionByte() = 0x03;
        request.InputOrder() = 1;
        request.OwnIndex() = 0;
    }
    else if (kind == 1)
    {
        request.ScreenName() = "AB";
        request.m_ScreenNumber = 2;
        request.m_Width = 200;
        request.m_Height = 100;
        request.m_BackgroundColor = 0x090909;
        request.ScreenFont() = 12;
        for (int flag = 0; flag < ScreenFileRequest::kPopupOptionFlags; ++flag)
            request.PopupOptionFlag(flag) = 1;
    }
    else
    {
        request.ScreenName() = "LIB1";
        request.m_ScreenNumber = 4;
        request.m_Width = 640;
        request.m_Height = 480;
        request.m_BackgroundColor = 0x050505;
        request.InputOrder() = 1;
    }
}

void Screens330::Add(ScreenFileRequest& request, uint32_t reference, int section)
{
    // The figures test expects the saved figures in the order of its Add calls, so -1 has to put
    // each item behind the section's earlier ones.
    request.m_Objects.InsertAt(new CObjectGroupItem(reference, 0, ""), section, -1);
}

std::string Screens330::SavedScreen(ScreenFileRequest& request, const std::string& file)
{
    // Replaces the path Prepare set, which is why tests may prepare a request on "unused" and save
    // it elsewhere.
    request.m_FilePath = m_folder.File(file).c_str();
    if (Save(&request) != 1)
        return std::string();
    return TempFolder::Read(m_folder.File(file));
}

uint32_t Screens330::AddAlarmList(const char* comment)
{
    auto list = std::make_unique<AlarmListDisplayRecord>();
    list->m_TypeCode = 513;
    // AlarmListHead in the screen tests looks for this exact text in the saved bytes, followed by
    // the comment.
    list->NameText() = "AlarmListDisplay";
    list->m_Comment = comment;
    list->m_StartPoint = CPoint(10, 20);
    list->m_EndPoint = CPoint(209, 139);
    AlarmListFields::ListEnabled(*list) = 1;
    FlagTable word;
    word.WordAddressHandle() = m_devices.Add(1, 0, 300, 255, "D300");
    list->m_FlagTables.Add(word);
    return m_entities.AddRecord(std::move(list));
}

std::string Screens330::LastBox() const
{
    // Without a box there is no last one to read, so the text is empty.
    return m_boxes.Count() ? std::string(m_boxes.Last().text) : std::string();
}
