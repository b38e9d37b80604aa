// The validity rules of the typed values, and the option and trigger tables' copies.
#include "Records/Project/TypedSetting.h"

#include <gtest/gtest.h>
#include <mbctype.h>

#include "Records/Project/ProjectFlagsSetting.h"
#include "Records/Project/TriggerConditionSetting.h"

TEST(TypedSetting, TextKindRefusesSeparatorsBeforeLength)
{
    struct Case
    {
        const char* value;
        // The limit is inclusive: "abc" passes with 3 and "abcd" does not, and the empty text
        // passes even with 0.
        uint32_t maxLength;
        // 1 is valid, 0 is too long, and -104 means a comma, blank or backslash. The separator is
        // looked for first: "a,bcdef" with a limit of 3 breaks both rules and answers -104.
        int32_t expected;
    } cases[] = {
        {"", 0, 1},       {"abc", 3, 1},     {"abcd", 3, 0},       {"a,b", 9, -104},
        {"a b", 9, -104}, {"a\\b", 9, -104}, {"a,bcdef", 3, -104}, {"abc\\", 3, -104},
    };
    for (const Case& c : cases)
    {
        TypedSetting6 setting;
        setting.m_Value = c.value;
        setting.m_MaxLength = c.maxLength;
        EXPECT_EQ(setting.Validate(), c.expected) << '"' << c.value << "\" max " << c.maxLength;
    }
}

// In code page 932 a double-byte character may end in the byte of a backslash; that is no separator.
TEST(TypedSetting, TextKindReadsDoubleByteCharactersWhole)
{
    // The multibyte code page belongs to the whole process, so the old one is kept and put back at
    // the end; otherwise later tests would read their texts in 932.
    int previous = _getmbcp();
    _setmbcp(932);
    TypedSetting6 setting;
    setting.m_Value = "\x83\x5C"; // one katakana character whose trail byte is 0x5C
    // The character takes two bytes, so this limit admits it and only a misread backslash could
    // make the text invalid.
    setting.m_MaxLength = 2;
    EXPECT_EQ(setting.Validate(), 1);
    _setmbcp(previous);
}

namespace
{
// The kinds need no common base here: any type with these three members and a Validate can be
// tried.
template <class Ranged> int32_t ValidateRange(int32_t value, int32_t minimum, int32_t maximum)
{
    Ranged setting;
    setting.m_Value = value;
    setting.m_Minimum = minimum;
    setting.m_Maximum = maximum;
    return setting.Validate();
}
} // namespace

TEST(TypedSetting, RangedKindsCompareSigned)
{
    struct Case
    {
        // Both ends belong to the range, as 5 in 5..5 shows. The case -3 in -5..5 tells signed
        // from unsigned: unsigned, -3 would be 4294967293, far above 5, and would be refused.
        int32_t value, minimum, maximum, expected;
    } cases[] = {
        {0, 0, 0, 1}, {5, 5, 5, 1}, {-3, -5, 5, 1}, {-6, -5, 5, 0}, {6, -5, 5, 0}, {-1, 0, 10, 0},
    };
    for (const Case& c : cases)
    {
        int32_t answers[] = {ValidateRange<TypedSetting1>(c.value, c.minimum, c.maximum),
                             ValidateRange<TypedSetting2>(c.value, c.minimum, c.maximum),
                             ValidateRange<TypedSetting3>(c.value, c.minimum, c.maximum),
                             ValidateRange<TypedSetting4>(c.value, c.minimum, c.maximum)};
        for (int kind = 1; kind <= 4; ++kind)
            EXPECT_EQ(answers[kind - 1], c.expected)
                << "kind " << kind << ": " << c.value << " in " << c.minimum << ".." << c.maximum;
    }
    // Kinds 0 and 5 are valid as they are made, with no range to set.
    EXPECT_EQ(TypedSetting0().Validate(), 1);
    EXPECT_EQ(TypedSetting5().Validate(), 1);
}

TEST(OrderedIndexSetting, DifferencesInOrderOrWordsShow)
{
    OrderedIndexSetting base;
    ASSERT_EQ(base.m_Order.GetSize(), 11);
    // The default order is not simply ascending: 7 to 10 come before 6 and 5.
    const DWORD expectedOrder[] = {0, 1, 2, 3, 4, 7, 8, 9, 10, 6, 5};
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(base.m_Order[i], expectedOrder[i]) << i;
    EXPECT_FALSE(base.IsDifferent(OrderedIndexSetting()));

    OrderedIndexSetting swapped;
    // The default ends in 6, 5 and this one in 5, 6. Length and contents agree, so only a
    // comparison place by place finds the difference.
    swapped.m_Order[9] = 5;
    swapped.m_Order[10] = 6;
    EXPECT_TRUE(base.IsDifferent(swapped));
    OrderedIndexSetting longer;
    // The first eleven entries still agree; the extra one alone must count as a difference.
    longer.m_Order.Add(11);
    EXPECT_TRUE(base.IsDifferent(longer));
    OrderedIndexSetting lastWord;
    lastWord.m_ToolBoxPage = 1;
    EXPECT_TRUE(base.IsDifferent(lastWord));
    OrderedIndexSetting signedWord;
    signedWord.m_field3 = 0;
    EXPECT_TRUE(base.IsDifferent(signedWord));

    // Copied from the changed setting, since a copy that merely rebuilt the default order would go
    // unnoticed with base.
    OrderedIndexSetting copy(swapped);
    EXPECT_FALSE(copy.IsDifferent(swapped));
}

TEST(SixteenEntryTable, HoldsSixteenProjectTriggersAndCopiesWhatTheSourceHolds)
{
    SixteenEntryTable table;
    ASSERT_EQ(table.m_Entries.GetSize(), 16);
    for (int i = 0; i < 16; ++i)
    {
        EXPECT_EQ(table.m_Entries[i].m_Condition.m_ConditionKind, 4u) << i;
        EXPECT_EQ(table.m_Entries[i].m_Condition.m_SecondConditionKind, 65u) << i;
    }

    table.m_Entries[15].m_Condition.m_TriggerText = "last";
    table.m_Entries[15].m_EntryNumber = 3;
    SixteenEntryTable copy(table);
    ASSERT_EQ(copy.m_Entries.GetSize(), 16);
    EXPECT_EQ(copy.m_Entries[15].m_Condition.m_TriggerText, "last");
    EXPECT_EQ(copy.m_Entries[15].m_EntryNumber, 3u);

    SixteenEntryTable shorter;
    // The copy held sixteen entries and must shrink to three, taking the source's count instead of
    // assuming sixteen.
    shorter.m_Entries.SetSize(3);
    copy.CopyFrom(shorter);
    EXPECT_EQ(copy.m_Entries.GetSize(), 3) << "no entry is read past the source's";
}
