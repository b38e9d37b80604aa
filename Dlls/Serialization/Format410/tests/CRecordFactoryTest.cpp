// The format's record table: the classes of the type codes, the stored codes of both areas, and a
// derived format's patch of a row that leaves the format's own table as it was.
#include "Format410/Records/CRecordFactory.h"

#include <gtest/gtest.h>
#include <memory>

#include "Records/Figures/CEmptyFigureFileRecord.h"
#include "Records/Figures/CFigureGroupFileRecord.h"
#include "Records/PartBases/PartRecordBlocks.h"
#include "Records/ScreenObjects/FigureRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"

namespace
{
using ser410::CRecordFactory;
using ser410::RecordClass;

TEST(CRecordFactoryTest, ClassifiesTheTypeCodesAsTheDocumentsStoreThem)
{
    const struct
    {
        int32_t typeCode;
        RecordClass expected;
    } cases[] = {
        {0, RecordClass::Figure},   {14, RecordClass::Figure}, {15, RecordClass::GroupMarker},
        {16, RecordClass::None},    {501, RecordClass::Part},  {524, RecordClass::Part},
        {525, RecordClass::None},   {526, RecordClass::Part},  {527, RecordClass::None},
        {530, RecordClass::Part},   {531, RecordClass::Part},  {532, RecordClass::None},
        {534, RecordClass::Part},   {536, RecordClass::Part},  {537, RecordClass::Part},
        {538, RecordClass::Part},   {539, RecordClass::None},  {543, RecordClass::None},
        {-1, RecordClass::None},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.expected, CRecordFactory::ClassifyTypeCode(c.typeCode)) << c.typeCode;
}

TEST(CRecordFactoryTest, MakesThePlaceholderAndTellsItTheScreenKind)
{
    std::unique_ptr<CFileRecord> record(CRecordFactory::Format410().CreateRecord(TYPE_POPUP_MARKER, 2));
    ASSERT_NE(nullptr, dynamic_cast<CEmptyFigureFileRecord*>(record.get()));
    EXPECT_EQ(2, record->GetScreenKind());
    std::unique_ptr<ScreenObjectRecord> editor(CRecordFactory::Format410().CreateEditorRecord(TYPE_POPUP_MARKER));
    auto* figure = dynamic_cast<FigureRecord*>(editor.get());
    ASSERT_NE(nullptr, figure);
    EXPECT_EQ(TYPE_POPUP_MARKER, figure->m_TypeCode);
}

TEST(CRecordFactoryTest, ACodeWithoutARowMakesNothing)
{
    EXPECT_EQ(nullptr, CRecordFactory::Format410().CreateRecord(TYPE_KEYPAD_DESIGN, 0));
    EXPECT_EQ(nullptr, CRecordFactory::Format410().CreateRecord(TYPE_VIDEO_DISPLAY, 0));
    EXPECT_EQ(nullptr, CRecordFactory::Format410().CreateEditorRecord(TYPE_VIDEO_DISPLAY));
}

TEST(CRecordFactoryTest, DecodesTheFigureAreaTags)
{
    EXPECT_EQ(TYPE_PICTURE, CRecordFactory::FigureTypeCode(1, 0, 0));
    EXPECT_EQ(TYPE_LINE, CRecordFactory::FigureTypeCode(2, 2, 0));
    EXPECT_EQ(TYPE_RECTANGLE, CRecordFactory::FigureTypeCode(2, 4, 0));
    EXPECT_EQ(TYPE_ARC, CRecordFactory::FigureTypeCode(2, 6, 5));
    EXPECT_EQ(TYPE_PIE, CRecordFactory::FigureTypeCode(2, 6, 3));
    EXPECT_EQ(TYPE_ELLIPSE, CRecordFactory::FigureTypeCode(2, 6, 4));
    EXPECT_EQ(TYPE_PAINT_FILL, CRecordFactory::FigureTypeCode(2, 7, 0));
    EXPECT_EQ(TYPE_HEXAGON, CRecordFactory::FigureTypeCode(2, 5, 6));
    EXPECT_EQ(TYPE_OCTAGON, CRecordFactory::FigureTypeCode(2, 3, 8));
    EXPECT_EQ(TYPE_TEXT, CRecordFactory::FigureTypeCode(3, 0, 0));
    EXPECT_EQ(TYPE_GROUP_MARKER, CRecordFactory::FigureTypeCode(4, 0, 0));
    // No class: an unknown shape, an ellipse-family byte 20 outside 1 to 6, a point list's 7.
    EXPECT_EQ(-1, CRecordFactory::FigureTypeCode(2, 9, 0));
    EXPECT_EQ(-1, CRecordFactory::FigureTypeCode(2, 6, 7));
    EXPECT_EQ(-1, CRecordFactory::FigureTypeCode(2, 3, 7));
    EXPECT_TRUE(CRecordFactory::ShapeHasSubKind(6));
    EXPECT_FALSE(CRecordFactory::ShapeHasSubKind(4));

    std::unique_ptr<CFileRecord> group(CRecordFactory::Format410().CreateFigureRecord(4, 0, 0, 1));
    ASSERT_NE(nullptr, dynamic_cast<CFigureGroupFileRecord*>(group.get()));
    EXPECT_EQ(1, group->GetScreenKind());
    EXPECT_EQ(nullptr, CRecordFactory::Format410().CreateFigureRecord(2, 9, 0, 0));
}

TEST(CRecordFactoryTest, DecodesThePartIndexCodesWithTheirLookAheadBytes)
{
    const uint8_t none[3] = {0, 0, 0};
    const uint8_t bit4[3] = {0x10, 0, 0};
    const uint8_t bit2[3] = {0x04, 0, 0};
    const uint8_t key[3] = {0, 0, 1};
    EXPECT_EQ(TYPE_LAMP, CRecordFactory::PartTypeCode(2, 12, none));
    EXPECT_EQ(TYPE_ALARM_LIST_DISPLAY, CRecordFactory::PartTypeCode(2, 29, none));
    EXPECT_EQ(TYPE_SCREEN_COMMAND, CRecordFactory::PartTypeCode(2, 71, none));
    EXPECT_EQ(TYPE_BIT_COMMAND, CRecordFactory::PartTypeCode(2, 51, bit4));
    EXPECT_EQ(TYPE_WORD_COMMAND, CRecordFactory::PartTypeCode(2, 51, none));
    EXPECT_EQ(537, CRecordFactory::PartTypeCode(2, 51, key));
    EXPECT_EQ(TYPE_BIT_COMMAND, CRecordFactory::PartTypeCode(2, 52, bit2));
    EXPECT_EQ(TYPE_WORD_COMMAND, CRecordFactory::PartTypeCode(2, 56, bit2));
    EXPECT_EQ(TYPE_SCREEN_BUTTON, CRecordFactory::PartTypeCode(7, 'G', none));
    EXPECT_EQ(TYPE_KEY_BUTTON, CRecordFactory::PartTypeCode(7, '3', key));
    EXPECT_EQ(TYPE_BIT_BUTTON, CRecordFactory::PartTypeCode(7, '9', bit4));
    EXPECT_EQ(538, CRecordFactory::PartTypeCode(7, '6', none));
    EXPECT_EQ(TYPE_PRINT_BUTTON, CRecordFactory::PartTypeCode(7, 'H', none));
    // No record: a display code under the button class, an unknown code, an unknown entry class.
    EXPECT_EQ(-1, CRecordFactory::PartTypeCode(7, 12, none));
    EXPECT_EQ(-1, CRecordFactory::PartTypeCode(2, 99, none));
    EXPECT_EQ(-1, CRecordFactory::PartTypeCode(5, 12, none));
}

class PatchedPlaceholder : public CEmptyFigureFileRecord
{
};

TEST(CRecordFactoryTest, ADerivedFormatPatchesACopyOfTheTable)
{
    CRecordFactory derived = CRecordFactory::Format410();
    derived.SetRow({TYPE_POPUP_MARKER, ser410::MakeFileRecord<PatchedPlaceholder>, nullptr});
    derived.SetRow(ser410::RecordFactoryRowOf<CFigureGroupFileRecord, FigureRecord>());

    std::unique_ptr<CFileRecord> patched(derived.CreateRecord(TYPE_POPUP_MARKER, 0));
    EXPECT_NE(nullptr, dynamic_cast<PatchedPlaceholder*>(patched.get()));
    EXPECT_EQ(nullptr, derived.CreateEditorRecord(TYPE_POPUP_MARKER));
    std::unique_ptr<CFileRecord> added(derived.CreateRecord(TYPE_GROUP_MARKER, 0));
    EXPECT_NE(nullptr, dynamic_cast<CFigureGroupFileRecord*>(added.get()));

    std::unique_ptr<CFileRecord> own(CRecordFactory::Format410().CreateRecord(TYPE_POPUP_MARKER, 0));
    EXPECT_EQ(nullptr, dynamic_cast<PatchedPlaceholder*>(own.get()));
    EXPECT_EQ(nullptr, CRecordFactory::Format410().Find(TYPE_GROUP_MARKER));

    derived.RemoveRow(TYPE_POPUP_MARKER);
    EXPECT_EQ(nullptr, derived.CreateRecord(TYPE_POPUP_MARKER, 0));
}

TEST(CRecordFactoryTest, CreatesThePartRecordOfAnIndexEntryOnlyForAKnownKind)
{
    ObjectIndexEntry entry;
    entry.m_Family.m_Category = 2;
    entry.m_Class.m_Category = 99;
    const uint8_t none[3] = {0, 0, 0};
    EXPECT_EQ(nullptr, CRecordFactory::Format410().CreateRecordForKind(entry, none, 0));
}
} // namespace
