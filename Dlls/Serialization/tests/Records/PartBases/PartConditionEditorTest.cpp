// The conditions between the editor's condition setting and their stored form, through the
// trigger-condition component and the device manager: each kind's block from the editor and back,
// the failures that leave no condition, an expression rebuilt from its code, renamed tags and the
// used-tag list.
#include <gtest/gtest.h>

#include <cstring>

#include "CUsedTagSet.h"
#include "Contracts/TriggerConditions/TriggerConditionMessages.h"
#include "DeviceManagerDouble.h"
#include "Records/PartBases/CPartFileRecord.h"
#include "Records/PartBases/ConditionSettingFields.h"
#include "ServiceDoubles.h"
#include "TestPartRecords.h"
#include "TriggerConditionDouble.h"

namespace PartConditionEditorTests
{
// Reads the first four bytes of the stored address as a signed number. A number condition keeps
// its scaled value there and an expression the length of its code, so the address fields mean
// nothing for those kinds. The copy by memcpy avoids reading the structure through a pointer of
// another type.
int32_t CodeWord(const ConditionBlock& block)
{
    int32_t value = 0;
    memcpy(&value, &block.m_Address, sizeof value);
    return value;
}

// Reads the four bytes after the code word, which have to be zero for a number and for no
// condition, so that nothing of an earlier address is left in the block.
uint32_t SecondWord(const ConditionBlock& block)
{
    uint32_t value = 0;
    memcpy(&value, reinterpret_cast<const uint8_t*>(&block.m_Address) + 4, sizeof value);
    return value;
}

class PartConditionEditor : public ::testing::Test
{
protected:
    // Fills only the display side of a setting. The fields object refers into the setting, so
    // writing to it changes what is returned. A handle of 0 stands for no stored condition, and
    // Setting(0, 0) gives a blank target, so whatever a test finds in it afterwards came from the
    // record.
    TriggerConditionSetting Setting(int type, uint32_t handle, int subKind = -1)
    {
        TriggerConditionSetting setting;
        auto fields = ConditionSettingFields::Display(setting);
        fields.type = type;
        fields.subKind = subKind;
        fields.handle = handle;
        return setting;
    }
    // The condition the component holds under the display handle of a setting.
    const FigureTextRecord* Committed(const TriggerConditionSetting& setting)
    {
        // Index 0 is the display condition's handle, index 1 the operation's. A handle the
        // component doesn't hold gives null, which is why the tests assert the pointer before they
        // read through it.
        const auto found = m_conditions.m_conditions.find(setting.m_ConditionNumbers[0]);
        return found == m_conditions.m_conditions.end() ? nullptr : &found->second;
    }

