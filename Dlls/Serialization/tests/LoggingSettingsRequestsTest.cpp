// The logging-settings file through the installed serializers of both series: what 1082 writes, 1081
// reads back.
#include <gtest/gtest.h>

#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectDatabase/ProjectFileExtensionMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "DeviceManagerDouble.h"
#include "InstallationFolder.h"
#include "Module.h"
#include "RecordingWindow.h"
#include "Records/Project/ProjectSettingsBundle.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"
#include "TempFolder.h"

namespace
{
// The bundle travels by address in the lParam with the wParam left at 0, and the slot's own answer
// comes back unchanged: the test expects 1 for a request carried out and 0 for a null bundle.
LRESULT Ask(int slot, UINT request, ProjectSettingsBundle* bundle)
{
    return SendToSlot(slot, request, 0, reinterpret_cast<LPARAM>(bundle));
}

// Saving and loading both start from this bundle, so the two requests name the same folder and
// project. The entries are sized to 20 here because the test indexes entry 3 directly, on the
// loaded side even before anything is compared.
ProjectSettingsBundle Bundle(const TempFolder& folder)
{
    ProjectSettingsBundle bundle;
    bundle.m_Settings.m_ProjectFolder = folder.Path().c_str();
    bundle.m_Settings.m_ProjectName = "Line";
    bundle.m_LoggingSettings.m_Entries.SetSize(20);
    return bundle;
}
} // namespace

// The Seva and the Rask serializers, current and 4.70: each reads back what it wrote.
TEST(LoggingSettingsRequests, EachSerializerReadsBackWhatItWrote)
{
    SlotTableProcess process;
    ASSERT_TRUE(process.IsReady());
    TempFolder folder;
    // Stands in for the project database: it answers the extension request by writing into the
    // CString behind lParam and returning 1, and gives 0 to every other message.
    RecordingWindow database(
        [](UINT message, WPARAM, LPARAM lParam) -> LRESULT
        {
            if (message != WM_PDB_GET_LOGGING_SETTINGS_EXTENSION)
                return 0;
            *reinterpret_cast<CString*>(lParam) = "vql";
            return 1;
        });
    process.Table().RegisterSlot(SLOT_PROJECT_DB, database.Handle());
    DeviceManagerDouble devices(process);
    // The test keeps the id the double hands out, because the entry's event tag is set to this id
    // and compared with it after loading.
    const uint32_t d100 = devices.Add(1, 0, 100, 255, "D100");
    const struct
    {
        const char* current;
        const char* version470;
    } series[] = {{"Seva\\SevaSerialization.dll", "Seva\\SevaSerialization_470.dll"},
                  {"Rask\\RaskSerialization.dll", "Rask\\RaskSerialization_470.dll"}};
    for (const auto& libraries : series)
    {
        SCOPED_TRACE(libraries.version470);
        // The handles serve only the null checks and the freeing; requests go through the slots,
        // so both libraries are loaded before the slot loop begins.
        HINSTANCE current = AfxLoadLibrary(InstalledFile(libraries.current).c_str());
        HINSTANCE version470 = AfxLoadLibrary(InstalledFile(libraries.version470).c_str());
        ASSERT_NE(current, nullptr);
        ASSERT_NE(version470, nullptr);

        for (int slot : {SLOT_CURRENT_SERIALIZER, SLOT_SERIALIZER})
        {
            ProjectSettingsBundle saved = Bundle(folder);
            LogSettings& group = saved.m_LoggingSettings.m_Entries[3];
            group.m_LoggingCode = 0;
            group.m_SamplingMethod = 2;
            group.m_EventTag = d100;
            group.m_TitleText = "Slot";
            saved.m_OperationLogSettings.m_OpLogEnabled = 1;
            // The value differs by slot (60 plus the slot number), so a file left by the previous
            // slot's round in the shared folder would not pass the comparison below.
            saved.m_OperationLogSettings.m_OpLogValueA = 60 + slot;
            saved.m_OperationLogSettings.m_OpLogTag4Enabled = 1;
            ASSERT_EQ(Ask(slot, WM_SER_EXPORT_LOGGING_SETTINGS_CSV, &saved), 1) << slot;

            // A fresh bundle, so the title, tag and sampling method set above are not carried over
            // in memory.
            ProjectSettingsBundle loaded = Bundle(folder);
            ASSERT_EQ(Ask(slot, WM_SER_IMPORT_LOGGING_SETTINGS_CSV, &loaded), 1) << slot;
            EXPECT_EQ(loaded.m_LoggingSettings.m_Entries[3].m_LoggingCode, 0u);
            EXPECT_EQ(loaded.m_LoggingSettings.m_Entries[3].m_SamplingMethod, 2u);
            EXPECT_EQ(loaded.m_LoggingSettings.m_Entries[3].m_EventTag, d100);
            EXPECT_EQ(loaded.m_LoggingSettings.m_Entries[3].m_TitleText, "Slot");
            EXPECT_EQ(loaded.m_OperationLogSettings.m_OpLogValueA, 60u + slot);

            EXPECT_EQ(Ask(slot, WM_SER_EXPORT_LOGGING_SETTINGS_CSV, nullptr), 0);
            EXPECT_EQ(Ask(slot, WM_SER_IMPORT_LOGGING_SETTINGS_CSV, nullptr), 0);
        }
        // Both libraries are released before the next series loads, which uses the same two slots.
        AfxFreeLibrary(version470);
        AfxFreeLibrary(current);
    }
}
