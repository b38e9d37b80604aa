// The message language dialog (code 75) of the installed "Seva\SevaDlg.dll": the count and its
// question, the names, the switch address and its use moved from the old handle to the new, and the
// message files of the languages that go, deleted only once OK has passed every check and only by a
// plain file name inside the project folder.
#include "PartSheetPageFixture.h"

#include <string>

#include "ObjectPages/PartSheet/CPartsObjectPSheet.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/DeviceManager/ReferenceUse.h"
#include "Contracts/MessageManager/MessageManagerMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaDisplayPageIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "ObjectPages/Display/CMessageLanguageDlg.h"
#include "Records/Editor/CMessageTextList.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "InstallationFolder.h"
#include "Module.h"
#include "SlotTable.h"
#include "TempFolder.h"

namespace MessageLanguageDialogTests
{
constexpr uint32_t kFirstHandle = 0x300;

class MessageLanguageDialogTest : public PartSheetPageFixture
{
protected:
    void SetUp() override
    {
        PartSheetPageFixture::SetUp();
        KeepStoredAddresses(kFirstHandle);
        m_project.SetScript([this](UINT message, WPARAM, LPARAM lParam) -> LRESULT {
            if (message != WM_PM_GET_PROJECT_FOLDER)
                return 0;
            *reinterpret_cast<CString*>(lParam) = m_folder.Path().c_str();
            return 1;
        });
        RegisterSlot(SLOT_PROJECT_MANAGER, m_project.Handle());
        // language 4's file name would leave the project folder
        m_database.SetScript([](UINT message, WPARAM index, LPARAM lParam) -> LRESULT {
            if (message != WM_PDB_GET_LANGUAGE_TEXT)
                return 0;
            reinterpret_cast<CString*>(lParam)->Format(index == 4 ? "..\\Lang%d.msg" : "Lang%d.msg", static_cast<int>(index));
            return 1;
        });
        RegisterSlot(SLOT_PROJECT_DB, m_database.Handle());
        RegisterSlot(SLOT_MESSAGE_MANAGER, m_messages.Handle());
        m_devices.RecordAlso({WM_DM_ADD_ADDRESS_USE, WM_DM_REMOVE_ADDRESS_USE});
        m_uses.clear();
        m_devices.SetScript([this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
            if (message == WM_DM_ADD_ADDRESS_USE || message == WM_DM_REMOVE_ADDRESS_USE)
            {
                const auto* use = reinterpret_cast<const ReferenceUse*>(lParam);
                m_uses.push_back(std::string(message == WM_DM_ADD_ADDRESS_USE ? "add " : "remove ") +
                                 std::to_string(wParam) + " kind " + std::to_string(use->m_UsageKind));
                return 1;
            }
            return AnswerStoredAddresses(message, wParam, lParam);
        });
        for (int i = 0; i < 5; ++i)
            m_folder.Write("Lang" + std::to_string(i) + ".msg", "texts");
    }

    static CMessageTextList Languages(int count)
    {
        CMessageTextList list;
        for (int i = 0; i < count; ++i)
            list.SetLanguage(i, ("Name" + std::to_string(i)).c_str());
        list.m_DefaultLanguage = 1;
        return list;
    }
    int Run(CMessageTextList& list, const DialogDriver::Action& action)
    {
        m_driver.Queue(action);
        return m_createDialog(DLG_LANGUAGES, &list);
    }
    bool Exists(int index) { return ::GetFileAttributesA(m_folder.File("Lang" + std::to_string(index) + ".msg").c_str()) != INVALID_FILE_ATTRIBUTES; }

