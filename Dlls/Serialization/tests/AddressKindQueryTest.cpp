// Whether a series' current-format serializer asks the device manager for a device's address kind
// (1158): the Seva one does; the older series' managers answer that number with their link-area check,
// so their serializers never send it and store every address as a device address. The project file of
// each series saves and loads through its installed serializer; the part records' address steps run
// on each series' rows.
#include <gtest/gtest.h>

#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "OlderCurrentSerializerSeries.h"
#include "ProjectFileGolden.h"
#include "Records/PartBases/CPartFileRecord.h"

namespace AddressKindQueryTests
{
struct SeriesCase
{
    const char* library;
    const SerializerSeries* series;
    uint8_t model;
};

// The Seva file keeps the controller tag's number in the upper word; an older series' file keeps it
// as the device address it is.
const SeriesCase kCases[] = {
    {"Seva\\SevaSerialization.dll", &kSevaSerializerSeries, 52},
    {"Tavo\\TavoSerialization.dll", &kTavoCurrentSerializerSeries, 23},
    {"Lobi\\LobiSerialization.dll", &kLobiCurrentSerializerSeries, 21},
    {"Mivo\\MivoSerialization.dll", &kMivoCurrentSerializerSeries, 19},
    {"Cimo\\CimoSerialization.dll", &kCimoCurrentSerializerSeries, 15},
    {"Brax\\BraxSerialization.dll", &kBraxCurrentSerializerSeries, 13},
};

bool IsSeva(const SeriesCase& c)
{
    return c.series == &kSevaSerializerSeries;
}

class AddressKindQuery : public GoldenProjectFixture
{
protected:
    int KindQueries() const { return m_devices.m_window.Count(WM_DM_GET_DEVICE_ADDRESS_KIND); }
    const DeviceAddress& AddressOf(uint32_t handle) const { return m_devices.m_addresses.at(handle - 1); }
};

// The bundle's addresses lie on device 1 (two), device 2 (the controller tag) and device 0 (every
// address left unset).
TEST_F(AddressKindQuery, OnlyTheSevaProjectFileAsksAndEachSeriesStoresItsOwnForm)
{
    for (const SeriesCase& c : kCases)
    {
        SCOPED_TRACE(c.library);
        UseCurrentSerializer(c.library);
        m_devices.m_window.Clear();
        GoldenProjectForm form = kGolden470;
        form.model = c.model;
        form.tagInUpperWord = IsSeva(c);
        EXPECT_EQ(SavedProjectFile(SLOT_CURRENT_SERIALIZER, c.model), ExpectedProjectFile(form));

        ProjectSettingsBundle loaded;
        Name(loaded.m_Settings);
        ASSERT_EQ(Ask(SLOT_CURRENT_SERIALIZER, WM_SER_LOAD_PROJECT_FILE, 0, &loaded), 1);
        EXPECT_EQ(KindQueries() > 0, IsSeva(c));
        EXPECT_EQ(loaded.m_Settings.m_Addr36, m_handles.d100);
        ASSERT_NE(loaded.m_Settings.m_Addr56, 0u);
        const DeviceAddress& tag = AddressOf(loaded.m_Settings.m_Addr56);
        EXPECT_EQ(tag.m_DeviceNumber, 2);
        EXPECT_EQ(tag.m_AddressNumber, 5u);
        EXPECT_EQ(tag.m_AddressKind == 2, IsSeva(c)) << "an older series' address is a device address";

        // What was loaded saves back to the same bytes.
        ASSERT_EQ(Ask(SLOT_CURRENT_SERIALIZER, WM_SER_SAVE_PROJECT_FILE, 0, &loaded), 1);
        EXPECT_EQ(TempFolder::Read(ProjectFile(".VQT")), ExpectedProjectFile(form));
    }
}

// A part's address on devices 0, 1 and 2 stored and registered again on each series' row: the
// older series' rows of every format take the device-address path without asking.
TEST_F(AddressKindQuery, APartsAddressStepsAskOnlyOnTheRowsOfSeriesWithTheQuery)
{
    const struct
    {
        const SerializerSeries* series;
        bool asks;
    } rows[] = {{&kSevaSerializerSeries, true},         {&kRaskSerializerSeries, true},
                {&kTavoCurrentSerializerSeries, false}, {&kLobiCurrentSerializerSeries, false},
                {&kMivoCurrentSerializerSeries, false}, {&kCimoCurrentSerializerSeries, false},
                {&kBraxCurrentSerializerSeries, false}, {&kTavoSerializerSeries, false},
                {&kLobiSerializerSeries, false},        {&kMivoSerializerSeries, false},
                {&kCimoSerializerSeries, false},        {&kBraxSerializerSeries, false}};
    const uint32_t onDevice0 = m_devices.Add(0, 0, 0, 0);
    const uint32_t handles[] = {onDevice0, m_handles.d100, m_handles.tag5};
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.series->name);
        for (uint32_t handle : handles)
        {
            m_devices.m_window.Clear();
            const UsedTagEntry stored = CPartFileRecord::TagRefFromAddress(handle, *row.series);
            const uint32_t again = CPartFileRecord::RegisterTagRef(stored, *row.series);
            EXPECT_EQ(KindQueries(), row.asks ? 2 : 0) << "handle " << handle;
            ASSERT_NE(again, 0u) << "handle " << handle;
            EXPECT_EQ(AddressOf(again).m_DeviceNumber, AddressOf(handle).m_DeviceNumber);
            EXPECT_EQ(AddressOf(again).m_AddressNumber, AddressOf(handle).m_AddressNumber)
                << "handle " << handle;
        }
    }
}
} // namespace AddressKindQueryTests
