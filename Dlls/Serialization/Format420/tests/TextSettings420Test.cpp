// The text setting group of the 4.20 buttons, lamps and text figures, by the profile that made the record:
// the Seva records keep a size font's (34, 50) size in the first magnification byte, the second 0, and store
// a registered text with 255 in both; the Rask 4.20 records and the 4.10 records keep the magnification
// codes. Loaded, a size font gives the editor its font size and leaves its magnifications.
#include <gtest/gtest.h>

#include "FormatProfile.h"
#include "Format410/Records/CLampFileRecord.h"
#include "Format410/Records/CTextFigureFileRecord.h"
#include "Records/ButtonsAndCommands/ButtonEditorFields.h"
#include "Records/ScreenObjects/ButtonPartsRecord.h"
#include "Records/ScreenObjects/LampRecord.h"
#include "Records/ScreenObjects/TextFigureRecord.h"
#include "Records410.h"
#include "ServiceDoubles.h"

namespace TextSettings420Test
{
constexpr int32_t kPanelFont = 3;

struct ScaleCase
{
    const char* name;
    const FormatProfile* profile; // null: a record no documents told (format 4.10)
    uint8_t fontType;             // the font manager's answer for the editor's font
    int32_t second, first;        // the editor's magnification codes
    bool registeredText;
    uint8_t storedSecond, storedFirst;
};

constexpr uint8_t kFontSize = 12;

const ScaleCase kCases[] = {
    {"SevaSizeFont34", &ser420::kSeva420Profile, 34, 2, 3, false, 0, kFontSize},
    {"SevaSizeFont50", &ser420::kSeva420Profile, 50, 4, 8, false, 0, kFontSize},
    {"SevaFont66IsMagnified", &ser420::kSeva420Profile, 66, 2, 3, false, 2, 3},
    {"SevaMagnifiedFont", &ser420::kSeva420Profile, 1, 5, 8, false, 1, 8},
    {"SevaRegisteredText", &ser420::kSeva420Profile, 1, 2, 3, true, 255, 255},
    {"SevaRegisteredSizeFontKeepsItsSize", &ser420::kSeva420Profile, 34, 2, 3, true, 0, kFontSize},
    {"RaskSizeFontIsMagnified", &ser420::kRask420Profile, 34, 2, 3, false, 2, 3},
    {"RaskRegisteredTextIsMagnified", &ser420::kRask420Profile, 1, 0, 4, true, 0, 4},
    {"Format410SizeFontIsMagnified", nullptr, 34, 2, 3, false, 2, 3},
};

class TextSettings420 : public ::testing::TestWithParam<ScaleCase>
{
protected:
    void AnswerFontType(uint8_t fontType)
    {
        m_services.m_typeOfFont = {{kPanelFont, fontType}};
        m_services.m_fontOfType = {{fontType, kPanelFont}};
    }

    template <class Record> void Tell(Record& record) const
    {
        record.SetScreenKind(0);
        if (GetParam().profile != nullptr)
            record.SetProfile(*GetParam().profile);
    }

    // The editor's values a loaded record overwrites or leaves.
    static void Prefill(PartsRecord& editor)
    {
        editor.WidthScale() = 4;
        editor.HeightScale() = 4;
        editor.m_TextSize = 8;
    }

    // A size font gives its size and leaves the magnifications; any other text reads its codes (255 as 1).
    static void ExpectReadBack(const ScaleCase& c, uint8_t fontSize, int64_t second, int64_t first)
    {
        if (c.storedSecond == 0 && c.storedFirst == kFontSize)
        {
            EXPECT_EQ(kFontSize, fontSize);
            EXPECT_EQ(4, first);
            EXPECT_EQ(4, second);
            return;
        }
        EXPECT_EQ(c.storedFirst == 255 ? 1 : c.storedFirst, first);
        EXPECT_EQ(c.storedSecond == 255 ? 1 : c.storedSecond, second);
    }
    static void ExpectReadBack(const ScaleCase& c, PartsRecord& editor)
    {
        ExpectReadBack(c, editor.m_TextSize, editor.HeightScale(), editor.WidthScale());
    }

