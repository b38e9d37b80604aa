// The key command and script button records the serializer makes: their kinds, the key command's
// starting values and a copy that takes every key field and text.
#include <gtest/gtest.h>

#include "Records/ScreenObjects/KeyCommandRecord.h"
#include "Records/ScreenObjects/ScriptButtonRecord.h"

// Checks that a fresh key command and script button record carry their type code and kind name,
// and that a filled key command survives copying. The second test takes one copy through the copy
// constructor and another through assignment, then holds both to the same expectations, so a field
// added to only one of the two paths fails. Its single numbers all differ from each other, and so
// do its texts, which makes two swapped fields show as well.
TEST(KeyCommandRecords, BothRecordsNameTheirKindAndTypeCode)
{
    KeyCommandRecord key;
    ScriptButtonRecord script;
    EXPECT_EQ(537, key.m_TypeCode);
    EXPECT_STREQ("KeyCommand", key.m_KindName);
    EXPECT_EQ(538, script.m_TypeCode);
    EXPECT_STREQ("ScriptButton", script.m_KindName);
    EXPECT_EQ(-1, key.m_KeyCode);
    EXPECT_EQ(1, key.m_NumberG);
    EXPECT_EQ(1, key.m_KeyTarget);
    EXPECT_TRUE(key.m_KeyTextA.IsEmpty());
}

TEST(KeyCommandRecords, ACopyTakesEveryKeyFieldAndText)
{
    KeyCommandRecord source;
    source.m_ObjectName = "Tab";
    // 0xFFC3 is 65475, while a fresh record holds -1. The field has to keep both apart, which no
    // 16-bit type can do.
    source.m_KeyCode = 0xFFC3;
    source.m_KeyArgument = 5;
    source.m_NumbersCToF = {1, 2, 3, 4};
    source.m_KeySubKind = 3;
    source.m_KeyStation = 9;
    source.m_KeyTextA = "a";
    source.m_SecondText = "b";
    source.m_KeyTextB = "c";
    source.m_KeyLinkMode = 1;
    source.m_KeyLinkNumber = 7;
    source.m_KeyLinkStation = 8;
    source.m_KeyLinkText = "d";
    source.m_FifthText = "e";
    const KeyCommandRecord copy(source);
    KeyCommandRecord assigned;
    assigned = source;
    // The cast gives both pointers the same const type, without which the braced list would have
    // no single element type to loop over.
    for (const KeyCommandRecord* record : {&copy, static_cast<const KeyCommandRecord*>(&assigned)})
    {
        EXPECT_STREQ("Tab", record->m_ObjectName);
        EXPECT_EQ(0xFFC3, record->m_KeyCode);
        EXPECT_EQ(5, record->m_KeyArgument);
        EXPECT_EQ(source.m_NumbersCToF, record->m_NumbersCToF);
        EXPECT_EQ(3, record->m_KeySubKind);
        EXPECT_EQ(9, record->m_KeyStation);
        EXPECT_STREQ("a", record->m_KeyTextA);
        EXPECT_STREQ("b", record->m_SecondText);
        EXPECT_STREQ("c", record->m_KeyTextB);
        EXPECT_EQ(1, record->m_KeyLinkMode);
        EXPECT_EQ(7, record->m_KeyLinkNumber);
        EXPECT_EQ(8, record->m_KeyLinkStation);
        EXPECT_STREQ("d", record->m_KeyLinkText);
        EXPECT_STREQ("e", record->m_FifthText);
    }
}
