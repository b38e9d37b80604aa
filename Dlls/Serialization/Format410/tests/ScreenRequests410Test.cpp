// Request 1025 of the 4.10 window on a library screen: the three library brackets open, the picture
// manager is told the screen, the document writes, the five components are told of the stored screen in
// their order (the script manager is not: the screen file keeps the script uses), and the brackets close.
#include "ScreenDocuments410Fixture.h"

#include <string>
#include <vector>

#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/MessageManager/MessageManagerMessages.h"
#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/ScriptManager/ScriptManagerMessages.h"
#include "Contracts/UserManager/UserManagerMessages.h"
#include "SlotTable.h"

TEST_F(ScreenDocuments410, ALibraryScreenSaveOpensItsBracketsAnnouncesInOrderAndClosesThem)
{
    std::vector<std::string> journal;
    // The messages are copied into the handler: a list's own array lasts only as long as the call.
    auto keep = [&journal](const char* component, std::initializer_list<UINT> list)
    {
        return [&journal, component, messages = std::vector<UINT>(list)](UINT message, WPARAM wParam, LPARAM) -> LRESULT
        {
            for (UINT kept : messages)
                if (kept == message)
                    journal.push_back(std::string(component) + " " + std::to_string(message) + "/" +
                                      std::to_string(wParam));
            return 1;
        };
    };
    RecordingWindow devices(keep("dm", {WM_DM_ENTER_SCOPE, WM_DM_LEAVE_SCOPE, WM_DM_SET_OBJECT_NUMBERS}));
    RecordingWindow messages(keep("msg", {WM_MSGM_REBIND_REFERENCES}));
    RecordingWindow scripts(keep("script", {WM_SCRIPT_UPDATE_OBJECT_USES}));
    m_pictures.SetScript(keep("pic", {WM_PIC_BEGIN_BATCH, WM_PIC_END_BATCH, WM_PIC_SCREEN_SAVING, WM_PIC_SCREEN_SAVED}));
    m_users.SetScript(keep("sec", {WM_UM_BEGIN_LIBRARY_SCREEN, WM_UM_END_LIBRARY_SCREEN, WM_UM_SCREEN_SAVED}));
    m_entities.m_window.SetScript(
        [&journal](UINT message, WPARAM, LPARAM) -> LRESULT
        {
            if (message == WM_SE_SAVE_STATE)
                journal.push_back("se " + std::to_string(message) + "/0");
            // The list of an empty screen has no objects to name.
            return message == WM_SE_GET_TYPE_CODES || message == WM_SE_GET_RECORD_OF_ITEM || message == WM_SE_SAVE_STATE
                       ? 1
                       : 0;
        });
    m_services.m_process.Table().RegisterSlot(SLOT_DEVICE_MANAGER, devices.Handle());
    m_services.m_process.Table().RegisterSlot(SLOT_MESSAGE_MANAGER, messages.Handle());
    m_services.m_process.Table().RegisterSlot(SLOT_SCRIPT_MANAGER, scripts.Handle());

    ScreenFileRequest request;
    Prepare(request, 2, "library.scr");
    FillLibrary(request);
    ASSERT_EQ(Save(&request), 1);
    const std::vector<std::string> expected = {
        "dm 1026/1",  "pic 1025/1", "sec 1048/1", "pic 1042/66", "se 1051/0",  "dm 1089/0",
        "msg 1039/0", "pic 1056/0", "sec 1041/0", "dm 1027/1",   "pic 1026/1", "sec 1049/1"};
    EXPECT_EQ(journal, expected);
    EXPECT_EQ(TempFolder::Read(m_folder.File("library.scr")), golden410::LibraryScreen());
}
