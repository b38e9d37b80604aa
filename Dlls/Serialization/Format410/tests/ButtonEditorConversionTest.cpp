// The format-4.10 button between its blocks and the editor's button record: the design block of each
// display kind and back, the magnification codes, the label's place in the button and the stored
// label sizes, and the group numbers of the editor record.
#include <gtest/gtest.h>

#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "Format410/Records/CButtonFileRecord.h"
#include "RecordingWindow.h"
#include "SlotTable.h"
#include "Records/ButtonsAndCommands/ButtonEditorFields.h"
#include "Records/ScreenObjects/ButtonPartsRecord.h"
#include "Records410.h"
#include "ServiceDoubles.h"

namespace
{
class ButtonConversion410 : public ::testing::Test
{
protected:
    ButtonConversion410()
    {
        m_editor.m_TypeCode = 501;
        m_editor.m_StartPoint = CPoint(10, 20);
        m_editor.m_EndPoint = CPoint(109, 59);
        m_record.SetScreenKind(0);
    }

    ServiceDoubles m_services;
    ButtonPartsRecord m_editor;
    Button410 m_record;
};

TEST_F(ButtonConversion410, EachDisplayKindStoresItsDesignKindAndModeAndReadsBack)
{
    const struct
    {
        int32_t display;
        int32_t firstNumber;
        uint8_t designKind, mode;
        int32_t displayBack;
    } cases[] = {
        {0, 7, 1, 1, 0}, // a design of the library
        {1, 7, 3, 3, 1}, // pictures
        {2, 0, 1, 1, 2}, // no design: the first number 0 reads back as design source 1
    };
    // Bit 7 of the mode is the editor's third flag both ways, whatever the record held before.
    const struct
    {
        uint32_t flag;
        uint8_t before, bit;
        uint32_t flagBack;
    } thirdFlags[] = {{0, 0x80, 0x00, 0}, {1, 0x00, 0x80, 1}, {5, 0x00, 0x80, 1}};
    for (const auto& c : cases)
        for (const auto& third : thirdFlags)
        {
            m_editor.m_AppearanceMode = c.display;
            ButtonEditorFields::DesignA(m_editor) = c.firstNumber;
            ButtonEditorFields::DesignB(m_editor) = 9;
            m_editor.ButtonOption() = third.flag;
            Button410 record;
            record.SetScreenKind(0);
            record.m_ButtonDesign.m_DesignBits = third.before;
            record.FromEditorObject(m_editor);
            EXPECT_EQ(c.designKind, record.m_ButtonDesign.m_DesignKind) << c.display;
            EXPECT_EQ(c.mode | third.bit, record.m_ButtonDesign.m_DesignBits) << c.display << " flag " << third.flag;
            EXPECT_EQ(100, record.m_ButtonDesign.m_ScaledWidth);
            EXPECT_EQ(99, record.m_ButtonGeometry.m_Width);
            EXPECT_EQ(39, record.m_ButtonGeometry.m_Height);

            ButtonPartsRecord back;
            back.m_TypeCode = 501;
            back.ButtonOption() = 1 - third.flagBack;
            record.ToEditorObject(back);
            EXPECT_EQ(c.displayBack, back.m_AppearanceMode) << c.display;
            EXPECT_EQ(c.firstNumber, ButtonEditorFields::DesignA(back)) << c.display;
            EXPECT_EQ(third.flagBack, back.ButtonOption()) << c.display << " flag " << third.flag;
            EXPECT_EQ(CPoint(109, 59), back.m_EndPoint);
        }
}

TEST_F(ButtonConversion410, MagnificationsKeepTheListedCodesOnly)
{
    const int32_t codes[][2] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 1}, {7, 1}, {8, 8}, {9, 1}, {-1, 1}};
    for (const auto& code : codes)
    {
        ButtonEditorFields::MagnificationX(m_editor) = code[0];
        ButtonEditorFields::MagnificationY(m_editor) = code[0];
        Button410 record;
        record.SetScreenKind(0);
        record.FromEditorObject(m_editor);
        EXPECT_EQ(code[1], record.m_ButtonLabelBlock.m_HorizontalScale) << code[0];
        EXPECT_EQ(code[1], record.m_ButtonLabelBlock.m_VerticalScale) << code[0];
        ButtonPartsRecord back;
        record.ToEditorObject(back);
        EXPECT_EQ(code[1], ButtonEditorFields::MagnificationX(back)) << code[0];
    }
}