    TempFolder m_folder;
    RecordingWindow m_project;
    RecordingWindow m_database;
    RecordingWindow m_messages;
    std::vector<std::string> m_uses;
};

// Lowering 5 to 3 asks with " 04, 05,"; No keeps five languages, Yes drops two and deletes their files
// only when OK has passed: a name check that fails after the Yes leaves them, and Cancel keeps them.
TEST_F(MessageLanguageDialogTest, FewerLanguagesDeleteTheirFilesOnlyWhenOkPasses)
{
    CMessageTextList kept = Languages(5);
    m_boxes.Queue(IDNO);
    EXPECT_EQ(Run(kept, DialogDriver::FillAndPress({{IDC_LANGUAGE_COUNT, "3"}}, IDOK)), IDOK);
    EXPECT_EQ(m_boxes.Last().text, MessageTextOf(TXT_MSG_LANGUAGES_REMOVED) + " 04, 05,");
    EXPECT_EQ(kept.m_LanguageCount, 5);
    EXPECT_TRUE(Exists(3) && Exists(4));

    CMessageTextList cancelled = Languages(5);
    m_boxes.Queue(IDYES);
    m_boxes.Queue(IDOK);
    EXPECT_EQ(Run(cancelled, [](CDialog& dialog) {
                  DialogDriver::SetControlText(dialog.GetSafeHwnd(), IDC_LANGUAGE_COUNT, "3");
                  DialogDriver::SetControlText(dialog.GetSafeHwnd(), CMessageLanguageDlg::NameId(1), "  ");
                  DialogDriver::PressButton(dialog.GetSafeHwnd(), IDOK);
                  DialogDriver::PressButton(dialog.GetSafeHwnd(), IDCANCEL);
              }),
              IDCANCEL);
    EXPECT_EQ(m_boxes.Last().text.substr(0, 10), MessageTextOf(TXT_MSG_LANGUAGE_NAME_EMPTY).substr(0, 10));
    EXPECT_TRUE(Exists(3) && Exists(4)) << "a refused OK and Cancel delete nothing";

    CMessageTextList lowered = Languages(5);
    m_boxes.Queue(IDYES);
    EXPECT_EQ(Run(lowered, DialogDriver::FillAndPress({{IDC_LANGUAGE_COUNT, "3"}}, IDOK)), IDOK);
    EXPECT_EQ(lowered.m_LanguageCount, 3);
    EXPECT_EQ(lowered.m_Languages.GetCount(), 3);
    EXPECT_FALSE(Exists(3));
    EXPECT_TRUE(Exists(4)) << "a name outside the project folder is not deleted";
    EXPECT_EQ(lowered.m_DefaultLanguage, 1);
    EXPECT_EQ(m_messages.Count(WM_MSGM_SET_MODIFIED), 2);
}
// A current set that names none of the record's sets is shown and stored as set 0, never as the list's
// -1 of no selection.
TEST_F(MessageLanguageDialogTest, OkWithoutASelectedCurrentSetStoresSetZero)
{
    CMessageTextList list = Languages(3);
    list.m_DefaultLanguage = 7;
    int selection = 0;
    EXPECT_EQ(Run(list, [&](CDialog& dialog) {
                  selection = static_cast<int>(
                      ::SendDlgItemMessageA(dialog.GetSafeHwnd(), IDC_LANGUAGE_DEFAULT, CB_GETCURSEL, 0, 0));
                  DialogDriver::PressButton(dialog.GetSafeHwnd(), IDOK);
              }),
              IDOK);
    EXPECT_EQ(selection, 0);
    EXPECT_EQ(list.m_DefaultLanguage, 0);
}

TEST_F(MessageLanguageDialogTest, ACountOutsideOneToThirtyTwoIsRefusedAndNewLanguagesGetTheirLabel)
{
    for (const char* count : {"0", "33", ""})
    {
        CMessageTextList list = Languages(2);
        EXPECT_EQ(Run(list, [&](CDialog& dialog) {
                      DialogDriver::SetControlText(dialog.GetSafeHwnd(), IDC_LANGUAGE_COUNT, count);
                      DialogDriver::PressButton(dialog.GetSafeHwnd(), IDOK);
                      DialogDriver::PressButton(dialog.GetSafeHwnd(), IDCANCEL);
                  }),
                  IDCANCEL)
            << count;
        EXPECT_EQ(m_boxes.Last().text, MessageTextOf(TXT_MSG_LANGUAGE_COUNT_RANGE)) << count;
        EXPECT_EQ(list.m_LanguageCount, 2);
    }
    CMessageTextList raised = Languages(2);
    EXPECT_EQ(Run(raised, DialogDriver::FillAndPress({{IDC_LANGUAGE_COUNT, "4"}}, IDOK)), IDOK);
    EXPECT_EQ(raised.m_LanguageCount, 4);
    CString name;
    ASSERT_TRUE(raised.GetName(3, name));
    EXPECT_EQ(std::string(name), UiTextOf(TXT_UI_LANGUAGE_LABEL_4));
    ASSERT_TRUE(raised.GetName(0, name));
    EXPECT_EQ(std::string(name), "Name0");
}

// A new switch address is registered (kind 6) and its use of kind 7 moves from the old handle to the
// new; switching off releases the old one; the same handle moves nothing.
TEST_F(MessageLanguageDialogTest, TheSwitchAddressUseMovesFromTheOldHandleToTheNew)
{
    CMessageTextList list = Languages(2);
    list.m_SwitchByDevice = 1;
    list.m_SwitchAddress = 0x77;
    EXPECT_EQ(Run(list, DialogDriver::FillAndPress({{IDC_LANGUAGE_ADDRESS, "D5"}}, IDOK)), IDOK);
    EXPECT_EQ(list.m_SwitchByDevice, 1);
    EXPECT_EQ(list.m_SwitchAddress, kFirstHandle);
    EXPECT_EQ(m_stored, (std::vector<std::string>{"6:D5"}));
    EXPECT_EQ(m_uses, (std::vector<std::string>{"remove 119 kind 7", "add " + std::to_string(kFirstHandle) + " kind 7"}));

    m_uses.clear();
    CMessageTextList off = Languages(2);
    off.m_SwitchByDevice = 1;
    off.m_SwitchAddress = 0x77;
    EXPECT_EQ(Run(off, [](CDialog& dialog) {
                  ::CheckDlgButton(dialog.GetSafeHwnd(), IDC_LANGUAGE_BY_DEVICE, BST_UNCHECKED);
                  DialogDriver::PressButton(dialog.GetSafeHwnd(), IDC_LANGUAGE_BY_DEVICE);
                  DialogDriver::PressButton(dialog.GetSafeHwnd(), IDOK);
              }),
              IDOK);
    EXPECT_EQ(off.m_SwitchByDevice, 0);
    EXPECT_EQ(off.m_SwitchAddress, 0u);
    EXPECT_EQ(m_uses, (std::vector<std::string>{"remove 119 kind 7"}));

    m_uses.clear();
    CMessageTextList empty = Languages(2);
    empty.m_SwitchByDevice = 1;
    EXPECT_EQ(Run(empty, [](CDialog& dialog) {
                  DialogDriver::SetControlText(dialog.GetSafeHwnd(), IDC_LANGUAGE_ADDRESS, "");
                  DialogDriver::PressButton(dialog.GetSafeHwnd(), IDOK);
                  DialogDriver::PressButton(dialog.GetSafeHwnd(), IDCANCEL);
              }),
              IDCANCEL);
    EXPECT_EQ(m_boxes.Last().text, MessageTextOf(TXT_MSG_ADDRESS_EMPTY));
    EXPECT_TRUE(m_uses.empty());
}

TEST(MessageLanguageNamesTest, OnlyAPlainFileNameIsDeleted)
{
    const struct
    {
        const char* name;
        bool plain;
    } cases[] = {{"Lang0.msg", true}, {"", false}, {"..", false}, {"..\\x.msg", false}, {"a/b", false},
                 {"C:x.msg", false}, {"sub\\x.msg", false}, {"x..msg", true}};
    for (const auto& c : cases)
        EXPECT_EQ(CMessageLanguageDlg::IsPlainFileName(c.name), c.plain) << c.name;
}

// The installed message manager ("Seva\SevaMessageManager.dll") runs code 75 through the dialog
// loader on a copy of its languages and keeps the copy only on IDOK.
class MessageLanguageThroughManagerTest : public PartSheetPageFixture
{
protected:
    static void SetUpTestSuite()
    {
        PartSheetPageFixture::SetUpTestSuite();
        s_messageManager = AfxLoadLibrary(InstalledFile("Seva\\SevaMessageManager.dll").c_str());
    }
    static void TearDownTestSuite()
    {
        if (s_messageManager != nullptr)
            AfxFreeLibrary(s_messageManager);
        s_messageManager = nullptr;
        PartSheetPageFixture::TearDownTestSuite();
    }
    void SetUp() override
    {
        PartSheetPageFixture::SetUp();
        ASSERT_NE(s_messageManager, nullptr);
        ASSERT_NE(GetSlotWindow(SLOT_MESSAGE_MANAGER), nullptr);
        m_loader.SetScript([this](UINT message, WPARAM code, LPARAM record) -> LRESULT {
            if (message != WM_DLGLOADER_RUN_DIALOG)
                return 0;
            m_codes.push_back(static_cast<int>(code));
            return m_createDialog(static_cast<int>(code), reinterpret_cast<void*>(record));
        });
        RegisterSlot(SLOT_DIALOG_LOADER, m_loader.Handle());
    }
    static int32_t ManagersCount()
    {
        CMessageTextList list;
        SendToSlot(SLOT_MESSAGE_MANAGER, WM_MSGM_GET_LANGUAGE_LIST, reinterpret_cast<WPARAM>(&list), 0);
        return list.m_LanguageCount;
    }

