// Controller tags as the addresses of a new Seva project made for a controller that names its data by
// tag, through the installed Seva core: the tag list the user brings in (the host tag document the tag
// editor writes into the project folder for the first station, read by the device manager as the
// host interface network page has it read), a global script's trigger condition set to a tag on the
// real project script sheet and a numeric display's address set to a tag on its real General page.
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>

#include "BaseScreenRequest.h"
#include "CPropertyPage.h"
#include "CPropertySheet.h"
#include "Contracts/Core/CoreMessages.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaCommandPageIds.h"
#include "Contracts/ResourceLibrary/SevaDisplayPartPageIds.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/ScriptManager/ScriptManagerMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "DialogDriver.h"
#include "InstalledProgramHost.h"
#include "InstalledTagProjectTest.h"
#include "ProjectScriptSheetReading.h"
#include "MessageBoxAnswerer.h"
#include "OsmarinProjectReader.h"
#include "Records/Project/ProjectSettingsBundle.h"
#include "Records/Project/TriggerConditionSetting.h"
#include "Records/Scripts/ScriptEditRecord.h"
#include "Records/ScreenObjects/NumDisplayRecord.h"
#include "Records/ScreenObjects/ObjectPacket.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "RecordingWindow.h"
#include "ScriptAdding.h"
#include "SlotTable.h"

namespace InstalledTagProjectAddressesTests
{
constexpr int kPartSheet = 22;
constexpr int kEntry = 3;
constexpr uint32_t kScript = 5;
constexpr uint32_t kTagNameProtocolKind = 2;
constexpr uint32_t kWhileOn = 4;
constexpr uint32_t kScreenKey = 31;
constexpr char kProjectName[] = "Tagged2";
constexpr BaseScreen kScreen = {"B0004.scr", kScreenKey, "TAGS", 4, 640, 480};

// The first station's tags as the tag editor writes them from the controller's tag list.
const char kHostTags[] = R"(<?xml version="1.0" encoding="utf-8"?>
<TagInfo>
  <Scopes>
    <Scope id="Controller">
      <Device tag="Speed" datatype="INT" IsUserDefined="N" dim="" comment="rpm" Used="N"/>
      <Device tag="Running" datatype="BOOL" IsUserDefined="N" dim="" comment="" Used="N"/>
    </Scope>
  </Scopes>
</TagInfo>
)";

template <class T> LPARAM Ptr(T* value)
{
    return reinterpret_cast<LPARAM>(value);
}

// The entry of a list with that item data chosen, as a user's choice tells the page.
bool ChooseByData(HWND page, int listId, uint32_t value)
{
    HWND list = ::GetDlgItem(page, listId);
    const LRESULT count = ::SendMessageA(list, CB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i)
        if (static_cast<uint32_t>(::SendMessageA(list, CB_GETITEMDATA, i, 0)) == value)
        {
            ::SendMessageA(list, CB_SETCURSEL, i, 0);
            ::SendMessageA(page, WM_COMMAND, MAKEWPARAM(listId, CBN_SELCHANGE), Ptr(list));
            return true;
        }
    return false;
}

std::string WithoutBlanks(std::string text)
{
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    return text;
}

class InstalledTagProjectAddressesTest : public InstalledTagProjectTest
{
protected:
    InstalledTagProjectAddressesTest() : InstalledTagProjectTest(kProjectName) {}

