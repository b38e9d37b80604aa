// The text, label and view records: defaults, the owner window carried only while it exists, the
// label's own font, and the condition list whose copy holds exactly the source's elements.
#include <gtest/gtest.h>

#include <vector>

#include "Records/Messages/LabelTable.h"
#include "Records/ScreenObjects/ConditionTextRecord.h"
#include "Records/Screens/EntityRowRecord.h"
#include "Records/ScreenObjects/FigureTextRecord.h"
#include "Records/ScreenObjects/FontRecord.h"
#include "Records/Editor/LabelRecord.h"
#include "Records/ScreenObjects/ObjectTextRecord.h"
#include "Records/Project/ProjectTreeItemRecord.h"
#include "Records/ScreenObjects/TextFigureRecord.h"

TEST(TextRecords, Defaults)
{
    TextFigureRecord text;
    EXPECT_EQ(text.m_TypeCode, 13);
    EXPECT_EQ(text.m_TextColour, 0xFFFFFFu);
    EXPECT_EQ(text.m_BackgroundColour, 0xFF000000u);
    EXPECT_EQ(text.m_CellSize, 8);
    // The nested font record brings its own default face, unlike the plain font of
    // ObjectTextRecord below, whose face name is empty.
    EXPECT_STREQ(text.m_TextFont.m_LogFont.lfFaceName, "Arial");

    ObjectTextRecord object;
    EXPECT_EQ(object.m_Font.lfHeight, 0);
    EXPECT_EQ(object.m_Font.lfOutPrecision, 2);
    EXPECT_EQ(object.m_Font.lfQuality, 1);
    EXPECT_EQ(object.m_Font.lfPitchAndFamily, 1);
    EXPECT_EQ(object.m_Font.lfFaceName[0], 0);
    EXPECT_EQ(object.m_Value, 2u);
    EXPECT_EQ(object.m_VisibleTriggerKind, -1);

    const ConditionTextRecord condition;
    EXPECT_EQ(condition.m_MessageNumber, 0);
    EXPECT_EQ(condition.m_Language, 0);
    EXPECT_EQ(condition.m_RequestCode, 28);
    EXPECT_EQ(condition.m_ContextValue, -1);
    EXPECT_EQ(TextValuesEntry().m_Values[2], -1);
    EXPECT_EQ(IndexedTextEntry().m_Index, -1);
    ProjectTreeItemRecord item(4, 0x1234, 2);
    EXPECT_EQ(item.m_ItemKind, 4u);
    EXPECT_EQ(item.m_ScreenKey, 0x1234u);
    EXPECT_EQ(item.m_ScreenNumber, 2);
    EXPECT_EQ(ProjectTreeItemRecord(item).m_ScreenKey, 0x1234u);
}

TEST(FigureTextRecord, CopyCarriesTheWindowOnlyWhileItExists)
{
    // The copy depends on whether the window exists, so the test needs a real one. A message-only
    // window under HWND_MESSAGE is real without ever appearing on the screen.
    HWND window =
        CreateWindowExA(0, "STATIC", "owner", 0, 0, 0, 10, 10, HWND_MESSAGE, nullptr, nullptr, nullptr);
    ASSERT_NE(window, nullptr);
    FigureTextRecord source;
    source.m_OwnerWindow = window;
    source.m_SecondConditionText = "second text";
    // Only the second of two elements gets a text, so a copy that stopped after the first would
    // show.
    source.m_FirstTexts.SetSize(2);
    source.m_FirstTexts[1].m_Text = "entry";
    source.m_SecondFlags.Add(SingleValueEntry());
    source.m_SecondFlags[0].m_Value = 7;
    source.m_FirstPairs.Add(ValuePairEntry(1, 2));

    FigureTextRecord live(source);
    EXPECT_EQ(live.m_OwnerWindow, window);
    EXPECT_EQ(live.m_SecondConditionText, "second text");
    ASSERT_EQ(live.m_FirstTexts.GetSize(), 2);
    EXPECT_EQ(live.m_FirstTexts[1].m_Text, "entry");
    EXPECT_EQ(live.m_SecondFlags[0].m_Value, 7);
    EXPECT_EQ(live.m_FirstPairs[0].m_Second, 2u);

    // The source keeps the handle's old value after this. The copy made next has to notice that
    // the window is gone and hold null instead.
    DestroyWindow(window);
    FigureTextRecord gone;
    // Five texts stand in the target before the copy, which must cut them to the source's two
    // rather than leave three old ones behind.
    gone.m_FirstTexts.SetSize(5);
    gone.CopyFrom(source);
    EXPECT_EQ(gone.m_OwnerWindow, nullptr);
    EXPECT_EQ(gone.m_FirstTexts.GetSize(), 2);
}

