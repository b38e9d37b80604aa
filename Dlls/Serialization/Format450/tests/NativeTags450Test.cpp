// The native tag table (1104) through the installed Seva libraries of formats 4.70 and 4.50, which walk
// the stations' tag documents alike: one table of builds, the same bytes from the same documents. A
// tag outside every scope ends the walk of its node without a message, its siblings still walked.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CString.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "ExpectedBytes.h"
#include "InstallationFolder.h"
#include "MessageBoxAnswerer.h"
#include "Module.h"
#include "RecordingWindow.h"
#include "Records/Tags/CTagRefArray.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"
#include "TempFolder.h"
#include "XmlTestDocument.h"

namespace NativeTags450Tests
{
// Stands in for the three managers the serializer library asks: each window answers the few
// messages the table needs, and the slot table leads the library to it. Every test runs once for
// each library path given as the parameter.
class NativeTags450Test : public ::testing::TestWithParam<const char*>
{
protected:
    NativeTags450Test()
        : m_projectManager(
              [this](UINT message, WPARAM, LPARAM lParam) -> LRESULT
              {
                  // The cast is made for every message, but the pointer is followed only for the
                  // two that pass a CString.
                  auto* text = reinterpret_cast<CString*>(lParam);
                  if (message == WM_PM_GET_PROJECT_FOLDER)
                      *text = m_project.Path().c_str();
                  else if (message == WM_PM_GET_PROJECT_NAME)
                      *text = "Line4";
                  return 1;
              }),
          m_database(
              [](UINT message, WPARAM, LPARAM lParam) -> LRESULT
              {
                  if (message != WM_PDB_GET_NATIVE_TAG_TABLE_EXTENSION)
                      return 0;
                  *reinterpret_cast<CString*>(lParam) = "ntt";
                  // An unusual value, so the test can recognise this answer when the write message
                  // returns it.
                  return 7;
              }),
          m_deviceManager(
              [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
              {
                  if (message != WM_DM_GET_HOST_TAG_DOCUMENT)
                      return 0;
                  // wParam points at the station number. Stations other than 0 are answered with 1
                  // and their array left as it came, which is how their groups end up empty.
                  if (*reinterpret_cast<int*>(wParam) == 0 && !m_station0.IsNull())
                      *reinterpret_cast<CTagRefArray*>(lParam) = CTagRefArray(m_station0.Get());
                  return 1;
              })
    {
        m_process.Table().RegisterSlot(SLOT_PROJECT_MANAGER, m_projectManager.Handle());
        m_process.Table().RegisterSlot(SLOT_PROJECT_DB, m_database.Handle());
        m_process.Table().RegisterSlot(SLOT_DEVICE_MANAGER, m_deviceManager.Handle());
        // The slots are filled before any code of the library runs. A failed load is only
        // recorded, since a fatal assertion cannot be used in a constructor; the destructor
        // therefore tests for null.
        m_serializer = AfxLoadLibrary(InstalledFile(GetParam()).c_str());
        EXPECT_NE(m_serializer, nullptr);
    }
    // Members are destroyed after this body, so the library is released while its windows and the
    // slot table still exist.
    ~NativeTags450Test() override
    {
        if (m_serializer != nullptr)
            AfxFreeLibrary(m_serializer);
    }

    SlotTableProcess m_process;
    TempFolder m_project;
    XmlComRef<IXMLDOMNode> m_station0;
    RecordingWindow m_projectManager, m_database, m_deviceManager;
    MessageBoxAnswerer m_boxes;
    HINSTANCE m_serializer = nullptr;
};
INSTANTIATE_TEST_SUITE_P(SevaBuilds, NativeTags450Test,
                         ::testing::Values("Seva\\SevaSerialization_470.dll", "Seva\\SevaSerialization_450.dll"));

// Station 0's one tag "Motor" of number 12 in the controller's scope; a cross-referenced tag "Lost"
// outside every scope, before it, gives no record; the other stations empty groups.
TEST_P(NativeTags450Test, TheTableHoldsTheScopedTagsAndPassesOverATagOutsideEveryScope)
{
    m_station0 = ParsedXmlDocument("<TagInfo><Device Tag=\"Lost\"><DeviceAddress>30</DeviceAddress><CrossReference/>"
                                   "</Device><Scope id=\"Controller\"><Device Tag=\"Motor\" Dim=\"\">"
                                   "<DeviceAddress>12</DeviceAddress><CrossReference/></Device></Scope></TagInfo>");
    ASSERT_FALSE(m_station0.IsNull());
    // The whole file is compared at the end, so any rest of this older text would fail the test.
    m_project.Write("Line4.ntt", "an older table");
    EXPECT_EQ(SendToSlot(SLOT_SERIALIZER, WM_SER_WRITE_NATIVE_TAG_FILE, 0, 0), 7) << "the project database's answer";
    EXPECT_EQ(m_boxes.Count(), 0u);

    ExpectedBytes expected;
    // Sixteen groups, then one 32-bit offset for each: group 0 starts at 4 + 16 * 4 = 68.
    expected.U32(16).U32(68);
    // A header of 16, one record of 24 and 8 bytes of name make 48, so group 1 starts at 116 and
    // group 15 at 340.
    const uint32_t group0Size = 16 + 24 + 8;
    for (uint32_t group = 1; group < 16; ++group)
        expected.U32(68 + group0Size + 16 * (group - 1));
    expected.U16(1).U16(0).U32(16).U32(40).U32(0);
    // The name lies at 40 = 16 + 24, counted from the group's start, and takes 8 bytes with its
    // padding.
    expected.U16(12).U16(0).U32(40).U16(8).Raw(std::string(14, '\0'));
    expected.Raw(std::string("Motor") + std::string(3, '\0'));
    for (int group = 1; group < 16; ++group)
        expected.Raw(std::string(16, '\0'));
    EXPECT_EQ(TempFolder::Read(m_project.File("Line4.ntt")), expected.Bytes());
}
} // namespace NativeTags450Tests
