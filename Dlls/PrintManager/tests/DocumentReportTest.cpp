// The installed print manager writing its report to a document file through the installed document
// writer, read back from the file; a path that cannot be written fails the job with one message.
#include <gtest/gtest.h>

#include <string>

#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/Core/CoreScreenMessages.h"
#include "Contracts/PrintManager/PrintManagerMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "InstallationFolder.h"
#include "MessageBoxAnswerer.h"
#include "Module.h"
#include "OlderDeviceManagerSeries.h"
#include "PrintManagerSeries.h"
#include "RecordingWindow.h"
#include "Records/Monitor/MonitorListRecord.h"
#include "Records/Print/PrintSettings.h"
#include "Records/ScreenObjects/ObjectTextRecord.h"
#include "Records/ScreenObjects/SelectionListRecord.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "Records/Screens/ScreenListRecord.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"
#include "TempFolder.h"

namespace DocumentReportTests
{
class DocumentReportTest : public ::testing::Test
{
protected:
    DocumentReportTest()
        : m_sheet(
              [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
              {
                  if (message != WM_DLGLOADER_RUN_DIALOG || wParam != 58)
                      return 0;
                  auto* settings = reinterpret_cast<PrintSettings*>(lParam);
                  settings->m_OutputKind = PRINT_OUTPUT_DOCUMENT;
                  settings->m_DocumentPath = m_path.c_str();
                  settings->m_SectionSwitches[PRINT_SCREENS] = 1;
                  settings->m_SectionSwitches[PRINT_DEVICES] = 1;
                  settings->m_ScreenChoice.Selection().Add(
                      static_cast<DWORD>(reinterpret_cast<uintptr_t>(&m_screen)));
                  return IDOK;
              }),
          m_manager(
              [](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
              {
                  if (message == WM_PM_GET_SCREEN_RECORD && wParam == 7)
                  {
                      auto* record = reinterpret_cast<ScreenFileRequest*>(lParam);
                      record->ScreenKind() = 0;
                      record->ScreenNumber() = 7;
                      record->ScreenName() = "Pumps {north}";
                      return 1;
                  }
                  if (message == WM_PM_GET_PROJECT_NAME)
                      *reinterpret_cast<CString*>(lParam) = "Plant";
                  return message == WM_PM_GET_PROJECT_SETTINGS || message == WM_PM_GET_PROJECT_NAME ? 1 : 0;
              }),
          m_devices(
              [this](UINT message, WPARAM, LPARAM lParam) -> LRESULT
              {
                  uint32_t request = message;
                  if (!m_deviceNumbering->Route(request) || request != WM_DM_LIST_ALL_ADDRESSES)
                      return 0;
                  auto* entry = new BrowserAddressEntry;
                  entry->m_DisplayText = "PLC 1";
                  entry->m_Address.m_AddressNumber = 0x1F4;
                  reinterpret_cast<MonitorListRecord*>(lParam)->m_Items.Add(TakeOwnership(entry));
                  return 1;
              })
    {
        m_screen.m_ScreenKey = 7;
        // The hub puts a library's window into its slot and takes it out again, as the real one does.
        m_hub.SetScript(
            [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                const HWND window = reinterpret_cast<HWND>(lParam);
                if (message == WM_HUB_REGISTER_SLOT)
                    m_process.Table().RegisterSlot(static_cast<int>(wParam), window);
                if (message == WM_HUB_UNREGISTER_SLOT && GetSlotWindow(SLOT_PRINT_MANAGER) == window)
                    m_process.Table().RegisterSlot(SLOT_PRINT_MANAGER, nullptr);
                return 1;
            });
        m_core.SetUnscriptedAnswer(1);
        m_strings = AfxLoadLibrary(InstalledFile("PLUGINS\\Velmora.dll").c_str());
        m_process.Table().RegisterSlot(SLOT_HUB, m_hub.Handle());
        m_process.Table().RegisterSlot(SLOT_DIALOG_LOADER, m_sheet.Handle());
        m_process.Table().RegisterSlot(SLOT_PROJECT_MANAGER, m_manager.Handle());
        m_process.Table().RegisterSlot(SLOT_CORE, m_core.Handle());
        m_process.Table().RegisterSlot(SLOT_DEVICE_MANAGER, m_devices.Handle());
    }
    ~DocumentReportTest() override
    {
        for (int slot :
             {SLOT_HUB, SLOT_DIALOG_LOADER, SLOT_PROJECT_MANAGER, SLOT_CORE, SLOT_DEVICE_MANAGER, SLOT_SCREEN_ENTITIES})
            m_process.Table().RegisterSlot(slot, nullptr);
        Unload();
        AfxFreeLibrary(m_strings);
    }

    void Load(const PrintManagerSeries& series)
    {
        Unload();
        m_library = AfxLoadLibrary(InstalledFile(series.libraryFile).c_str());
    }
    void Unload()
    {
        if (m_library != nullptr)
            AfxFreeLibrary(m_library);
        m_library = nullptr;
    }

    // The core holds a screen of a video display (reference 5) and a lamp (7), which a stand-in of the
    // screen-object library names.
    void HoldVideoDisplayAndLamp()
    {
        m_core.SetScript(
            [](UINT message, WPARAM, LPARAM lParam) -> LRESULT
            {
                if (message != WM_CORE_GET_SCREEN_OBJECTS)
                    return 1;
                CObjectGroupList& objects = reinterpret_cast<ScreenObjectRecord*>(lParam)->m_Objects;
                objects.SetLayout({2, 0, 100, 1, 100, 99});
                for (uint32_t reference : {5u, 7u})
                    objects.InsertAt(new CObjectGroupItem(reference, 0, ""), 1, -1);
                return 1;
            });
        m_objects.SetScript(
            [](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                if (message == WM_SE_QUERY_OBJECT)
                    reinterpret_cast<ObjectTextRecord*>(lParam)->m_Name = wParam == 5 ? "Camera" : "Pump";
                if (message == WM_SE_GET_TYPE_CODES)
                {
                    auto* request = reinterpret_cast<SelectionListRecord*>(lParam);
                    for (int i = 0; i < request->m_Objects.GetItemCount(); ++i)
                        request->m_Values[i] = request->m_Objects.GetObjectReference(i) == 5 ? 543 : 509;
                }
                return message == WM_SE_QUERY_OBJECT || message == WM_SE_GET_TYPE_CODES ||
                       message == WM_SE_GET_RECORD_OF_ITEM;
            });
        m_process.Table().RegisterSlot(SLOT_SCREEN_ENTITIES, m_objects.Handle());
    }

    SlotTableProcess m_process;
    TempFolder m_folder;
    std::string m_path;
    ScreenViewInfo m_screen;
    RecordingWindow m_hub;
    RecordingWindow m_sheet;
    RecordingWindow m_manager;
    RecordingWindow m_core;
    RecordingWindow m_devices;
    RecordingWindow m_objects;
    HINSTANCE m_strings = nullptr;
    HINSTANCE m_library = nullptr;
    // The device manager's stand-in answers as its series' build numbers the requests.
    const MessageRoutes* m_deviceNumbering = &kContractRoutes;
};

TEST_F(DocumentReportTest, TheInstalledLibrariesWriteTheReportToARichTextFile)
{
    Load(SevaPrintManagerSeries());
    ASSERT_NE(m_library, nullptr);
    m_path = m_folder.File("Plant.rtf");
    EXPECT_EQ(SendToSlot(SLOT_PRINT_MANAGER, WM_PRN_PRINT_PROJECT, 0, 0), 1);
    const std::string rtf = TempFolder::Read(m_path);
    ASSERT_EQ(rtf.rfind("{\\rtf1", 0), 0u);
    for (const char* expected :
         {"{\\header", "Plant", "Page No :  ", "Pumps \\{north\\}", "PLC 1", "\\cellx5760"})
        EXPECT_NE(rtf.find(expected), std::string::npos) << expected;
    EXPECT_EQ(m_hub.Count(WM_HUB_SET_PATH_PAIR), 1);
}

TEST_F(DocumentReportTest, AFileThatCannotBeWrittenFailsTheJobWithOneMessage)
{
    Load(SevaPrintManagerSeries());
    ASSERT_NE(m_library, nullptr);
    MessageBoxAnswerer boxes;
    m_path = m_folder.File("missing\\Plant.rtf");
    EXPECT_EQ(SendToSlot(SLOT_PRINT_MANAGER, WM_PRN_PRINT_PROJECT, 0, 0), 0);
    EXPECT_EQ(boxes.Count(), 1u);
    EXPECT_NE(boxes.Last().text.find("could not be saved"), std::string::npos) << boxes.Last().text;
    EXPECT_EQ(GetFileAttributesA(m_path.c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(m_hub.Count(WM_HUB_SET_PATH_PAIR), 0);
}

// Every series' installed library prints the screen's lamp; only the Seva one knows the video display
// and lists it under its title.
TEST_F(DocumentReportTest, EverySeriesLibraryPrintsTheScreenAndOnlySevaTitlesTheVideoDisplay)
{
    HoldVideoDisplayAndLamp();
    const struct
    {
        const PrintManagerSeries& series;
        bool titlesVideoDisplay;
    } cases[] = {{SevaPrintManagerSeries(), true}, {RaskPrintManagerSeries(), false},
                 {CimoPrintManagerSeries(), false}, {TavoPrintManagerSeries(), false},
                 {LobiPrintManagerSeries(), false}, {MivoPrintManagerSeries(), false},
                 {BraxPrintManagerSeries(), false}};
    for (const auto& c : cases)
    {
        Load(c.series);
        ASSERT_NE(m_library, nullptr) << c.series.libraryFile;
        EXPECT_EQ(SendToSlot(SLOT_PRINT_MANAGER, WM_PRN_PRINT_PROJECT + 1, 0, 0), 0) << c.series.name;
        m_path = m_folder.File(std::string(c.series.name) + ".rtf");
        EXPECT_EQ(SendToSlot(SLOT_PRINT_MANAGER, WM_PRN_PRINT_PROJECT, 0, 0), 1) << c.series.name;
        const std::string rtf = TempFolder::Read(m_path);
        EXPECT_NE(rtf.find("Pump,Lamp"), std::string::npos) << c.series.name;
        EXPECT_EQ(rtf.find("Camera,Video display") != std::string::npos, c.titlesVideoDisplay) << c.series.name;
        EXPECT_NE(rtf.find("Camera"), std::string::npos) << c.series.name;
        Unload();
        EXPECT_EQ(GetSlotWindow(SLOT_PRINT_MANAGER), nullptr) << c.series.name;
    }
}

// Each series' library lists the project's addresses under the number its device manager answers;
// in the Cimo build the contract's 1098 would set the device manager's take-over mode instead.
TEST_F(DocumentReportTest, EverySeriesLibraryListsTheAddressesUnderItsDeviceManagersNumber)
{
    const struct
    {
        const PrintManagerSeries& series;
        const MessageRoutes& devices;
    } cases[] = {{SevaPrintManagerSeries(), kContractRoutes},           {CimoPrintManagerSeries(), kCimoDeviceManagerRoutes},
                 {LobiPrintManagerSeries(), kLobiDeviceManagerRoutes},  {MivoPrintManagerSeries(), kLobiDeviceManagerRoutes},
                 {BraxPrintManagerSeries(), kBraxDeviceManagerRoutes},  {TavoPrintManagerSeries(), kBraxDeviceManagerRoutes}};
    for (const auto& c : cases)
    {
        Load(c.series);
        ASSERT_NE(m_library, nullptr) << c.series.libraryFile;
        m_deviceNumbering = &c.devices;
        m_path = m_folder.File(std::string(c.series.name) + "-devices.rtf");
        EXPECT_EQ(SendToSlot(SLOT_PRINT_MANAGER, WM_PRN_PRINT_PROJECT, 0, 0), 1) << c.series.name;
        EXPECT_NE(TempFolder::Read(m_path).find("PLC 1"), std::string::npos) << c.series.name;
        Unload();
    }
    m_deviceNumbering = &kContractRoutes;
}
} // namespace DocumentReportTests
