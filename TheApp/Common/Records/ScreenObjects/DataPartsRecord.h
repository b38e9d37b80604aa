// The level shared by the data display and input kinds: option words, texts, a colour and two
// limit blocks of one shape (the first followed by one more word). The kinds give the roles.
#pragma once

#include <array>
#include <cstdint>

#include "CString.h"
#include "Records/ScreenObjects/PartsRecord.h"

#pragma pack(push, 1)

// One limit block of a data part; a plain value.
struct DataLimitBlock
{
    // The printed report's names of the block as the bar graph's scale.
    uint32_t& ShownFlag() { return m_ScaleShown; }
    int32_t Count1() const { return static_cast<int16_t>(m_MajorDivisionCount); }
    int32_t Count2() const { return static_cast<int16_t>(m_MinorDivisionCount); }
    uint32_t& AxisFlag() { return m_NumbersShown; }
    uint32_t& AxisColour() { return m_ScaleColour; }
    uint32_t& TickFlag() { return m_LinesShown; }
    uint32_t& TickKind() { return m_LineMode; }
    uint32_t& TickSize() { return m_LineStyle; }
    uint32_t& TickColour() { return m_LineColour; }
    uint32_t& LabelFlag() { return m_TitleShown; }
    uint32_t& LabelFontIndex() { return m_TitleFontNumber; }
    CString& LabelText() { return m_TitleText; }
    uint32_t& LabelColour() { return m_TitleColour; }
    uint32_t& LabelMessageNumber() { return m_TitleMessageNumber; }

    uint32_t m_ScaleShown = 0;
    uint16_t m_MajorDivisionCount = 1; // signed
    uint16_t m_MinorDivisionCount = 1; // signed
    uint32_t m_NumbersShown = 0;
    uint32_t m_ScaleColour = 0;
    uint32_t m_LinesShown = 0;
    uint32_t m_LineMode = 1; // 1: grid lines at every major division, other: limit lines
    uint32_t m_LineStyle = 0; // 0 to 5
    uint32_t m_LineColour = 0;
    uint32_t m_TitleShown = 0;
    uint32_t m_TitleFontNumber = 0;
    CString m_TitleText;
    uint32_t m_TitleColour = 0; // 0xC8D0D4: the message's own colour
    uint32_t m_TitleMessageNumber = 0;
    uint8_t m_TotalDigits = 6;
    uint8_t m_DecimalDigits = 3;
    uint32_t m_FixedDecimalsFlag = 1;
};

class DataPartsRecord : public PartsRecord
{
public:
    // construction
    DataPartsRecord();
    DataPartsRecord(const DataPartsRecord& source) = default;
    DataPartsRecord& operator=(const DataPartsRecord& source) = default;
    ~DataPartsRecord() override;

    // operations
    virtual DataPartsRecord& CopyFrom(const DataPartsRecord& source);

    // The word the numerical input and display hand the script manager with a condition check.
    uint32_t& ExpressionContextWord() { return m_field20; }

    // The data-over page's settings in the data level's leading words: the number format (0 decimal, 1
    // hexadecimal), the data type (0 to 10, 6 32-bit floating point), the two limits' switches, the
    // data-over option and address switch, the two constants, the data-over address, the limit source
    // (0 constants, 1 device addresses), the two limit addresses, and the three tag-name texts that a
    // tag-name project keeps while a sheet is open.
    uint32_t& NumberFormat() { return m_NumberFormat; }
    uint32_t& DataType() { return m_DataType; }
    uint32_t& LowerLimitOn() { return m_field3[0]; }
    uint32_t& UpperLimitOn() { return m_field3[1]; }
    uint32_t& DataOverOption() { return m_field2[0]; }
    uint32_t& DataOverAddressOn() { return m_field2[1]; }
    double LowerLimitConstant() const { return WordsAsDouble(2); }
    double UpperLimitConstant() const { return WordsAsDouble(4); }
    void SetLowerLimitConstant(double value) { SetWordsAsDouble(2, value); }
    void SetUpperLimitConstant(double value) { SetWordsAsDouble(4, value); }
    uint32_t& DataOverAddress() { return m_field2[6]; }
    uint32_t& LimitSource() { return m_field2[7]; }
    uint32_t& LowerLimitHandle() { return m_field2[8]; }
    uint32_t& UpperLimitHandle() { return m_field2[9]; }
    CString& DataOverTagText() { return m_TagTexts[0]; }
    CString& LowerLimitTagText() { return m_TagTexts[1]; }
    CString& UpperLimitTagText() { return m_TagTexts[2]; }