    static CString ProjectFolder()
    {
        CString folder;
        SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_FOLDER, 0, Ptr(&folder));
        return folder.Right(1) == "\\" ? folder : folder + "\\";
    }

    // The tag editor's document of station 0 in the project folder, read by the device manager as the
    // host interface network page has it read when the user leaves the page.
    void BringInTheTagList()
    {
        const CString folder = ProjectFolder();
        std::ofstream(static_cast<LPCSTR>(folder + kProjectName + ".Host0.tag"), std::ios::binary)
            << kHostTags;
        int32_t kind = static_cast<int32_t>(Settings().m_TagProtocolKind);
        CString base = folder + kProjectName;
        SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_OPEN_TAG_FILE, reinterpret_cast<WPARAM>(&kind), Ptr(&base));
    }

    // A new script of the number, as the script editor's OK gives it to the script manager.
    void AddScript(uint32_t number) { EXPECT_TRUE(ScriptAdding::AddScript(m_host, number)); }

    // The project script sheet on the entry, its trigger page given the kind and the typed condition,
    // then OK; the entry goes into the global scripts' table as that table's OK leaves it.
    void SetTriggerOnTheSheet(uint32_t kind, const char* typed)
    {
        ProjectTriggerSetting entry = Settings().m_TriggerTable.m_Entries[kEntry];
        entry.m_EnableFlag = 1;
        entry.m_ScriptNumber = kScript;
        bool typedOnPage = false;
        m_dialogs.QueueSheet(
            [&](CPropertySheet& sheet)
            {
                if (DialogDriver::ShowPageOfClass(sheet, "CProjectScriptTriggerConditionPPage"))
                {
                    HWND page = sheet.GetActivePage()->GetSafeHwnd();
                    typedOnPage = ChooseByData(page, IDC_PTRIG_KIND, kind) &&
                                  DialogDriver::SetControlText(page, IDC_PTRIG_CONDITION, typed);
                }
                DialogDriver::PressSheetButton(sheet, IDOK);
            });
        EXPECT_EQ(SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG,
                             ProjectScriptSheetReading::kProjectScriptSheet, Ptr(&entry)),
                  IDOK)
            << (m_boxes.Count() > 0 ? m_boxes.Last().text : "");
        EXPECT_TRUE(typedOnPage);
        RecordingWindow table;
        table.SetScript(
            [&](UINT message, WPARAM, LPARAM lParam) -> LRESULT
            {
                if (message != WM_DLGLOADER_RUN_DIALOG || lParam == 0)
                    return 0;
                reinterpret_cast<SixteenEntryTable*>(lParam)->m_Entries[kEntry] = entry;
                return IDOK;
            });
        m_host.RegisterSlot(SLOT_DIALOG_LOADER, table.Handle());
        EXPECT_EQ(SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GLOBAL_SCRIPT_SETTINGS_DIALOG, 0, 0), IDOK);
        m_host.RegisterSlot(SLOT_DIALOG_LOADER, m_loader);
    }

    // What the project script sheet's trigger page shows for the entry.
    std::string ShownCondition()
    {
        return ProjectScriptSheetReading::ShownTrigger(m_dialogs,
                                                       Settings().m_TriggerTable.m_Entries[kEntry]);
    }

    // A numeric display placed as the tool places it, its General page given the address as typed and
    // the sheet's OK applied to the part; its screen saved in the project folder. The part's reference.
    uint32_t PlaceDisplayWithAddress(const char* typed)
    {
        NumDisplayRecord placed;
        placed.m_OwnerKey = kScreenKey;
        placed.m_StartPoint = CPoint(20, 20);
        placed.m_EndPoint = CPoint(139, 59);
        CObjectGroupItem item(0, 1 << 16, CString());
        ObjectPacket packet(&placed, &item);
        if (SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_APPLY_RECORD, TYPE_NUM_DISPLAY, Ptr(&packet)) != 1)
            return 0;
        const uint32_t reference = item.GetReference();
        NumDisplayRecord edited;
        if (SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_GET_RECORD, reference, Ptr(&edited)) != 1)
            return 0;
        bool typedOnPage = false;
        m_dialogs.QueueSheet(
            [&](CPropertySheet& sheet)
            {
                if (DialogDriver::ShowPageOfClass(sheet, "CNumericalDisplayGeneralPPage"))
                    typedOnPage = DialogDriver::SetControlText(sheet.GetActivePage()->GetSafeHwnd(),
                                                               IDC_NUMDISP_ADDRESS, typed);
                DialogDriver::PressSheetButton(sheet, IDOK);
            });
        EXPECT_EQ(SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, kPartSheet, Ptr(&edited)), IDOK)
            << (m_boxes.Count() > 0 ? m_boxes.Last().text : "");
        EXPECT_TRUE(typedOnPage);
        SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_APPLY_DIALOG_CHANGES, 0, Ptr(&edited));
        ScreenFileRequest saved;
        kScreen.Describe(saved, ProjectFolder());
        saved.m_Objects.InsertAt(new CObjectGroupItem(reference, 1 << 16, CString()), 1, -1);
        EXPECT_EQ(SendToSlot(SLOT_CURRENT_SERIALIZER, WM_SER_SAVE_SCREEN, 0, Ptr(&saved)), 1);
        return reference;
    }

    // The address the numeric display of the reference shows on its General page, the sheet left with
    // Cancel.
    std::string AddressOfDisplay(uint32_t reference)
    {
        NumDisplayRecord display;
        if (reference == 0 ||
            SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_GET_RECORD, reference, Ptr(&display)) != 1)
            return "no part";
        std::string shown = "no page";
        m_dialogs.QueueSheet(
            [&shown](CPropertySheet& sheet)
            {
                if (DialogDriver::ShowPageOfClass(sheet, "CNumericalDisplayGeneralPPage"))
                    shown = DialogDriver::WindowText(
                        ::GetDlgItem(sheet.GetActivePage()->GetSafeHwnd(), IDC_NUMDISP_ADDRESS));
                DialogDriver::PressSheetButton(sheet, IDCANCEL);
            });
        EXPECT_EQ(SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, kPartSheet, Ptr(&display)),
                  IDCANCEL);
        return WithoutBlanks(shown);
    }

    // The screen loaded in the reopened project: the reference of its one part, 0 when none.
    uint32_t LoadScreen()
    {
        ScreenFileRequest loaded;
        kScreen.Describe(loaded, ProjectFolder());
        if (SendToSlot(SLOT_CURRENT_SERIALIZER, WM_SER_LOAD_SCREEN, 0, Ptr(&loaded)) != 1)
            return 0;
        for (int i = 0; i < loaded.m_Objects.GetItemCount(); ++i)
        {
            CObjectGroupItem object;
            int kind = ITEM_OBJECT;
            loaded.m_Objects.GetItemKind(i, object, kind);
            if (kind == ITEM_OBJECT)
                return object.GetReference();
        }
        return 0;
    }

};

