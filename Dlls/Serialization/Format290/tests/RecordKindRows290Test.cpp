// The format-2.90 rows of the record-kind harness: each kind's stream both ways against its layout
// table, its size, its round trip through the editor record and its stream cut short. The text figure in
// a panel font stores the editor's writing direction in its bitmap-kind byte (the other figure kinds
// are the records and rows of format 2.70); the part kinds are the rows of PartRows290.h.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FormatProfile.h"
#include "Format410/Records/CTextFigureFileRecord.h"
#include "Goldens270.h"
#include "PartRows290.h"
#include "RecordKindHarness.h"
#include "Records/ScreenObjects/TextFigureRecord.h"

using RecordKindHarness::CheckBack;
using RecordKindHarness::FillEditor;
using RecordKindHarness::IsEditorClass;
using RecordKindHarness::IsRecordClass;

namespace
{
// The text figure of golden270::PanelTextFigure, written in columns: the bitmap-kind byte (24) is 1.
std::string PanelTextInColumns()
{
    std::string bytes = golden270::PanelTextFigure();
    bytes[24] = 1;
    return bytes;
}

RecordKindRow PanelTextRow()
{
    RecordKindRow row{"TextFigure_PanelFontInColumns",
                      &ser290::kMivo290Profile,
                      13,
                      0,
                      IsRecordClass<ser410::CTextFigureFileRecord>,
                      IsEditorClass<TextFigureRecord>};
    row.fillEditor = FillEditor<TextFigureRecord>(
        [](RecordKindServices&, TextFigureRecord& text)
        {
            text.m_FigureText = "AB1";
            text.m_StartPoint = CPoint(10, 20);
            text.m_EndPoint = CPoint(40, 30);
            text.m_AnchorX = 25;
            text.m_AnchorY = 25;
            text.m_TextColour = 0x030303;
            text.m_BackgroundColour = 0x040404;
            text.m_ShadowColour = 0x050505;
            text.m_TextStyle = 2;
            text.m_HeightMagnification = 2;
            text.m_WidthMagnification = 3;
            text.m_HorizontalAlignment = 2;
            text.m_VerticalAlignment = 4;
            text.m_DisplayOption = 1;
            text.m_FixedFrame = 1;
            text.m_VerticalWriting = 1;
        });
    row.expectedBytes = &PanelTextInColumns;
    row.expectedSize = 40;
    row.checkBack = CheckBack<TextFigureRecord>(
        [](RecordKindServices&, const TextFigureRecord& given, TextFigureRecord& back)
        {
            EXPECT_EQ(13, back.m_TypeCode);
            EXPECT_EQ(given.m_FigureText, back.m_FigureText);
            EXPECT_EQ(given.m_StartPoint, back.m_StartPoint);
            EXPECT_EQ(given.m_EndPoint, back.m_EndPoint);
            EXPECT_EQ(given.m_TextColour, back.m_TextColour);
            EXPECT_EQ(given.m_BackgroundColour, back.m_BackgroundColour);
            EXPECT_EQ(given.m_ShadowColour, back.m_ShadowColour);
            EXPECT_EQ(2, back.m_HorizontalAlignment);
            EXPECT_EQ(4, back.m_VerticalAlignment);
            EXPECT_EQ(0, back.m_WindowsFontFlag);
            EXPECT_EQ(1, back.m_VerticalWriting); // stored, given back
        });
    return row;
}

std::vector<RecordKindRow> Rows()
{
    std::vector<RecordKindRow> rows = {PanelTextRow()};
    for (RecordKindRow& row : PartRows290::Rows())
        rows.push_back(std::move(row));
    return rows;
}
} // namespace

class RecordKindRows290 : public ::testing::TestWithParam<RecordKindRow>
{
protected:
    RecordKindServices m_services;
};

TEST_P(RecordKindRows290, StoresItsLayoutLoadsItBackAndRefusesItCutShort)
{
    RecordKindHarness::Run(GetParam(), m_services);
}

INSTANTIATE_TEST_SUITE_P(Format290, RecordKindRows290, ::testing::ValuesIn(Rows()),
                         [](const ::testing::TestParamInfo<RecordKindRow>& info)
                         { return RecordKindHarness::NameOf(info.param); });
