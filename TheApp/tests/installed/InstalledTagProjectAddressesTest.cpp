// Controller tags as the addresses of a new Seva project made for a controller that names its data by
// tag, through the installed Seva core: the tag list the user brings in (the host tag document the tag
// editor writes into the project folder for the first station, read by the device manager as the
// host interface network page has it read) and a numeric display's address set to a tag on its real
// General page.
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>

#include "CPropertyPage.h"
#include "CPropertySheet.h"
#include "Contracts/Core/CoreMessages.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaDisplayPartPageIds.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "DialogDriver.h"
#include "InstalledProgramHost.h"
#include "MessageBoxAnswerer.h"
#include "Records/Project/ProjectSettingsBundle.h"
#include "Records/ScreenObjects/NumDisplayRecord.h"
#include "Records/ScreenObjects/ObjectPacket.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "SlotTable.h"

namespace InstalledTagProjectAddressesTests
{
constexpr int kSevaModel = 54;
constexpr int kPartSheet = 22;
constexpr uint32_t kTagNameProtocolKind = 2;
constexpr uint32_t kScreenKey = 31;
constexpr char kProjectName[] = "Tagged2";
constexpr char kScreenFile[] = "B0004.scr";
constexpr char kLogixProtocol[] = "Ethernet/IP(Logix Native Tag)";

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

std::string WithoutBlanks(std::string text)
{
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    return text;
}

class InstalledTagProjectAddressesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_host.IsReady());
        m_created = m_host.NewProjectRecord(kProjectName);
        m_created.m_ProtocolName = kLogixProtocol;
        ASSERT_EQ(m_host.AskCore(WM_CORE_OPEN_PROJECT, CORE_OP_NEW_PROJECT, &m_created), 1);
    }
    void TearDown() override
    {
        m_host.RegisterSlot(SLOT_DIALOG_LOADER, m_loader);
        m_boxes.SetDefaultAnswer(IDNO);
        m_host.AskCore(WM_CORE_CLOSE_PROJECT, MB_YESNOCANCEL, 0);
        m_host.FreeCore();
    }

    static ProjectSettings Settings()
    {
        ProjectSettingsBundle bundle;
        SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_INFO, 0, Ptr(&bundle));
        return bundle.m_Settings;
    }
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

    void Describe(ScreenFileRequest& request, const CString& folder) const
    {
        request.m_ScreenKind = 0;
        request.m_FilePath = folder + kScreenFile;
        request.OwnerScreenKey() = kScreenKey;
        request.ScreenName() = "TAGS";
        request.m_ScreenNumber = 4;
        request.m_Width = 640;
        request.m_Height = 480;
        request.m_Objects.SetLayout({2, 0, 100, 1, 100, 99});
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
        Describe(saved, ProjectFolder());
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

    MessageBoxAnswerer m_boxes;
    DialogDriver m_dialogs;
    InstalledProgramHost m_host{kSevaModel};
    HWND m_loader = GetSlotWindow(SLOT_DIALOG_LOADER);
    ProjectOpenRecord m_created;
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
    EXPECT_EQ(AddressOfDisplay(display).rfind("Speed", 0), 0u) << AddressOfDisplay(display);
    for (const auto& box : m_boxes.Boxes())
        ADD_FAILURE() << "message box: " << box.text;
}
} // namespace InstalledTagProjectAddressesTests
