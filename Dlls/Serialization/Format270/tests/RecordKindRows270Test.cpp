// The format-2.70 rows of the record-kind harness: each kind's stream both ways against its layout
// table, its size, its round trip through the editor record and its stream cut short.
#include <gtest/gtest.h>

#include <vector>

#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "DisplayRows270.h"
#include "DisplayRows270Inputs.h"
#include "DisplayRows270Graphics.h"
#include "Format270/Records/CTextFigureFileRecord.h"
#include "FormatProfile.h"
#include "Goldens270.h"
#include "OperationRows270.h"
#include "RecordKindHarness.h"
#include "Records/Figures/CPictureFigureFileRecord.h"
#include "Records/ScreenObjects/PictureFigureRecord.h"
#include "Records/ScreenObjects/TextFigureRecord.h"
#include "SlotTable.h"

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
    // The values differ wherever two neighbouring fields could be swapped, such as 2 and 3 for the
    // magnifications and 3, 4 and 5 for the colours, so a field loaded into the wrong place shows
    // in the checks.
    text.m_FigureText = "AB1";
    text.m_StartPoint = CPoint(10, 20);
    text.m_EndPoint = CPoint(40, 30);
    // 25 is the middle of 10 to 40 and also of 20 to 30, so the anchor is the centre of the box
    // set by the two points.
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

// The 13 given here comes back as m_TypeCode in checkBack. The row only holds callbacks and sizes;
// nothing is stored or loaded while it is built.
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
    // 7 is neither the 1 of the filled record nor 0, so a load that wrote or cleared the field
    // would be caught by the last check below.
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
            // FillPanelText never sets this flag, so the 0 is expected as a literal and not taken
            // from the given record.
            EXPECT_EQ(0, back.m_WindowsFontFlag);
            EXPECT_EQ(7, back.m_VerticalWriting); // not stored, kept
        });
    return row;
}

// Picture 5 of the editor is number 7 of the project's picture file.
constexpr int32_t kEditorPicture = 5;
// The two numbers differ so that a picture number stored or loaded without translation cannot pass
// for a translated one.
constexpr int16_t kStoredPicture = 7;

// Stands in for the picture manager in both directions: 5 is answered with 7 on the way to the
// file and 7 with 5 on the way back. Another message, or another number, gets 0 and leaves the
// memory behind lParam untouched.
LRESULT AnswerPictureNumbers(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The answer's width depends on the message: the file number is written as 16 bits, the
    // editor's picture number below as 32. Swapping the pointer types would write past the
    // caller's variable or fill only half of it.
    if (message == WM_PIC_GET_FILE_NUMBER && static_cast<int32_t>(wParam) == kEditorPicture)
        *reinterpret_cast<int16_t*>(lParam) = kStoredPicture;
    else if (message == WM_PIC_GET_PICTURE_OF_FILE_NUMBER && static_cast<int32_t>(wParam) == kStoredPicture)
        *reinterpret_cast<int32_t*>(lParam) = kEditorPicture;
    else
        return 0;
    return 1;
}

// The picture of golden270::PictureFigure.
RecordKindRow PictureRow()
{
    RecordKindRow row{"PictureFigure",
                      &ser270::kCimo270Profile,
                      14,
                      0,
                      IsRecordClass<CPictureFigureFileRecord>,
                      IsEditorClass<PictureFigureRecord>};
    row.setUp = [](RecordKindServices& kit)
    {
        // The row's picture manager, in the window the design rows script.
        kit.representation.SetScript(&AnswerPictureNumbers);
        // The script is set before the window takes the slot, so a number request that arrives
        // through the slot already finds its answer.
        kit.services.m_process.Table().RegisterSlot(SLOT_PICTURE_MANAGER, kit.representation.Handle());
    };
    row.fillEditor = FillEditor<PictureFigureRecord>(
        [](RecordKindServices&, PictureFigureRecord& picture)
        {
            picture.m_StartPoint = CPoint(10, 20);
            picture.m_EndPoint = CPoint(40, 30);
            picture.m_PictureNumber = kEditorPicture;
            picture.m_SecondPictureWord = 1;
        });
    // The golden bytes carry 7 although the editor record says 5, which proves that the save asked
    // the picture manager.
    row.expectedBytes = [] { return golden270::PictureFigure(kStoredPicture); };
    row.expectedSize = 12;
    row.checkBack = CheckBack<PictureFigureRecord>(
        [](RecordKindServices&, const PictureFigureRecord& given, PictureFigureRecord& back)
        {
            EXPECT_EQ(14, back.m_TypeCode);
            EXPECT_EQ(given.m_StartPoint, back.m_StartPoint);
            EXPECT_EQ(given.m_EndPoint, back.m_EndPoint);
            // The stream holds 7, so 5 can return only through the reverse request,
            // WM_PIC_GET_PICTURE_OF_FILE_NUMBER.
            EXPECT_EQ(kEditorPicture, back.m_PictureNumber);
            EXPECT_EQ(1, back.m_SecondPictureWord);
        });
    return row;
}

// A new row reaches the suite by being added to this list or to one of the four sources joined
// here.
std::vector<RecordKindRow> Rows()
{
    // An initializer list offers its elements as const, so these two rows are copied into the
    // vector, while the loops below move theirs.
    std::vector<RecordKindRow> rows = {PanelTextRow(), PictureRow()};
    for (RecordKindRow& row : OperationRows270::Rows())
        rows.push_back(std::move(row));
    for (RecordKindRow& row : DisplayRows270::Rows())
        rows.push_back(std::move(row));
    for (RecordKindRow& row : DisplayRows270Inputs::Rows())
        rows.push_back(std::move(row));
    for (RecordKindRow& row : DisplayRows270Graphics::Rows())
        rows.push_back(std::move(row));
    return rows;
}
} // namespace

// GoogleTest builds a new fixture for each row, so the services that one row's setUp scripts, as
// PictureRow does, are not the ones the next row gets.
class RecordKindRows270 : public ::testing::TestWithParam<RecordKindRow>
{
protected:
    RecordKindServices m_services;
};

TEST_P(RecordKindRows270, StoresItsLayoutLoadsItBackAndRefusesItCutShort)
{
    RecordKindHarness::Run(GetParam(), m_services);
}

// GoogleTest needs the generated names to be unique within the suite and fit for a test name, so
// two rows must not end up with the same one.
INSTANTIATE_TEST_SUITE_P(Format270, RecordKindRows270, ::testing::ValuesIn(Rows()),
                         [](const ::testing::TestParamInfo<RecordKindRow>& info)
                         { return RecordKindHarness::NameOf(info.param); });