    static HINSTANCE s_messageManager;
    RecordingWindow m_loader;
    std::vector<int> m_codes;
};

HINSTANCE MessageLanguageThroughManagerTest::s_messageManager = nullptr;

TEST_F(MessageLanguageThroughManagerTest, TheMessageManagerKeepsTheLanguagesOnlyOnOk)
{
    const int32_t before = ManagersCount();
    const std::string raised = std::to_string(before + 2);
    m_driver.Queue(DialogDriver::FillAndPress({{IDC_LANGUAGE_COUNT, raised}}, IDCANCEL));
    EXPECT_EQ(SendToSlot(SLOT_MESSAGE_MANAGER, WM_MSGM_EDIT_LANGUAGES, MSGM_LANGUAGES_NEW, 0), IDCANCEL);
    EXPECT_EQ(ManagersCount(), before);

    m_driver.Queue(DialogDriver::FillAndPress({{IDC_LANGUAGE_COUNT, raised}}, IDOK));
    EXPECT_EQ(SendToSlot(SLOT_MESSAGE_MANAGER, WM_MSGM_EDIT_LANGUAGES, MSGM_LANGUAGES_NEW, 0), IDOK);
    EXPECT_EQ(ManagersCount(), before + 2);
    EXPECT_EQ(m_codes, (std::vector<int>{DLG_LANGUAGES, DLG_LANGUAGES}));
    CMessageTextList list;
    SendToSlot(SLOT_MESSAGE_MANAGER, WM_MSGM_GET_LANGUAGE_LIST, reinterpret_cast<WPARAM>(&list), 0);
    CString name;
    ASSERT_TRUE(list.GetName(before + 1, name));
    EXPECT_EQ(std::string(name), UiTextOf(TXT_UI_LANGUAGE_LABEL_1 + before + 1));
}
} // namespace MessageLanguageDialogTests