    // The order of these members matters: they are constructed as declared, and the devices need
    // the services' process while the conditions need both.
    ServiceDoubles m_services;
    DeviceManagerDouble m_devices{m_services.m_process};
    TriggerConditionDouble m_conditions{m_services.m_process, m_devices};
    TestConditionPart m_record;
};

TEST_F(PartConditionEditor, ANumberIsStoredAsTenTimesItsIntegerPartAndComesBackAsThatInteger)
{
    const struct
    {
        const char* number;
        int32_t stored;
        const char* back;
    } cases[] = {{"3", 30, "3"}, {"2.5", 20, "2"}, {"-4", -40, "-4"}, {"0", 0, "0"}};
    // The same record serves all rows, so each store has to replace the whole value of the row
    // before. For 2.5 the integer part 2 is stored as 20 and read back as 20 / 10 = 2, so the
    // fraction is lost for good.
    for (const auto& c : cases)
    {
        m_record.DisplayConditionFromEditor(Setting(7, m_conditions.Store(c.number, 1)));
        EXPECT_EQ(7, m_record.m_DisplayCondition.m_Type) << c.number;
        EXPECT_EQ(c.stored, CodeWord(m_record.m_DisplayCondition)) << c.number;
        EXPECT_EQ(0u, SecondWord(m_record.m_DisplayCondition)) << c.number;

        TriggerConditionSetting back = Setting(0, 0);
        m_record.DisplayConditionToEditor(back);
        EXPECT_EQ(7u, back.m_ConditionKind) << c.number;
        ASSERT_NE(nullptr, Committed(back)) << c.number;
        EXPECT_STREQ(c.back, Committed(back)->m_FirstConditionText) << c.number;
    }
}

TEST_F(PartConditionEditor, AnAddressConditionStoresItsAddressAndRegistersItBack)
{
    // Add returns a handle counted from 1, so the entry itself is at handle - 1.
    const uint32_t address = m_devices.Add(2, 1, 0x12, 255, "D18");
    m_devices.m_addresses[address - 1].m_AddressKind = 2; // as the device manager registers a form-2 address
    TriggerConditionSetting setting = Setting(1, m_conditions.Store("D18", 1));
    setting.m_Note = "note";
    m_record.DisplayConditionFromEditor(setting);
    const ConditionBlock& block = m_record.m_DisplayCondition;
    // The editor's type 1 is stored as 4; the two numberings differ and must not be mixed.
    EXPECT_EQ(4, block.m_Type);
    EXPECT_EQ(1, block.m_Flags) << "a condition text follows";
    EXPECT_STREQ("note", m_record.m_DisplayConditionText);
    EXPECT_EQ(2, block.m_Address.m_DeviceNumber);
    EXPECT_EQ(1, block.m_Address.m_StationNumber);
    EXPECT_EQ(255, block.m_Address.m_BitNumber);
    EXPECT_EQ(0x120000u, block.m_Address.m_AddressNumber) << "form 2 keeps the number in the upper word";
    // The record also keeps the component's handle, through which the used tags are collected
    // later.
    EXPECT_EQ(static_cast<int32_t>(setting.m_ConditionNumbers[0]), m_record.m_DisplayConditionId);

    TriggerConditionSetting back = Setting(0, 0);
    m_record.DisplayConditionToEditor(back);
    EXPECT_EQ(1u, back.m_ConditionKind);
    EXPECT_STREQ("note", back.m_Note);
    ASSERT_NE(nullptr, Committed(back));
    ASSERT_EQ(1, Committed(back)->m_FirstTexts.GetSize());
    // The stored 0x120000 has to be turned back into 0x12 before it is registered. Getting the
    // first handle again shows that the existing entry was found and no second one was added.
    EXPECT_EQ(static_cast<int32_t>(address), Committed(back)->m_FirstTexts[0].m_Values[1]);
}

TEST_F(PartConditionEditor, AnAddressConditionWithoutAnAddressIsStoredAsTheEmptyWordAddress)
{
    m_record.DisplayConditionFromEditor(Setting(5, 0));
    const UsedTagEntry& stored = m_record.m_DisplayCondition.m_Address;
    EXPECT_EQ(1, m_record.m_DisplayCondition.m_Type);
    EXPECT_EQ(0, stored.m_DeviceNumber);
    // Bit 255 means the whole word, so the empty address isn't mistaken for bit 0 of word 0.
    EXPECT_EQ(255, stored.m_BitNumber);
    EXPECT_EQ(0u, stored.m_AddressNumber);
}

TEST_F(PartConditionEditor, NoConditionClearsTheAddressWords)
{
    // Every field starts out nonzero, so the zeros below can only come from the conversion.
    m_record.m_DisplayCondition.m_Address = {3, 4, 5, 6, 7};
    m_record.DisplayConditionFromEditor(Setting(0, 0));
    EXPECT_EQ(3, m_record.m_DisplayCondition.m_Type);
    EXPECT_EQ(0, CodeWord(m_record.m_DisplayCondition));
    EXPECT_EQ(0u, SecondWord(m_record.m_DisplayCondition));
    EXPECT_EQ(12u, m_record.GetDisplayConditionSize());
}

TEST_F(PartConditionEditor, AnExpressionStoresItsCodePaddedToWholeWordsAndComesBackCommitted)
{
    m_devices.Add(1, 0, 1, 255, "D1");
    const struct
    {
        const char* expression;
        int32_t codeLength;
        uint16_t expressionLength;
    } cases[] = {{"D1 55", 8, 8}, {"D1", 4, 4}, {"D1 5", 4, 8}};
    // The expression length counts the closing null and is rounded up to four: "D1 55" takes 5 + 1
    // = 6, so 8, and "D1 5" takes 4 + 1 = 5, so 8 as well. The code is padded on its own, so "D1
    // 5" has a code of 4 bytes beside a text of 8.
    for (const auto& c : cases)
    {
        m_record.DisplayConditionFromEditor(Setting(3, m_conditions.Store(c.expression, 1), 2));
        const ConditionBlock& block = m_record.m_DisplayCondition;
        EXPECT_EQ(2, block.m_Type) << c.expression;
        // The data type 2 is stored as 10, that is 8 + 2, and the way back has to take the 8 off
        // again to give the editor 2.
        EXPECT_EQ(10, block.m_SubKindBits) << c.expression;
        EXPECT_EQ(c.codeLength, CodeWord(block)) << c.expression;
        EXPECT_EQ(c.codeLength, m_record.m_DisplayConditionCode.GetSize()) << c.expression;
        EXPECT_EQ(c.expressionLength, m_record.m_DisplayExpressionLength) << c.expression;
        EXPECT_STREQ(c.expression, m_record.m_DisplayConditionExpression) << c.expression;

        TriggerConditionSetting back = Setting(0, 0);
        m_record.DisplayConditionToEditor(back);
        EXPECT_EQ(3u, back.m_ConditionKind) << c.expression;
        EXPECT_EQ(2, back.m_ModeWord) << c.expression;
        ASSERT_NE(nullptr, Committed(back)) << c.expression;
        EXPECT_STREQ(c.expression, Committed(back)->m_FirstConditionText) << c.expression;
    }
}

TEST_F(PartConditionEditor, AnExpressionThatNoLongerChecksIsRebuiltFromItsCode)
{
    m_devices.Add(1, 0, 1, 255, "D1");
    m_record.DisplayConditionFromEditor(Setting(6, m_conditions.Store("D1 5", 1), 0));
    m_record.m_DisplayConditionExpression = "OLD 5"; // the name the expression was saved with is gone

    TriggerConditionSetting back = Setting(0, 0);
    // The saved text is checked first. No tag is called OLD, so the component is asked once to
    // rebuild the text from the code, which gives the tag's present name D1.
    m_record.DisplayConditionToEditor(back);
    EXPECT_EQ(6u, back.m_ConditionKind);
    ASSERT_NE(nullptr, Committed(back));
    EXPECT_STREQ("D1 5", Committed(back)->m_FirstConditionText);
    EXPECT_EQ(1, m_conditions.m_window.Count(WM_TRIG_REBUILD_CONDITION));

    const size_t held = m_conditions.m_conditions.size();
    m_record.m_DisplayConditionCode.RemoveAll();
    // Now neither the text nor the code can be used, so there is no way left to get a condition.
    m_record.m_DisplayConditionCode.Add('X');
    TriggerConditionSetting lost = Setting(0, 0);
    m_record.DisplayConditionToEditor(lost);
    EXPECT_EQ(6u, lost.m_ConditionKind) << "the stored type stays";
    EXPECT_EQ(held, m_conditions.m_conditions.size()) << "nothing is committed";
}

TEST_F(PartConditionEditor, AConditionTheComponentsRefuseReachesTheEditorAsNone)
{
    // an address the device manager holds without a text, and a number the check refuses
    m_record.m_DisplayCondition = {{1, 0, 255, 0, 77}, 4, 0, 0};
    m_record.m_OperationCondition = {{1, 0, 255, 0, 77}, 0, 0, 0};
    TriggerConditionSetting setting;
    m_record.DisplayConditionToEditor(setting);
    m_record.OperationConditionToEditor(setting);
    EXPECT_EQ(0u, setting.m_ConditionKind);
    // No condition is 0 on the display side but 65 on the operation side, so a test for zero
    // doesn't fit both.
    EXPECT_EQ(65u, setting.m_SecondConditionKind);
    EXPECT_EQ(66, setting.m_SecondMarker) << "the operation's kind marker";
    EXPECT_TRUE(m_conditions.m_conditions.empty());
}

TEST_F(PartConditionEditor, TheOperationConditionUsesItsOwnFieldsAndMessages)
{
    m_devices.Add(1, 0, 9, 3, "D9");
    TriggerConditionSetting setting;
    auto fields = ConditionSettingFields::Operation(setting);
    fields.type = 2;
    // The 2 stores the text as a second condition; the display tests pass 1.
    fields.handle = m_conditions.Store("D9", 2);
    m_record.OperationConditionFromEditor(setting);
    // A bit address goes from the editor's type 2 to the stored type 5 and keeps its bit 3, where
    // a word address goes from 1 to 4.
    EXPECT_EQ(5, m_record.m_OperationCondition.m_Type);
    EXPECT_EQ(3, m_record.m_OperationCondition.m_Address.m_BitNumber);
    EXPECT_EQ(255, m_record.m_DisplayCondition.m_Type) << "the display condition is untouched";
    EXPECT_EQ(1, m_conditions.m_window.Count(WM_TRIG_GET_CONDITION_2));

    TriggerConditionSetting back;
    m_record.OperationConditionToEditor(back);
    EXPECT_EQ(2u, back.m_SecondConditionKind);
    EXPECT_EQ(0u, back.m_ConditionKind);
    EXPECT_EQ(1, m_conditions.m_window.Count(WM_TRIG_STORE_CONDITION_2));
}

// The trigger page keeps the second condition's data type in its own word and the part's option in
// another: an expression of the second condition stores its data type and brings it back there, and
// neither condition's read touches the option.
TEST_F(PartConditionEditor, TheSecondExpressionsDataTypeComesBackAndTheOptionIsLeftAlone)
{
    m_devices.Add(1, 0, 1, 255, "D1");
    TriggerConditionSetting setting;
    // The words are set directly here rather than through ConditionSettingFields, so the test also
    // pins which words of the setting the operation condition reads.
    setting.m_SecondConditionKind = 6;
    setting.m_SecondModeWord = 3;
    setting.m_SecondMarker = 66;
    setting.m_ConditionNumbers[1] = m_conditions.Store("D1 5", 2);
    m_record.OperationConditionFromEditor(setting);
    EXPECT_EQ(6, m_record.m_OperationCondition.m_Type);
    EXPECT_EQ(11, m_record.m_OperationCondition.m_SubKindBits) << "signed 32 bits";

    TriggerConditionSetting back;
    // The option gets a value of its own before both reads, so a read that wrote its data type or
    // marker here would show.
    back.m_KindMarker = 2;
    m_record.DisplayConditionToEditor(back);
    m_record.OperationConditionToEditor(back);
    EXPECT_EQ(6u, back.m_SecondConditionKind);
    EXPECT_EQ(3, back.m_SecondModeWord);
    EXPECT_EQ(66, back.m_SecondMarker);
    EXPECT_EQ(2u, back.m_KindMarker) << "the page's option";
}

TEST_F(PartConditionEditor, RenamedTagsTakeTheTagTablesSpellingAndAreAnnounced)
{
    const uint32_t address = m_devices.Add(1, 0, 1, 255, "Level1");
    FigureTextRecord condition;
    TextValuesEntry item;
    item.m_Values[0] = TRIGGER_ENTRY_ADDRESS;
    // The text differs from the table's name only in case, so the tag is found without regard to
    // case and then takes the table's spelling.
    item.m_Text = "LEVEL1";
    condition.m_FirstTexts.Add(item);
    CPartFileRecord::RefreshConditionTagNames(condition, CPartFileRecord::DisplayTrigger());
    EXPECT_STREQ("Level1", condition.m_FirstTexts[0].m_Text);
    EXPECT_EQ(static_cast<int32_t>(address), condition.m_FirstTexts[0].m_Values[1]);
    EXPECT_EQ(1, m_conditions.m_window.Count(WM_TRIG_PREPARE_CONDITION));

    CPartFileRecord::RefreshConditionTagNames(condition, CPartFileRecord::DisplayTrigger());
    // The count runs on from the first call, so 1 means that the second call sent nothing.
    EXPECT_EQ(1, m_conditions.m_window.Count(WM_TRIG_PREPARE_CONDITION))
        << "an unchanged name is not announced";
}

TEST_F(PartConditionEditor, AnExpressionOfTwoWordAddressesCountsBothWordsInTheUsedTags)
{
    m_devices.Add(1, 0, 40, 255, "D40");
    const struct
    {
        int subKind;
        uint32_t entries;
    } cases[] = {{0, 1}, {2, 2}, {4, 1}, {6, 2}};
    // One address gives one entry for the data types 0 and 4 and two for 2 and 6, where the value
    // also covers the word after D40. The set is new in each row, so entries don't add up.
    for (const auto& c : cases)
    {
        m_record.DisplayConditionFromEditor(Setting(3, m_conditions.Store("D40", 1), c.subKind));
        CUsedTagSet used;
        m_record.CollectDisplayConditionTags(used);
        EXPECT_EQ(c.entries, used.GetCount()) << c.subKind;
    }
    // Only the handle changes; the block, code and text of the last row stay in the record.
    // Nothing is collected all the same, so the tags come from the condition the component holds
    // under that handle.
    m_record.m_DisplayConditionId = 999;
    CUsedTagSet none;
    m_record.CollectDisplayConditionTags(none);
    EXPECT_EQ(0u, none.GetCount()) << "an unknown condition adds nothing";
}
} // namespace PartConditionEditorTests
