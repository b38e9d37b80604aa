// The format-2.70 rows of the record-kind harness: each kind's stream both ways against its layout
// table, its size, its round trip through the editor record and its stream cut short.
#include <gtest/gtest.h>

#include <vector>

#include "Format270/Records/CTextFigureFileRecord.h"
#include "FormatProfile.h"
#include "Goldens270.h"
#include "RecordKindHarness.h"
#include "Records/ScreenObjects/TextFigureRecord.h"

using RecordKindHarness::CheckBack;
using RecordKindHarness::FillEditor;
using RecordKindHarness::IsEditorClass;
using RecordKindHarness::IsRecordClass;
using RecordKindHarness::PresetBack;

namespace
{
// The editor's text figure of golden270::PanelTextFigure, written in columns, which 2.70 does not store.
void FillPanelText(TextFigureRecord& text)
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
}

RecordKindRow PanelTextRow()
{
    RecordKindRow row{"TextFigure_PanelFont",
                      &ser270::kCimo270Profile,
                      13,
                      0,
                      IsRecordClass<ser270::CTextFigureFileRecord>,
                      IsEditorClass<TextFigureRecord>};
    row.fillEditor = FillEditor<TextFigureRecord>([](RecordKindServices&, TextFigureRecord& text)
                                                  { FillPanelText(text); });
    row.expectedBytes = [] { return golden270::PanelTextFigure(); };
    row.expectedSize = 40;
    row.presetBack = PresetBack<TextFigureRecord>([](TextFigureRecord& back) { back.m_VerticalWriting = 7; });
    row.checkBack = CheckBack<TextFigureRecord>(
        [](RecordKindServices&, const TextFigureRecord& given, TextFigureRecord& back)
        {
            EXPECT_EQ(13, back.m_TypeCode);
            EXPECT_EQ(given.m_FigureText, back.m_FigureText);
            EXPECT_EQ(given.m_StartPoint, back.m_StartPoint);
            EXPECT_EQ(given.m_EndPoint, back.m_EndPoint);
            EXPECT_EQ(25, back.m_AnchorX);
            EXPECT_EQ(25, back.m_AnchorY);
            EXPECT_EQ(given.m_TextColour, back.m_TextColour);
            EXPECT_EQ(given.m_BackgroundColour, back.m_BackgroundColour);
            EXPECT_EQ(given.m_ShadowColour, back.m_ShadowColour);
            EXPECT_EQ(2, back.m_TextStyle);
            EXPECT_EQ(2, back.m_HeightMagnification);
            EXPECT_EQ(3, back.m_WidthMagnification);
            EXPECT_EQ(2, back.m_HorizontalAlignment);
            EXPECT_EQ(4, back.m_VerticalAlignment);
            EXPECT_EQ(1, back.m_DisplayOption);
            EXPECT_EQ(1, back.m_FixedFrame);
            EXPECT_EQ(0, back.m_WindowsFontFlag);
            EXPECT_EQ(7, back.m_VerticalWriting); // not stored, kept
        });
    return row;
}

std::vector<RecordKindRow> Rows()
{
    return {PanelTextRow()};
}
} // namespace

class RecordKindRows270 : public ::testing::TestWithParam<RecordKindRow>
{
protected:
    RecordKindServices m_services;
};

TEST_P(RecordKindRows270, StoresItsLayoutLoadsItBackAndRefusesItCutShort)
{
    RecordKindHarness::Run(GetParam(), m_services);
}

INSTANTIATE_TEST_SUITE_P(Format270, RecordKindRows270, ::testing::ValuesIn(Rows()),
                         [](const ::testing::TestParamInfo<RecordKindRow>& info)
                         { return RecordKindHarness::NameOf(info.param); });
