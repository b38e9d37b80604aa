// The word button's and word command's operation blocks of both 4.50 series, made by each series' 4.50
// documents: the button's operation 3 stores the constants block ("3"), the command's none; data format
// 6 stores its operands as floats, format 0 as whole numbers; a kind-2 address stays as it is in the
// Rask records and takes the upper word in the Seva ones; a kind-3 bit from 16 on is stored 16 lower and
// read back as it was.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "DeviceManagerDouble.h"
#include "Documents/ScreenDocumentFormat.h"
#include "Records/ButtonsAndCommands/CWordButtonFileRecord.h"
#include "Records/ButtonsAndCommands/CWordCommandFileRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "Records/ScreenObjects/WordButtonRecord.h"
#include "Records/ScreenObjects/WordCommandRecord.h"
#include "SerializerSeries.h"
#include "ServiceDoubles.h"

namespace WordBlocks450Test
{
constexpr uint8_t kConstantsBlock = '3';
const SerializerSeries* const kSeries[] = {&kRaskSerializerSeries, &kSevaSerializerSeries};

template <class Record> std::unique_ptr<Record> Made(const SerializerSeries& series, int32_t typeCode)
{
    return std::unique_ptr<Record>(
        dynamic_cast<Record*>(Format450Documents(series).CreateRecord(typeCode, 0)));
}

float AsFloat(uint32_t bits)
{
    float value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

class WordBlocks450 : public ::testing::Test
{
protected:
    WordBlocks450()
    {
        m_button.m_TypeCode = TYPE_WORD_BUTTON;
        m_button.m_EndPoint = CPoint(99, 39);
        m_button.DestinationAddress() = m_devices.Add(1, 0, 300, 255, "D300");
        m_command.m_TypeCode = TYPE_WORD_COMMAND;
        m_command.DestinationAddress() = m_button.DestinationAddress();
    }

    ServiceDoubles m_services;
    DeviceManagerDouble m_devices{m_services.m_process};
    WordButtonRecord m_button;
    WordCommandRecord m_command;
};

TEST_F(WordBlocks450, OperationThreeStoresTheConstantsBlockOnTheButtonAndNoneOnTheCommand)
{
    for (const SerializerSeries* series : kSeries)
    {
        m_button.OperationCode() = 3;
        auto button = Made<CWordButtonFileRecord>(*series, TYPE_WORD_BUTTON);
        ASSERT_NE(button, nullptr);
        button->FromEditorObject(m_button);
        EXPECT_EQ(button->m_Form.m_Head.m_Code, kConstantsBlock) << series->name;

        // The command's constants block takes nothing of an operation 3: its values stay as they were.
        for (int32_t operation : {3, 2})
        {
            m_command.OperationCode() = operation;
            m_command.SetFirstValue(9);
            auto command = Made<CWordCommandFileRecord>(*series, TYPE_WORD_COMMAND);
            ASSERT_NE(command, nullptr);
            command->m_Form.m_Constant.m_First = 77;
            command->FromEditorObject(m_command);
            EXPECT_EQ(command->m_Form.m_Constant.m_First, operation == 3 ? 77u : 9u)
                << series->name << " operation " << operation;
        }
    }
}

TEST_F(WordBlocks450, FormatSixStoresItsOperandsAsFloatsAndFormatZeroAsWholeNumbers)
{
    const struct
    {
        uint32_t dataType;
        bool asFloat;
        uint32_t whole;
    } cases[] = {{6, true, 0}, {0, false, 1}};
    for (const SerializerSeries* series : kSeries)
        for (const auto& c : cases)
        {
            m_button.OperationCode() = 2;
            m_button.DataType() = c.dataType;
            m_button.SetFirstValue(1.5);
            m_button.SetSecondValue(2.5);
            auto button = Made<CWordButtonFileRecord>(*series, TYPE_WORD_BUTTON);
            button->FromEditorObject(m_button);
            const WordConstantBlock& constants = button->m_Form.m_Constant;
            const std::string label = std::string(series->name) + " format " + std::to_string(c.dataType);
            if (c.asFloat)
            {
                EXPECT_EQ(AsFloat(constants.m_First), 1.5f) << label;
                EXPECT_EQ(AsFloat(constants.m_Second), 2.5f) << label;
            }
            else
            {
                EXPECT_EQ(constants.m_First, c.whole) << label;
                EXPECT_EQ(constants.m_Second, 2u) << label;
            }
            WordButtonRecord back;
            button->ToEditorObject(back);
            EXPECT_EQ(back.FirstValue(), c.asFloat ? 1.5 : 1.0) << label;
        }
}

TEST_F(WordBlocks450, AKind2AddressIsShiftedInTheSevaRecordsAloneAndAButtonsKind3BitIsStored16Lower)
{
    const struct
    {
        const SerializerSeries* series;
        uint32_t kind2Stored;
    } cases[] = {{&kRaskSerializerSeries, 0x1234}, {&kSevaSerializerSeries, 0x12340000}};
    for (const auto& c : cases)
    {
        m_command.OperationCode() = 0;
        m_command.DestinationAddress() = m_devices.Add(2, 0, 0x1234, 255, "W1234");
        auto command = Made<CWordCommandFileRecord>(*c.series, TYPE_WORD_COMMAND);
        command->FromEditorObject(m_command);
        EXPECT_EQ(command->m_Form.m_Destination.m_AddressNumber, c.kind2Stored) << c.series->name;
        WordCommandRecord back;
        command->ToEditorObject(back);
        ASSERT_NE(back.DestinationAddress(), 0u) << c.series->name;
        EXPECT_EQ(m_devices.m_addresses[back.DestinationAddress() - 1].m_AddressNumber, 0x1234u)
            << c.series->name;

        m_button.OperationCode() = 0;
        m_button.DestinationAddress() = m_devices.Add(3, 0, 0x21, 17, "B21.17");
        auto bit = Made<CWordButtonFileRecord>(*c.series, TYPE_WORD_BUTTON);
        bit->FromEditorObject(m_button);
        EXPECT_EQ(bit->m_Form.m_Destination.m_BitNumber, 1) << c.series->name;
        WordButtonRecord bitBack;
        bit->ToEditorObject(bitBack);
        ASSERT_NE(bitBack.DestinationAddress(), 0u) << c.series->name;
        EXPECT_EQ(m_devices.m_addresses[bitBack.DestinationAddress() - 1].m_BitNumber, 17) << c.series->name;
    }
}
} // namespace WordBlocks450Test
