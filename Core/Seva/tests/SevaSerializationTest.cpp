// The installed serializers as the core and the project manager use them: the current format's
// library loads with the series' components into SLOT_CURRENT_SERIALIZER, the format-4.70 library
// beside it into SLOT_SERIALIZER, and both answer through their slots until they are freed.
#include <gtest/gtest.h>

#include "ComponentLibraries.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "InstallationFolder.h"
#include "Records/Project/ProjectSettings.h"
#include "SevaSeries.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"

namespace
{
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
