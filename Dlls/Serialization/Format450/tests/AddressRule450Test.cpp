// The address rule of the 4.50 records, by the series of the documents that make them: the Rask records
// store a kind-2 address's number as it is and never ask for the upper-word form, the Seva records keep
// it in the upper word; the bit button's word operation asks once, for its first address's device,
// whose kind-3 rule both addresses follow.
#include <gtest/gtest.h>

#include <memory>

#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "DeviceManagerDouble.h"
#include "Documents/ScreenDocumentFormat.h"
#include "Records/ButtonsAndCommands/CBitButtonFileRecord.h"
#include "Records/ScreenObjects/BitButtonRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "SerializerSeries.h"
#include "ServiceDoubles.h"

namespace AddressRule450Test
{
class AddressRule450 : public ::testing::Test
{
protected:
    std::unique_ptr<CBitButtonFileRecord> BitButtonOf(const SerializerSeries& series)
    {
        CFileRecord* record = Format450Documents(series).CreateRecord(TYPE_BIT_BUTTON, 0);
        return std::unique_ptr<CBitButtonFileRecord>(dynamic_cast<CBitButtonFileRecord*>(record));
    }

    ServiceDoubles m_services;
    DeviceManagerDouble m_devices{m_services.m_process};
};

TEST_F(AddressRule450, AKind2AddressIsStoredAsItIsInTheRaskSeriesAndInTheUpperWordInTheSeva)
{
    const struct
    {
        const SerializerSeries* series;
        uint32_t stored;
    } cases[] = {{&kRaskSerializerSeries, 0x1234}, {&kSevaSerializerSeries, 0x12340000}};
    for (const auto& c : cases)
    {
        BitButtonRecord button;
        button.OperationAddress() = m_devices.Add(2, 0, 0x1234, 3, "T");
        button.OperationCode() = 0;
        std::unique_ptr<CBitButtonFileRecord> record = BitButtonOf(*c.series);
        ASSERT_NE(record, nullptr);
        record->FromEditorObject(button);
        EXPECT_EQ(c.stored, record->m_Form.m_OperatedBit.m_AddressNumber) << c.series->name;

        BitButtonRecord back;
        record->ToEditorObject(back);
        ASSERT_NE(0u, back.OperationAddress()) << c.series->name;
        EXPECT_EQ(0x1234u, m_devices.m_addresses[back.OperationAddress() - 1].m_AddressNumber)
            << c.series->name;
    }
}

TEST_F(AddressRule450, TheWordOperationAsksOnceInTheRaskSeriesAndBothAddressesFollowTheFirstDevice)
{
    const struct
    {
        const SerializerSeries* series;
        int queries;
    } cases[] = {{&kRaskSerializerSeries, 1}, {&kSevaSerializerSeries, 2}};
    for (const auto& c : cases)
    {
        std::unique_ptr<CBitButtonFileRecord> record = BitButtonOf(*c.series);
        ASSERT_NE(record, nullptr);
        record->m_Form.m_Header.m_Code = BitOperationForm::kWordOperationCode;
        // The first address on the two-word device 3, the second on device 1: both numbers end in 1.
        record->m_Form.m_WordAddresses[0] = {3, 0, 4, 0, 0x21};
        record->m_Form.m_WordAddresses[1] = {1, 0, 5, 0, 0x31};
        m_devices.m_window.Clear();
        BitButtonRecord back;
        record->ToEditorObject(back);
        EXPECT_EQ(c.queries, m_devices.m_window.Count(WM_DM_GET_DEVICE_ADDRESS_KIND)) << c.series->name;
        ASSERT_NE(0u, back.WordAddress());
        ASSERT_NE(0u, back.OperationAddress());
        EXPECT_EQ(20, m_devices.m_addresses[back.WordAddress() - 1].m_BitNumber) << c.series->name;
        EXPECT_EQ(21, m_devices.m_addresses[back.OperationAddress() - 1].m_BitNumber)
            << c.series->name << ": the first device's kind decides the second word of both";
    }
}
} // namespace AddressRule450Test