TEST(LabelRecord, CopyOwnsItsFontOrHasNone)
{
    // Made with new so that it can be deleted before the copy is read.
    auto* source = new LabelRecord;
    source->m_Text = "label";
    source->m_LabelFont = new FontRecord;
    source->m_LabelFont->m_StyleName = "Bold";
    source->m_FontId = 3;
    source->m_ColourValue = 4;
    source->m_TextSetIndex = 5;
    source->m_OwnFontFlag = 1;
    source->m_field2 = 6;
    LabelRecord copy(*source);
    EXPECT_EQ(std::vector<uint32_t>({copy.m_FontId, copy.m_ColourValue, copy.m_TextSetIndex, copy.m_OwnFontFlag,
                                     copy.m_field2}),
              std::vector<uint32_t>({3, 4, 5, 1, 6}));
    ASSERT_NE(copy.m_LabelFont, nullptr);
    EXPECT_NE(copy.m_LabelFont, source->m_LabelFont);
    // This ends the source while the copy lives on. Were the font shared and not cloned, the style
    // name read next would lie in freed memory, and the font would be deleted a second time with
    // the copy.
    delete source;
    EXPECT_EQ(copy.m_LabelFont->m_StyleName, "Bold");
    EXPECT_EQ(copy.m_Text, "label");

    LabelRecord fontless;
    // Copying from a label without a font has to drop the font the target held and leave null, not
    // keep the old one.
    copy.CopyFrom(fontless);
    EXPECT_EQ(copy.m_LabelFont, nullptr);
    EXPECT_EQ(copy.m_Text, "");
}

TEST(ConditionListRecord, CopyHoldsExactlyTheSourcesElements)
{
    ConditionListRecord source;
    source.m_MessageNumber = 1;
    source.m_Language = 2;
    source.m_RequestCode = 3;
    source.m_ContextValue = 4;
    source.m_Text = "condition";
    auto* element = new LabelTable;
    element->m_Number = 41;
    // From here on the list owns the element. The raw pointer is kept only to compare addresses
    // and stays usable as long as source does.
    source.m_Elements.Add(TakeOwnership(element));
    source.m_CallerPointer = 6;

    ConditionListRecord target;
    // Two elements stand in the target beforehand. The copy replaces them, so one remains, where
    // appending would give three.
    target.m_Elements.Add(std::make_unique<LabelTable>());
    target.m_Elements.Add(std::make_unique<LabelTable>());
    target.CopyFrom(source);
    ASSERT_EQ(target.m_Elements.GetSize(), 1);
    ASSERT_NE(target.m_Elements[0], nullptr);
    // A different address shows that the element was cloned. Both lists own their elements, so a
    // shared one would be deleted twice.
    EXPECT_NE(target.m_Elements[0], element);
    // The cast relies on the copy having made a LabelTable again, as the source holds; the number
    // 41 shows that its own data came along too.
    EXPECT_EQ(static_cast<LabelTable*>(target.m_Elements[0])->m_Number, 41);
    EXPECT_EQ(target.m_MessageNumber, 1);
    EXPECT_EQ(target.m_Language, 2);
    EXPECT_EQ(target.m_RequestCode, 3);
    EXPECT_EQ(target.m_ContextValue, 4);
    EXPECT_EQ(target.m_Text, "condition");
    EXPECT_EQ(target.m_CallerPointer, 6u);

    EntityRowListRecord rows;
    rows.m_Rows.SetSize(1);
    // Text in a row of the list has to come along with the row, not only the number of rows.
    rows.m_Rows[0].m_field4 = "row";
    EntityRowListRecord rowsCopy(rows);
    ASSERT_EQ(rowsCopy.m_Rows.GetSize(), 1);
    EXPECT_EQ(rowsCopy.m_Rows[0].m_field4, "row");
}
