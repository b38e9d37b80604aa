// A message display's security group through the installed core: chosen on the Options page of its
// sheet in the installed dialog library, from the groups of the installed user manager, it is the
// part's group again after the part's screen was saved and loaded by the installed serializer.
#include <gtest/gtest.h>

#include <string>

#include <windows.h>

#include <commctrl.h>

#include "BaseScreenRequest.h"
#include "CPropertyPage.h"
#include "CPropertySheet.h"
#include "Contracts/Core/CoreMessages.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/ResourceLibrary/SevaDisplayPageIds.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Contracts/UserManager/UserManagerMessages.h"
#include "DialogDriver.h"
#include "InstallationFolder.h"
#include "InstalledProgramHost.h"
#include "MessageBoxAnswerer.h"
#include "Module.h"
#include "Records/Project/AddressListSetting.h"
#include "Records/ScreenObjects/MessageDisplayRecord.h"
#include "Records/ScreenObjects/ObjectPacket.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "SlotTable.h"
#include "TempFolder.h"

namespace InstalledPartSecurityGroupTests
{
constexpr int kPartSheet = 22;
// The same key describes the screen file and goes into the part's m_OwnerKey, so the part belongs
// to the screen it is saved on; change both together.
constexpr uint32_t kScreenKey = 30;
constexpr BaseScreen kScreen = {"B0003.scr", kScreenKey, "MAIN", 3, 320, 240};

template <class T> LPARAM Ptr(T* value)
{
    return reinterpret_cast<LPARAM>(value);
}

// SetUp opens a new project before it loads the user manager's library, and TearDown goes the
// other way: project closed, core freed, library released last. NameGroup and SaveAndLoad send to
// slots, so they work only between the two.
class InstalledPartSecurityGroupTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_host.IsReady());
        ProjectOpenRecord record = m_host.NewProjectRecord("Groups1");
        ASSERT_EQ(m_host.AskCore(WM_CORE_OPEN_PROJECT, CORE_OP_NEW_PROJECT, &record), 1);
        m_users = AfxLoadLibrary(InstalledFile("PLUGINS\\Custel.dll").c_str());
        ASSERT_NE(m_users, nullptr);
    }
    void TearDown() override
    {
        // The answer is queued before the close is asked for, because a box raised during that
        // call has to find its answer waiting.
        m_boxes.Queue(IDNO);
        m_host.AskCore(WM_CORE_CLOSE_PROJECT, MB_YESNOCANCEL, 0);
        m_host.FreeCore();
        // TearDown also runs after a failed assertion in SetUp, when the library may not have been
        // loaded yet.
        if (m_users != nullptr)
            AfxFreeLibrary(m_users);
    }

    // The user manager's first unnamed group takes the name (a new group when every one has a name), as
    // its group dialog leaves it.
    static void NameGroup(const char* name)
    {
        // The whole record is fetched, one entry is named or added in this local record, and the
        // whole record is sent back; without the send the name would be lost here.
        AddressListSetting security;
        ASSERT_EQ(SendToSlot(SLOT_USER_MANAGER, WM_SEC_GET_SECURITY_RECORD, 1, Ptr(&security)), 1);
        for (int i = 0; i < security.m_Names.GetSize(); ++i)
        {
            auto* entry = static_cast<IndexedNameSetting*>(security.m_Names[i]);
            if (!entry->m_Name.IsEmpty())
                continue;
            // An entry with a negative index gets its place counted from 1, so the entry at i = 2
            // gets 3; an index of 0 or more is kept.
            if (entry->m_Index < 0)
                entry->m_Index = static_cast<int16_t>(i + 1);
            entry->m_Name = name;
            SendToSlot(SLOT_USER_MANAGER, WM_SEC_SET_SECURITY_RECORD, 0, Ptr(&security));
            return;
        }
        // Reached when no entry is unnamed, which includes an empty list. The index is taken
        // before the Add: four groups give the new one 5, none gives it 1.
        auto* added = new IndexedNameSetting;
        added->m_Index = static_cast<int16_t>(security.m_Names.GetSize() + 1);
        added->m_Name = name;
        security.m_Names.Add(TakeOwnership(added));
        SendToSlot(SLOT_USER_MANAGER, WM_SEC_SET_SECURITY_RECORD, 0, Ptr(&security));
    }

    // The part made in the screen-object library and saved alone on the screen, then released as when
    // the screen is closed; the part loaded from the screen again, read back into the record.
    void SaveAndLoad(MessageDisplayRecord& display)
    {
        ScreenFileRequest saved;
        kScreen.Describe(saved, m_folder.Path().c_str());
        CObjectGroupItem item(0, 1 << 16, CString());
        ObjectPacket packet(&display, &item);
        uint32_t reference = 0;
        ASSERT_EQ(SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_CREATE_FROM_RECORD, reinterpret_cast<WPARAM>(&packet),
                             Ptr(&reference)),
                  1);
        // The screen's list holds the object's reference, not the record, so the object must have
        // been created first.
        saved.m_Objects.InsertAt(new CObjectGroupItem(reference, 1 << 16, CString()), 1, -1);
        ASSERT_EQ(SendToSlot(SLOT_CURRENT_SERIALIZER, WM_SER_SAVE_SCREEN, 0, Ptr(&saved)), 1);
        // Released before the load, so that the part read back below is the one the load made.
        ASSERT_EQ(SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_RELEASE_OBJECTS, 0, Ptr(&saved)), 1);

        // A fresh request with the same description names the same file but carries none of the
        // saved request's objects.
        ScreenFileRequest loaded;
        kScreen.Describe(loaded, m_folder.Path().c_str());
        ASSERT_EQ(SendToSlot(SLOT_CURRENT_SERIALIZER, WM_SER_LOAD_SCREEN, 0, Ptr(&loaded)), 1);
        // Items of another kind are passed over, and the first object is enough because one part
        // was saved.
        for (int i = 0; i < loaded.m_Objects.GetItemCount(); ++i)
        {
            CObjectGroupItem object;
            int kind = ITEM_OBJECT;
            loaded.m_Objects.GetItemKind(i, object, kind);
            if (kind == ITEM_OBJECT)
            {
                // The record is reset first, so a member that the request does not fill shows its
                // default and not the value left from the sheet.
                display = MessageDisplayRecord();
                ASSERT_EQ(SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_GET_RECORD, object.GetReference(), Ptr(&display)), 1);
                return;
            }
        }
        FAIL() << "the loaded screen holds no part";
    }

    MessageBoxAnswerer m_boxes;
    DialogDriver m_dialogs;
    InstalledProgramHost m_host;
    TempFolder m_folder;
    HINSTANCE m_users = nullptr;
};