    // The displays' Format page: the value's colour number, its font code (1, 34, 50 or 66: the text
    // kind byte the numeric display and the calendar draw with) and the panel-font choice (the position
    // in the font manager's list); the value's alignment is the placement below.
    uint32_t& TextColour() { return m_field4[0]; }
    uint8_t& FontCode() { return m_TextKindByte; }
    uint32_t& PanelFontChoice() { return m_FontSizeCode; }

    // The inputs' text format (the Format page of the numerical and the character input): the
    // placement, the first colour, the character input's font id and the numerical input's copy of
    // its font id, the character input's own address, the extra flag; and the General page's option
    // flags A to C (C is -1 while unset).
    uint32_t& Placement() { return m_field4[1]; }
    uint32_t& FirstColour() { return m_field6; }
    uint8_t& CharacterFontId() { return m_field10[0]; }
    uint8_t& NumericalFontIdCopy() { return m_field10[1]; }
    uint32_t& OwnAddressUsed() { return m_field11[0]; }
    uint32_t& OwnAddressHandle() { return m_field11[1]; }
    uint32_t& ExtraFlag() { return m_field11[2]; }
    int32_t& OptionFlagA() { return m_field13[0]; }
    int32_t& OptionFlagB() { return m_field13[1]; }
    int32_t& OptionFlagC() { return m_field13[2]; }

    // The Scale page's label font words: the font's option (1 or 2) and the two size codes of a
    // kind-1 font. No screen file keeps them: the trend chart's keeps of its scale font the font number
    // and the point size, the option and magnifications of its font block being the frame font's.
    uint32_t& ScaleFontOption() { return m_field19[0]; }
    uint32_t& ScaleFontSizeCode2() { return m_field19[1]; }
    uint32_t& ScaleFontSizeCode1() { return m_field20; }

    // A double kept in two words of m_field2, from the given word.
    double WordsAsDouble(int firstWord) const;
    void SetWordsAsDouble(int firstWord, double value);

    // attributes
    // The number format of the numeric kinds (0 decimal, 1 hexadecimal, which also picks the keypad,
    // 3001 or 3002), the data type every kind reads, and two words the kinds use in different roles:
    // the numeric kinds' lower- and upper-limit switches, the calendar's field-address flag (the
    // first), the bar graph's alarm option and the trend chart's two alarm switches.
    uint32_t m_NumberFormat = 0;
    uint32_t m_DataType = 0;
    std::array<uint32_t, 2> m_field3 = {};  // unnamed: each kind gives these two words roles of its own
    std::array<uint32_t, 12> m_field2 = {}; // unnamed: each kind gives these twelve words roles of its own
    std::array<CString, 3> m_TagTexts; // the data-over, lower-limit and upper-limit tag names
    std::array<uint32_t, 2> m_field4 = {};
    CString m_field5;
    uint32_t m_field6 = 0;
    uint32_t m_SecondColour = 0xFF0000;
    uint32_t m_SecondColourOff = 1;
    uint32_t m_KeypadKind = 2;
    std::array<uint8_t, 2> m_field10 = {1, 1};
    std::array<uint32_t, 3> m_field11 = {};
    CString m_field12;
    std::array<int32_t, 3> m_field13 = {0, 0, -1};
    uint32_t m_KeypadAtStandardPosition = 1;
    DataLimitBlock m_LimitA;
    uint32_t m_Scale1LabelColor = 0;
    DataLimitBlock m_LimitB;
    uint32_t m_Scale2LabelColor = 0;
    uint32_t m_ScaleFontIndex = 0;
    std::array<uint32_t, 2> m_field19 = {1, 1};
    uint32_t m_field20 = 0;
    uint8_t m_ScaleFontPointSize = 8;
    uint8_t m_ScaleFontKind = 0;
};

#pragma pack(pop)

static_assert(sizeof(DataLimitBlock) == 58, "DataLimitBlock layout");
static_assert(sizeof(DataPartsRecord) == 1046, "DataPartsRecord layout");
