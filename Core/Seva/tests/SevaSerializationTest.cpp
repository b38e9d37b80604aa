// The installed serializers as the core and the project manager use them: the current format's
// library loads with the series' components into SLOT_CURRENT_SERIALIZER, the format-4.70 library
// beside it into SLOT_SERIALIZER, and both answer through their slots until they are freed; a screen
// stored through the installed format-4.70 library comes back with the installed screen-object library.
#include <gtest/gtest.h>

#include "ComponentLibraries.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "InstallationFolder.h"
#include "InstalledBaseScreen.h"
#include "MessageBoxAnswerer.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "Records/Project/ProjectSettings.h"
#include "SevaSeries.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"
#include "TempFolder.h"

namespace
{
using InstalledBaseScreen::CreateBitButton;
using InstalledBaseScreen::PrepareScreen;

const SeriesLibrary kSerializers[] = {
    {"Seva\\SevaSerialization.dll", SLOT_CURRENT_SERIALIZER},
    {"Seva\\SevaSerialization_470.dll", SLOT_SERIALIZER},
};
const int32_t kOrder[] = {1, 0};

SeriesTable SerializersOnly()
{
    SeriesTable series = {};
    series.name = "Seva";
    series.folder = "Seva\\";
    series.libraries = kSerializers;
    series.libraryCount = 2;
    series.freeOrder = kOrder;
    return series;
}

const SeriesLibrary kScreenLibraries[] = {
    {"Seva\\SevaScreenEntities.dll", SLOT_SCREEN_ENTITIES},
    {"Seva\\SevaSerialization_470.dll", SLOT_SERIALIZER},
};

SeriesTable ScreenObjectsAndSerializer()
{
    SeriesTable series = SerializersOnly();
    series.libraries = kScreenLibraries;
    return series;
}

bool SeriesLoadsTheCurrentSerializer()
{
    const SeriesTable& seva = SevaSeries();
    for (int32_t i = 0; i < seva.libraryCount; ++i)
        if (seva.libraries[i].slot == SLOT_CURRENT_SERIALIZER)
            return CString(seva.libraries[i].file) == kSerializers[0].file;
    return false;
}
} // namespace

TEST(SevaSerialization, BothInstalledLibrariesLoadIntoTheirSlotsAndAnswerThere)
{
    ASSERT_TRUE(SeriesLoadsTheCurrentSerializer());
    SlotTableProcess process;
    ASSERT_TRUE(process.IsReady());
    const SeriesTable series = SerializersOnly();
    {
        ComponentLibraries libraries(series, InstallationFolder().c_str());
        ASSERT_TRUE(libraries.Load());
        ProjectSettings library;
        library.m_ProjectFolder = "C:\\Library\\";
        for (const SeriesLibrary& serializer : kSerializers)
        {
            ASSERT_NE(GetSlotWindow(serializer.slot), nullptr) << serializer.file;
            EXPECT_EQ(SendToSlot(serializer.slot, WM_SER_ENTER_LIBRARY_SCREEN, 2,
                                 reinterpret_cast<LPARAM>(&library)),
                      1)
                << serializer.file;
            EXPECT_EQ(SendToSlot(serializer.slot, WM_SER_LEAVE_LIBRARY_SCREEN, 2, 0), 1) << serializer.file;
        }
        EXPECT_NE(GetSlotWindow(SLOT_SERIALIZER), GetSlotWindow(SLOT_CURRENT_SERIALIZER));
        // The hub's conversion makes the current serializer the current owner.
        EXPECT_NE(SendToSlot(SLOT_CURRENT_SERIALIZER, WM_COMPONENT_CLAIM_CURRENT_SLOT, 0, SLOT_CURRENT_OWNER),
                  0);
        EXPECT_EQ(GetSlotWindow(SLOT_CURRENT_OWNER), GetSlotWindow(SLOT_CURRENT_SERIALIZER));
    }
    for (const SeriesLibrary& serializer : kSerializers)
        EXPECT_EQ(GetSlotWindow(serializer.slot), nullptr) << serializer.file;
}

TEST(SevaSerialization, AScreenStoredThroughTheInstalledLibraryComesBackWithTheScreenObjectLibrary)
{
    SlotTableProcess process;
    ASSERT_TRUE(process.IsReady());
    MessageBoxAnswerer boxes;
    TempFolder folder;
    const SeriesTable series = ScreenObjectsAndSerializer();
    ComponentLibraries libraries(series, InstallationFolder().c_str());
    ASSERT_TRUE(libraries.Load());

    const uint32_t reference = CreateBitButton();
    ASSERT_NE(reference, 0u);
    ScreenFileRequest saved;
    PrepareScreen(saved, folder.File("B0003.scr"));
    saved.m_Objects.InsertAt(new CObjectGroupItem(reference, 0, CString()), 1, -1);
    SendToSlot(SLOT_SERIALIZER, WM_SER_SAVE_SCREEN, 0, reinterpret_cast<LPARAM>(&saved));
    const std::string stored = TempFolder::Read(folder.File("B0003.scr"));
    ASSERT_FALSE(stored.empty());

    ScreenFileRequest loaded;
    PrepareScreen(loaded, folder.File("B0003.scr"));
    EXPECT_EQ(SendToSlot(SLOT_SERIALIZER, WM_SER_LOAD_SCREEN, 0, reinterpret_cast<LPARAM>(&loaded)), 1);
    ASSERT_EQ(loaded.m_Objects.GetItemCount(), 1);
    loaded.m_FilePath = folder.File("B0003-again.scr").c_str();
    SendToSlot(SLOT_SERIALIZER, WM_SER_SAVE_SCREEN, 0, reinterpret_cast<LPARAM>(&loaded));
    EXPECT_EQ(TempFolder::Read(folder.File("B0003-again.scr")), stored);
    EXPECT_EQ(boxes.Count(), 0u);
}