TEST_F(InstalledPartSecurityGroupTest, TheGroupChosenOnTheOptionsPageIsTheLoadedPartsGroup)
{
    NameGroup("Operators");
    // An assertion that fails in NameGroup leaves only that function, so the test has to stop here
    // itself.
    ASSERT_FALSE(HasFatalFailure());
    MessageDisplayRecord display;
    display.m_OwnerKey = kScreenKey;
    display.m_StartPoint = CPoint(10, 10);
    display.m_EndPoint = CPoint(199, 99);
    display.m_FixedText = "Pump running";
    display.m_CommentFlag = 1; // the detailed view, which holds the Options page
    std::string chosenName;
    uint32_t chosen = 0;
    // The lambda runs while the dialog request below is being handled, and fills chosen and
    // chosenName through its references.
    m_dialogs.QueueSheet([&](CPropertySheet& sheet) {
        if (DialogDriver::ShowPageOfClass(sheet, "CMessageDisplayOptionsPPage"))
        {
            HWND page = PropSheet_GetCurrentPageHwnd(sheet.GetSafeHwnd());
            HWND groups = ::GetDlgItem(page, IDC_MSGOPT_GROUP);
            // With three entries the last is position 2. CB_SETCURSEL sends no CBN_SELCHANGE, so
            // the notification is sent by hand for the page to take up the choice.
            const int last = static_cast<int>(::SendMessageA(groups, CB_GETCOUNT, 0, 0)) - 1;
            ::SendMessageA(groups, CB_SETCURSEL, static_cast<WPARAM>(last), 0);
            ::SendMessageA(page, WM_COMMAND, MAKEWPARAM(IDC_MSGOPT_GROUP, CBN_SELCHANGE), reinterpret_cast<LPARAM>(groups));
            // The entry's item data, not its position in the list, is what the record's group is
            // compared with.
            chosen = static_cast<uint32_t>(::SendMessageA(groups, CB_GETITEMDATA, static_cast<WPARAM>(last), 0));
            char name[64] = {};
            ::SendMessageA(groups, CB_GETLBTEXT, static_cast<WPARAM>(last), reinterpret_cast<LPARAM>(name));
            chosenName = name;
        }
        // Pressed even when the page was not found, so the sheet still closes; chosen then stays 0
        // and the check after the run reports it.
        DialogDriver::PressSheetButton(sheet, IDOK);
    });
    ASSERT_EQ(SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, kPartSheet, Ptr(&display)), IDOK);
    ASSERT_GT(chosen, 0u) << "the user manager lists a group: " << chosenName;
    // Checked before the save, so that a group the page did not write is told apart from one lost
    // in saving or loading.
    EXPECT_EQ(display.m_FirstUserGroup, chosen) << "the page writes the display group";

    SaveAndLoad(display);
    EXPECT_EQ(display.m_FirstUserGroup, chosen) << chosenName;
}
} // namespace InstalledPartSecurityGroupTests