// A new project made for the controller that names its data by tag is one of tags at once, before any
// save: the tag list brought in as the network page has it read, a numeric display's General page takes
// a tag of it and shows it again.
TEST_F(InstalledTagProjectAddressesTest, ANewProjectOfTheTagProtocolTakesATagAtOnce)
{
    EXPECT_EQ(Settings().m_TagProtocolKind, kTagNameProtocolKind) << "the settings' kind before any save";
    BringInTheTagList();
    const uint32_t display = PlaceDisplayWithAddress("0:Speed");
    ASSERT_NE(display, 0u);
    EXPECT_EQ(AddressOfDisplay(display), "0:Speed");
    for (const auto& box : m_boxes.Boxes())
        ADD_FAILURE() << "message box: " << box.text;
}

// A global script's trigger on a tag, set on the project script sheet, and a numeric display's
// address on another tag, set on its General page: both name their tags again after the project was
// saved, closed and opened again, each its own (the tags are numbered within the station as they are
// used, and a reopened project must number them as the saved one did).
TEST_F(InstalledTagProjectAddressesTest, ATriggerOnATagAndADisplayOnATagComeBackAfterTheProjectIsReopened)
{
    BringInTheTagList();
    AddScript(kScript);
    SetTriggerOnTheSheet(kWhileOn, "0:Running");
    const uint32_t display = PlaceDisplayWithAddress("0:Speed");
    ASSERT_NE(display, 0u);
    EXPECT_EQ(ShownCondition(), "kind 4 0:Running") << "after OK";
    EXPECT_EQ(AddressOfDisplay(display), "0:Speed") << "after OK";

    SaveCloseAndReopen();
    ASSERT_FALSE(HasFatalFailure());
    ProjectOpenRecord read;
    read.m_ProjectFolder = ProjectFolder();
    read.m_ProjectName = kProjectName;
    ASSERT_EQ(OsmarinProjectReader::FillFromProjectFolder(read), 1);
    EXPECT_STREQ(read.m_ProtocolName, kLogixProtocol) << "the saved project's files name its protocol";
    EXPECT_EQ(Settings().m_TagProtocolKind, kTagNameProtocolKind);
    EXPECT_EQ(ShownCondition(), "kind 4 0:Running") << "after the save and the reopen";
    EXPECT_EQ(AddressOfDisplay(LoadScreen()), "0:Speed") << "after the save and the reopen";
    for (const auto& box : m_boxes.Boxes())
        ADD_FAILURE() << "message box: " << box.text;
}
} // namespace InstalledTagProjectAddressesTests