    ServiceDoubles m_services;
};

TEST_P(TextSettings420, AButtonStoresItsGroupScalesAndReadsThemBack)
{
    const ScaleCase& c = GetParam();
    AnswerFontType(c.fontType);
    ButtonPartsRecord editor;
    editor.m_TypeCode = 501;
    editor.m_StartPoint = CPoint(10, 20);
    editor.m_EndPoint = CPoint(109, 59);
    editor.PanelFontNumber() = kPanelFont;
    ButtonEditorFields::MagnificationY(editor) = c.second;
    ButtonEditorFields::MagnificationX(editor) = c.first;
    ButtonEditorFields::FontHeight(editor) = kFontSize;
    // a button's text is registered when its stored font kind was the system font's
    m_services.m_systemFontKind = c.registeredText ? c.fontType : -1;
    editor.WindowsFontFlag() = c.registeredText ? 1 : 0;
    Button410 record;
    Tell(record);
    record.FromEditorObject(editor);
    EXPECT_EQ(c.storedSecond, record.m_ButtonLabelBlock.m_VerticalScale);
    EXPECT_EQ(c.storedFirst, record.m_ButtonLabelBlock.m_HorizontalScale);

    ButtonPartsRecord back;
    back.m_TypeCode = 501;
    Prefill(back);
    record.ToEditorObject(back);
    ExpectReadBack(c, back);
}

TEST_P(TextSettings420, ALampStoresItsGroupScalesAndReadsThemBack)
{
    const ScaleCase& c = GetParam();
    AnswerFontType(c.fontType);
    LampRecord editor;
    editor.m_StartPoint = CPoint(10, 20);
    editor.m_EndPoint = CPoint(50, 39);
    editor.PanelFontNumber() = kPanelFont;
    editor.HeightScale() = static_cast<uint32_t>(c.second);
    editor.WidthScale() = static_cast<uint32_t>(c.first);
    editor.m_TextSize = kFontSize;
    editor.SystemFontFlag() = c.registeredText ? 1 : 0;
    m_services.m_systemFontKind = c.registeredText ? c.fontType : -1;
    editor.m_OffStateText = "On";
    ser410::CLampFileRecord record;
    Tell(record);
    record.FromEditorObject(editor);
    EXPECT_EQ(c.storedSecond, record.m_Label.m_VerticalScale);
    EXPECT_EQ(c.storedFirst, record.m_Label.m_HorizontalScale);

    LampRecord back;
    Prefill(back);
    record.ToEditorObject(back);
    ExpectReadBack(c, back);
}

TEST_P(TextSettings420, ATextFigureStoresItsGroupScalesAndReadsThemBack)
{
    const ScaleCase& c = GetParam();
    AnswerFontType(c.fontType);
    m_services.m_systemFontKind = c.registeredText ? c.fontType : -1;
    TextFigureRecord editor;
    editor.m_FigureText = "Tank";
    editor.m_PanelFontNumber = kPanelFont;
    editor.m_HeightMagnification = c.second;
    editor.m_WidthMagnification = c.first;
    editor.m_CellSize = kFontSize;
    editor.m_WindowsFontFlag = c.registeredText ? 1 : 0;
    ser410::CTextFigureFileRecord record;
    Tell(record);
    record.FromEditorObject(editor);
    // byte 22 holds the second magnification, byte 23 the first or the size
    EXPECT_EQ(c.storedSecond, record.m_Header.m_WidthMagnification);
    EXPECT_EQ(c.storedFirst, record.m_Header.m_HeightMagnification);

    TextFigureRecord back;
    back.m_WidthMagnification = 4;
    back.m_HeightMagnification = 4;
    record.ToEditorObject(back);
    ExpectReadBack(c, back.m_CellSize, back.m_HeightMagnification, back.m_WidthMagnification);
}

INSTANTIATE_TEST_SUITE_P(Cases, TextSettings420, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<ScaleCase>& info) { return info.param.name; });
} // namespace TextSettings420Test