TEST(ButtonLabelPlace410, TheLabelStandsByItsAlignmentCode)
{
    // a button 100 wide (99 less one), a text 30 wide; 5 centres on the text, wider text goes negative
    const struct
    {
        int alignment;
        bool vertical;
        int32_t text;
        int32_t offset;
    } cases[] = {
        {0, false, 30, 2},  {1, false, 30, 49}, {2, false, 30, 97}, {5, false, 30, 34},
        {5, false, 140, -20}, {7, false, 30, 0}, {3, true, 30, 2},  {1, true, 30, 49},
        {4, true, 30, 97},  {8, true, 30, 34},  {0, true, 30, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.offset, ser410::CButtonFileRecord::LabelOffset(c.alignment, 99, c.text, c.vertical))
            << c.alignment << (c.vertical ? " vertical" : "");
}

TEST_F(ButtonConversion410, APanelFontLabelSectionIsItsPaddedText)
{
    m_editor.m_OffStateText = "On";
    m_editor.m_OnStateText = "Stop";
    m_record.FromEditorObject(m_editor);
    EXPECT_EQ(4, m_record.m_ButtonLabelBlock.m_Label1Size);
    EXPECT_EQ(8, m_record.m_ButtonLabelBlock.m_Label2Size);
}

TEST_F(ButtonConversion410, TheEditorsGroupNumbersFillTheGroupByteAndComeBack)
{
    ButtonEditorFields::LevelA(m_editor) = 3;
    ButtonEditorFields::LevelB(m_editor) = 4;
    m_record.FromEditorObject(m_editor);
    EXPECT_EQ(0x34, m_record.m_ButtonLabelBlock.m_Levels) << "the display group in the low half";
    ButtonPartsRecord back;
    m_record.ToEditorObject(back);
    EXPECT_EQ(3, ButtonEditorFields::LevelA(back));
    EXPECT_EQ(4, ButtonEditorFields::LevelB(back));
}

TEST_F(ButtonConversion410, TheSpareTextFollowsTheKindAndAMultiButtonActionTakesItAsItsName)
{
    m_editor.NameText() = "Start";
    for (int32_t typeCode : {501, 504})
    {
        m_editor.m_TypeCode = typeCode;
        m_record.m_ExtraText = "old";
        m_record.FromEditorObject(m_editor);
        EXPECT_TRUE(m_record.m_ExtraText.IsEmpty()) << typeCode;
    }
    m_editor.m_TypeCode = 535;
    m_record.FromEditorObject(m_editor);
    EXPECT_EQ(std::string("Start"), std::string(m_record.m_ExtraText));
    m_editor.m_TypeCode = 526;
    m_record.m_ExtraText = "kept";
    m_record.FromEditorObject(m_editor);
    EXPECT_EQ(std::string("kept"), std::string(m_record.m_ExtraText));
    EXPECT_EQ(16 + 4, m_record.m_ButtonBlock.m_Head.m_Length) << "the spare text is not counted";

    int32_t askedAs = 0;
    RecordingWindow designs(
        [&](UINT message, WPARAM, LPARAM lParam) -> LRESULT
        {
            if (message == WM_REP_APPLY_DESIGN)
                askedAs = reinterpret_cast<ButtonPartsRecord*>(lParam)->m_TypeCode;
            return 1;
        });
    m_services.m_process.Table().RegisterSlot(SLOT_REPRESENTATION, designs.Handle());
    m_record.m_ExtraText = "Panel";
    ButtonPartsRecord action;
    action.m_TypeCode = 521;
    m_record.ToEditorObjectAsMultiButton(action);
    EXPECT_EQ(535, askedAs);
    EXPECT_EQ(521, action.m_TypeCode) << "given back after the design";
    EXPECT_EQ(std::string("Panel"), std::string(action.NameText()));
    m_record.ToEditorObject(action);
    EXPECT_EQ(521, askedAs);
    EXPECT_EQ(std::string("Start"), std::string(action.NameText()));
    m_services.m_process.Table().RegisterSlot(SLOT_REPRESENTATION, nullptr);
}
} // namespace
