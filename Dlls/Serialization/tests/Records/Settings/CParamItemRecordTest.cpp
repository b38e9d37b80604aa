// The parameter items of the network block and their 32-byte block: the value and text items
// against their layout, the conversions to the project's typed values and back, and the block's
// fill rule.
#include <gtest/gtest.h>

#include "ArchiveImage.h"
#include "CArchive.h"
#include "ExpectedBytes.h"
#include "Records/Settings/CParamItemBlock.h"
#include "Records/Settings/CParamItemType6Record.h"
#include "Records/Settings/CParamRangedItemRecord.h"
#include "Records/Settings/CParamValueItemRecord.h"

namespace
{
TypedSetting* Entry(int32_t kind, int32_t value)
{
    TypedSetting* entry = TypedSetting::Create(kind);
    if (auto* plain = dynamic_cast<TypedSetting0*>(entry))
        plain->m_Value = static_cast<uint32_t>(value);
    if (auto* plain = dynamic_cast<TypedSetting5*>(entry))
        plain->m_Value = static_cast<uint32_t>(value);
    if (auto* ranged = dynamic_cast<TypedSetting1*>(entry))
        ranged->m_Value = value;
    if (auto* ranged = dynamic_cast<TypedSetting2*>(entry))
        ranged->m_Value = value;
    if (auto* ranged = dynamic_cast<TypedSetting3*>(entry))
        ranged->m_Value = value;
    if (auto* ranged = dynamic_cast<TypedSetting4*>(entry))
        ranged->m_Value = value;
    return entry;
}

TypedSetting* TextEntry(const char* text, uint32_t width)
{
    auto* entry = new TypedSetting6;
    entry->m_Value = text;
    entry->m_MaxLength = width;
    return entry;
}

int32_t ValueOf(const TypedSetting& entry)
{
    if (const auto* plain = dynamic_cast<const TypedSetting0*>(&entry))
        return static_cast<int32_t>(plain->m_Value);
    if (const auto* plain = dynamic_cast<const TypedSetting5*>(&entry))
        return static_cast<int32_t>(plain->m_Value);
    if (const auto* ranged = dynamic_cast<const TypedSetting1*>(&entry))
        return ranged->m_Value;
    if (const auto* ranged = dynamic_cast<const TypedSetting2*>(&entry))
        return ranged->m_Value;
    if (const auto* ranged = dynamic_cast<const TypedSetting3*>(&entry))
        return ranged->m_Value;
    if (const auto* ranged = dynamic_cast<const TypedSetting4*>(&entry))
        return ranged->m_Value;
    return -999;
}

std::string StoredBlock(CParamItemBlock& block)
{
    return ArchiveImage::Store([&](CArchive& ar) { EXPECT_EQ(block.Serialize(ar), 1); });
}
} // namespace

TEST(CParamItemRecordTest, EveryValueTypeStoresFourBytesAndConvertsItsEntry)
{
    for (int32_t type = 0; type <= 5; ++type)
    {
        auto item = CParamItemRecord::Create(type);
        ASSERT_NE(item, nullptr) << "type " << type;
        EXPECT_EQ(item->ItemType, type == 5 ? -1 : type)
            << "the value parameter record's type code stays unset";
        EXPECT_EQ(item->GetSize(), 4) << "type " << type;

        std::unique_ptr<TypedSetting> entry(Entry(type, -123456 + type));
        item->FromEditorObject(*entry);
        const std::string bytes =
            ArchiveImage::Store([&](CArchive& ar) { EXPECT_EQ(item->Serialize(ar), 1); });
        EXPECT_EQ(bytes, ExpectedBytes().I32(-123456 + type).Bytes()) << "type " << type;

        auto loaded = CParamItemRecord::Create(type);
        ArchiveImage::Load(bytes, [&](CArchive& ar) { EXPECT_EQ(loaded->Serialize(ar), 1); });
        std::unique_ptr<TypedSetting> back(Entry(type, 0));
        loaded->ToEditorObject(*back);
        EXPECT_EQ(ValueOf(*back), -123456 + type) << "type " << type;

        std::unique_ptr<TypedSetting> otherKind(TextEntry("keep", 8)); // another kind keeps its own
        loaded->ToEditorObject(*otherKind);
        EXPECT_STREQ(static_cast<TypedSetting6&>(*otherKind).m_Value, "keep");
    }
    EXPECT_EQ(CParamItemRecord::Create(7), nullptr);
    EXPECT_EQ(CParamItemRecord::Create(-1), nullptr);
}

TEST(CParamItemRecordTest, CopiesTakeWhatEachTypeCarries)
{
    CParamItemType1Record one;
    one.ItemName = "one";
    one.ItemValue = 5;
    one.FurtherValues[0] = 6;
    one.FurtherValues[1] = 7;
    CParamItemType1Record copyOfOne;
    copyOfOne.AssignFrom(one);
    EXPECT_EQ(copyOfOne.ItemValue, 5);
    EXPECT_EQ(copyOfOne.FurtherValues[1], 7);
    EXPECT_STREQ(copyOfOne.ItemName, "");

    CParamItemType2Record two;
    two.AssignFrom(one); // the type-2 copy also takes type and name
    EXPECT_EQ(two.ItemType, 1);
    EXPECT_STREQ(two.ItemName, "one");
    EXPECT_EQ(two.FurtherValues[0], 6);

    CParamItemType6Record text;
    text.Text = "abc";
    text.FieldWidth = 12;
    text.ItemName = "t";
    CParamItemType6Record copyOfText;
    copyOfText.AssignFrom(text);
    EXPECT_STREQ(copyOfText.Text, "abc");
    EXPECT_EQ(copyOfText.FieldWidth, 12);
    EXPECT_STREQ(copyOfText.ItemName, "");
}

TEST(CParamItemRecordTest, TextItemFillsItsFieldAndCutsATextThatIsLonger)
{
    const struct
    {
        const char* text;
        int32_t width;
        std::string image;
        const char* readBack;
    } cases[] = {
        {"abcd", 30, ExpectedBytes().Raw("abcd").Raw(std::string(28, '\0')).Bytes(), "abcd"},
        {"abcdef", 6, ExpectedBytes().Raw("abcdef").U16(0).Bytes(), "abcdef"},
        {"x", 16, ExpectedBytes().Raw("x").Raw(std::string(15, '\0')).Bytes(), "x"},
        {"far too long for it", 8, ExpectedBytes().Raw("far too ").Bytes(), "far too "},
        {"", 0, "", ""},
    };
    for (const auto& c : cases)
    {
        CParamItemType6Record item;
        item.Text = c.text;
        item.FieldWidth = c.width;
        const std::string bytes =
            ArchiveImage::Store([&](CArchive& ar) { EXPECT_EQ(item.Serialize(ar), 1); });
        EXPECT_EQ(bytes, c.image) << c.text;
        EXPECT_EQ(item.GetSize(), static_cast<int>(c.image.size())) << c.text;

        CParamItemType6Record loaded;
        loaded.FieldWidth = c.width;
        ArchiveImage::Load(bytes + "NEXT",
                           [&](CArchive& ar)
                           {
                               EXPECT_EQ(loaded.Serialize(ar), 1);
                               char next[4];
                               ar.ReadExact(next, 4); // the item took exactly its bytes
                               EXPECT_EQ(std::string(next, 4), "NEXT") << c.text;
                           });
        EXPECT_STREQ(loaded.Text, c.readBack);
        EXPECT_EQ(loaded.ByteCount, static_cast<int>(c.image.size())) << c.text;
    }
}

TEST(CParamItemBlockTest, ItemsFillThirtyTwoBytesInListOrderAndThePaddingFollows)
{
    RecordPointerList three;
    for (int32_t value : {1, 2, 3})
        three.m_Settings.Add(TakeOwnership(Entry(0, value)));
    CParamItemBlock block;
    block.Build(three);
    block.TakeFrom(three);
    EXPECT_EQ(StoredBlock(block), ExpectedBytes().I32(1).I32(2).I32(3).Raw(std::string(20, '\0')).Bytes());

    RecordPointerList nine;
    for (int32_t value = 1; value <= 9; ++value)
        nine.m_Settings.Add(TakeOwnership(Entry(value % 2 == 0 ? 1 : 5, value)));
    block.Build(nine);
    block.TakeFrom(nine);
    ExpectedBytes eight;
    for (int32_t value = 1; value <= 8; ++value)
        eight.I32(value);
    const std::string image = StoredBlock(block);
    EXPECT_EQ(image, eight.Bytes());

    RecordPointerList loaded;
    for (int32_t value = 1; value <= 9; ++value)
        loaded.m_Settings.Add(TakeOwnership(Entry(value % 2 == 0 ? 1 : 5, -1)));
    block.Build(loaded);
    ArchiveImage::Load(image, [&](CArchive& ar) { EXPECT_EQ(block.Serialize(ar), 1); });
    block.ApplyTo(loaded);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(ValueOf(*static_cast<TypedSetting*>(loaded.m_Settings.GetAt(i))), i + 1) << "item " << i;
    EXPECT_EQ(ValueOf(*static_cast<TypedSetting*>(loaded.m_Settings.GetAt(8))), -1); // the ninth is not read
}

TEST(CParamItemBlockTest, ATextNeverPushesTheBlockPastItsThirtyTwoBytes)
{
    RecordPointerList list;
    list.m_Settings.Add(TakeOwnership(Entry(0, 7)));
    list.m_Settings.Add(TakeOwnership(TextEntry("host-name", 30))); // 32 bytes of its own, but only 28 are left
    list.m_Settings.Add(TakeOwnership(Entry(0, 8)));
    CParamItemBlock block;
    block.Build(list);
    block.TakeFrom(list);
    const std::string image = StoredBlock(block);
    EXPECT_EQ(image, ExpectedBytes().I32(7).Raw("host-name").Raw(std::string(19, '\0')).Bytes());

    RecordPointerList loaded;
    loaded.m_Settings.Add(TakeOwnership(Entry(0, 0)));
    loaded.m_Settings.Add(TakeOwnership(TextEntry("", 30)));
    block.Build(loaded);
    block.TakeFrom(loaded);
    ArchiveImage::Load(image, [&](CArchive& ar) { EXPECT_EQ(block.Serialize(ar), 1); });
    block.ApplyTo(loaded);
    EXPECT_EQ(ValueOf(*static_cast<TypedSetting*>(loaded.m_Settings.GetAt(0))), 7);
    EXPECT_STREQ(static_cast<TypedSetting6*>(loaded.m_Settings.GetAt(1))->m_Value, "host-name");
}

TEST(CParamItemBlockTest, ABlockCutShortAnswersZero)
{
    RecordPointerList list;
    list.m_Settings.Add(TakeOwnership(Entry(0, 1)));
    list.m_Settings.Add(TakeOwnership(Entry(0, 2)));
    CParamItemBlock block;
    block.Build(list);
    for (size_t length : {0u, 2u, 6u, 20u, 31u})
        ArchiveImage::Load(std::string(length, '\1'),
                           [&](CArchive& ar) { EXPECT_EQ(block.Serialize(ar), 0) << length << " bytes"; });
}
