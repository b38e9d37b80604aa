// The editor's fields of the numeric parts under the names the records give them. The editor records
// keep the member names of their own layout; these accessors say which member holds which setting.
// The data-part words hold the type, limits and third address; the part words the fonts, scales,
// design, level and the two expressions; the numeric display's own words its number format.
#pragma once
#include <cstdint>

#include "CDWordArray.h"
#include "CString.h"
#include "Records/ScreenObjects/DataPartsRecord.h"
#include "Records/ScreenObjects/NumDisplayRecord.h"
#include "Records/ScreenObjects/NumInputRecord.h"
#include "Records/ScreenObjects/ChrInputRecord.h"

namespace NumericEditorFields
{
// The part level.
inline uint32_t& HeadFlag(PartsRecord& r) { return r.m_CommentFlag; }
inline int32_t& DesignType(PartsRecord& r) { return r.m_AppearanceMode; } // 0 library, 1 pictures, 2 none
inline uint32_t& DesignPicture1(PartsRecord& r) { return r.PartAppearanceRecord::m_DesignNumbers[1]; }
inline uint32_t& DesignPicture2(PartsRecord& r) { return r.PartAppearanceRecord::m_DesignNumbers[0]; }
inline uint32_t& PlateColour(PartsRecord& r) { return r.m_Colour3; }
inline int32_t& Font1(PartsRecord& r) { return reinterpret_cast<int32_t&>(r.PartsRecord::m_FontNumber); }
inline int32_t& Font2(PartsRecord& r) { return reinterpret_cast<int32_t&>(r.PartsRecord::m_FontSizeCode); }
inline int32_t& MagnifyX(PartsRecord& r) { return reinterpret_cast<int32_t&>(r.PartsRecord::WidthScale()); }
inline int32_t& MagnifyY(PartsRecord& r) { return reinterpret_cast<int32_t&>(r.PartsRecord::HeightScale()); }
inline int32_t& StyleCode(PartsRecord& r) { return reinterpret_cast<int32_t&>(r.PartsRecord::TextAttribute()); }
inline uint8_t& OutlineFontSize(PartsRecord& r) { return r.PartsRecord::m_TextSize; }
inline uint32_t& VerticalAlign(PartsRecord& r) { return r.m_VerticalAlignment; } // 1 centre, 3 top, 4 bottom
// The part's own option flag, which the 2.70 numeric display keeps in bit 4 of its flags byte.
inline uint32_t& PartOption(PartsRecord& r) { return r.m_PartsOption1; }
// The level pair is the part's two security groups: LevelB the first, the display group (the one group
// of a display part, which the display records keep alone), LevelA the second, the operation group.
inline int32_t& LevelB(PartsRecord& r) { return reinterpret_cast<int32_t&>(r.m_FirstUserGroup); }
inline int32_t& LevelA(PartsRecord& r) { return reinterpret_cast<int32_t&>(r.m_SecondUserGroup); }
// Expression 1 is the first address-bearing text, expression 2 the second.
inline uint32_t& UseExpression(PartsRecord& r, int expression) { return r.ConditionEnabled(static_cast<size_t>(expression - 1)); }
inline CString& ExpressionText(PartsRecord& r, int expression) { return r.m_ConditionTexts[expression - 1]; }
inline CDWordArray& ExpressionHandles(PartsRecord& r, int expression) { return r.m_ConditionTagHandles[expression - 1]; }

// The data-part level, as the numeric display and the limits block read it.
inline uint32_t& TypeFlag(DataPartsRecord& r) { return r.DataPartsRecord::m_NumberFormat; }
inline uint32_t& DataType(DataPartsRecord& r) { return r.DataPartsRecord::m_DataType; }
inline uint32_t& UseLowerLimit(DataPartsRecord& r) { return r.DataPartsRecord::m_field3[0]; }
inline uint32_t& UseUpperLimit(DataPartsRecord& r) { return r.DataPartsRecord::m_field3[1]; }
inline uint32_t& LimitOption4(DataPartsRecord& r) { return r.DataPartsRecord::m_field2[0]; }
inline uint32_t& UseThirdAddress(DataPartsRecord& r) { return r.DataPartsRecord::m_field2[1]; }
inline double LowerLimit(const DataPartsRecord& r) { return r.WordsAsDouble(2); }
inline double UpperLimit(const DataPartsRecord& r) { return r.WordsAsDouble(4); }
inline void SetLowerLimit(DataPartsRecord& r, double value) { r.SetWordsAsDouble(2, value); }
inline void SetUpperLimit(DataPartsRecord& r, double value) { r.SetWordsAsDouble(4, value); }
inline uint32_t& ThirdAddressHandle(DataPartsRecord& r) { return r.DataPartsRecord::m_field2[6]; }
inline uint32_t& LimitsFromAddresses(DataPartsRecord& r) { return r.DataPartsRecord::m_field2[7]; }
inline uint32_t& LowerLimitHandle(DataPartsRecord& r) { return r.DataPartsRecord::m_field2[8]; }
inline uint32_t& UpperLimitHandle(DataPartsRecord& r) { return r.DataPartsRecord::m_field2[9]; }
inline uint32_t& TextColour(DataPartsRecord& r) { return r.DataPartsRecord::m_field4[0]; }
inline uint32_t& ValueAlign(DataPartsRecord& r) { return r.DataPartsRecord::m_field4[1]; }
inline uint8_t& PartFontCode(DataPartsRecord& r) { return r.FontCode(); } // the text kind byte the part draws with
inline uint32_t& DisplayMode(DataPartsRecord& r) { return r.DataPartsRecord::m_field11[0]; }
// The extra block of the numeric kinds keeps the message their Format page shows with the value: whether
// it is shown, its size in lines (1 to 4) and its number.
inline uint32_t& ExtraFlag(DataPartsRecord& r) { return r.m_LabelFlag; }
inline uint8_t& ExtraByte(DataPartsRecord& r) { return r.m_LabelByte; }
inline int32_t& ExtraNumber(DataPartsRecord& r) { return reinterpret_cast<int32_t&>(r.m_LabelMessageNumber); }

// The numeric display's own words.
inline uint8_t& DigitCount(NumDisplayRecord& r) { return r.m_DigitCount; }
inline uint32_t& UseDecimalPoint(NumDisplayRecord& r) { return r.m_DecimalFlag; }
inline uint8_t& DecimalPlaces(NumDisplayRecord& r) { return r.m_DecimalCount; }
inline uint32_t& FormatOptionB(NumDisplayRecord& r) { return r.m_CarriedWord; }
inline uint32_t& DecimalPointChar(NumDisplayRecord& r) { return r.m_DecimalSeparatorKind; }
inline uint32_t& UseSecondAddress(NumDisplayRecord& r) { return r.m_SecondAddressFlag; }
inline uint32_t& ValueAddressHandle(NumDisplayRecord& r) { return r.m_DisplayAddress; }
inline uint32_t& SecondAddressHandle(NumDisplayRecord& r) { return r.m_SecondAddress; }
inline uint32_t& FormatOptionC(NumDisplayRecord& r) { return r.m_UnsignedFlag; }
} // namespace NumericEditorFields

// The numeric input's fields. Its data level keeps the third address and the limits where the
// display's are, the words the data-over page edits.
namespace NumInputFields
{
inline uint16_t& KeypadScreen(NumInputRecord& r) { return r.m_KeypadScreenNumber; }
inline uint16_t& KeypadPositionX(NumInputRecord& r) { return r.m_field2[0]; }
inline uint16_t& KeypadPositionY(NumInputRecord& r) { return r.m_field2[1]; }
inline uint8_t& DigitCount(NumInputRecord& r) { return r.m_DigitCount; }
inline uint32_t& UseDecimalPoint(NumInputRecord& r) { return r.m_field4[0]; }
inline uint32_t& DecimalPointChar(NumInputRecord& r) { return r.m_field4[1]; }
inline uint8_t& DecimalPlaces(NumInputRecord& r) { return r.m_DecimalCount; }
inline uint32_t& FormatOptionB(NumInputRecord& r) { return r.m_CarriedWord; }
// The input's own address is the one the part reads and writes; its second address is the parts
// record's common address, in use while its flag is set, as the screen object and the pages keep them.
inline uint32_t& InputAddressHandle(NumInputRecord& r) { return r.m_field7[0]; }
inline uint32_t& UseSecondAddress(NumInputRecord& r) { return r.m_field7[1]; }
inline uint32_t& FormatOptionC(NumInputRecord& r) { return r.m_field7[2]; }
inline uint32_t& NoAddress(NumInputRecord& r) { return r.m_InputFlag; } // 1: the part takes no input
inline uint32_t& AddressMode(NumInputRecord& r) { return r.m_CheckSkipFlag; }
inline uint32_t& SecondAddressHandle(NumInputRecord& r) { return r.m_ReferenceHandle; }
inline int32_t& InputOrder(NumInputRecord& r) { return r.m_InputOrder; } // -1: none
// The value's font code is the value-font kind byte the Format page sets and the screen object draws
// with; the page sets the part's font code alike, which the label's fixed-font rule reads.
inline uint8_t& FontCode(NumInputRecord& r) { return r.NumericalFontIdCopy(); }
// the Format page's message, as the numeric display keeps its own
inline uint32_t& ExtraFlag(NumInputRecord& r) { return NumericEditorFields::ExtraFlag(r); }
inline uint8_t& ExtraByte(NumInputRecord& r) { return NumericEditorFields::ExtraByte(r); }
inline int32_t& ExtraNumber(NumInputRecord& r) { return NumericEditorFields::ExtraNumber(r); }

inline uint32_t& UseThirdAddress(NumInputRecord& r) { return r.DataOverAddressOn(); }
inline double LowerLimit(const NumInputRecord& r) { return r.LowerLimitConstant(); }
inline double UpperLimit(const NumInputRecord& r) { return r.UpperLimitConstant(); }
inline void SetLowerLimit(NumInputRecord& r, double value) { r.SetLowerLimitConstant(value); }
inline void SetUpperLimit(NumInputRecord& r, double value) { r.SetUpperLimitConstant(value); }
inline uint32_t& ThirdAddressHandle(NumInputRecord& r) { return r.DataOverAddress(); }
inline uint32_t& LimitsFromAddresses(NumInputRecord& r) { return r.LimitSource(); }
inline uint32_t& LowerLimitHandle(NumInputRecord& r) { return r.DataPartsRecord::LowerLimitHandle(); }
inline uint32_t& UpperLimitHandle(NumInputRecord& r) { return r.DataPartsRecord::UpperLimitHandle(); }
inline uint32_t& FormatOptionD(NumInputRecord& r) { return r.DataPartsRecord::m_field2[11]; }
// The value's colour is the input text colour the screen object draws and the Format page edits as
// its first colour.
inline uint32_t& ValueTextColour(NumInputRecord& r) { return r.FirstColour(); }
inline uint32_t& SecondColour(NumInputRecord& r) { return r.DataPartsRecord::m_SecondColour; }
inline uint32_t& ModeA(NumInputRecord& r) { return r.DataPartsRecord::m_SecondColourOff; }
inline uint32_t& KeypadMode(NumInputRecord& r) { return r.DataPartsRecord::m_KeypadKind; }
// Option A keeps a word of the limit block that no page edits: the General page's first option flag is
// the counted flag, which the stored option F holds.
inline int32_t& OptionA(NumInputRecord& r) { return reinterpret_cast<int32_t&>(r.DataPartsRecord::m_field2[10]); }
inline int32_t& OptionD(NumInputRecord& r) { return r.DataPartsRecord::m_field13[1]; }
inline int32_t& OptionB(NumInputRecord& r) { return r.DataPartsRecord::m_field13[2]; } // -1: not set
// Option E is the object option flag of the record beneath, the Options page's input option box, which
// the option byte's bit 5 keeps; the Format page's masking flag has no place in the input's records.
inline uint32_t& OptionE(NumInputRecord& r) { return r.OptionsCheckFlag(); }
// The counted flag of the project check (the General page's option flag A).
inline uint32_t& OptionF(NumInputRecord& r) { return reinterpret_cast<uint32_t&>(r.OptionFlagA()); }
} // namespace NumInputFields

// The character input's fields. Its data level keeps flag A, the mode, the colours and the options
// where the numeric input keeps its mode A, keypad mode, colours and options.
namespace ChrInputFields
{
inline uint16_t& ValueWord1(ChrInputRecord& r) { return r.m_KeypadScreenNumber; }
inline uint16_t& PointX(ChrInputRecord& r) { return r.m_KeypadPositionX; }
inline uint16_t& PointY(ChrInputRecord& r) { return r.m_KeypadPositionY; }
inline uint8_t& DataCharacters(ChrInputRecord& r) { return r.m_CharacterCount; }
inline uint8_t& DisplayCharacters(ChrInputRecord& r) { return r.m_DisplayCharacterCount; }
inline uint32_t& InputAddressHandle(ChrInputRecord& r) { return r.m_CharacterAddress; }
inline uint32_t& NoAddress(ChrInputRecord& r) { return r.m_InputFlag; } // 1: the part takes no input
// The second address is the parts record's common address with the input's own flag after its data
// address, the third the data level's extra address with its flag: where the screen object checks
// them and the General page edits the second.
inline uint32_t& UseSecondAddress(ChrInputRecord& r) { return r.m_CommonAddressFlag; }
inline uint32_t& SecondAddressHandle(ChrInputRecord& r) { return r.m_ReferenceHandle; }
inline uint32_t& FlagB(ChrInputRecord& r) { return r.m_OptionFlagB; }
// The counted flag of the project check (the General page's option flag A).
inline uint32_t& FlagC(ChrInputRecord& r) { return reinterpret_cast<uint32_t&>(r.OptionFlagA()); }
inline int32_t& InputOrder(ChrInputRecord& r) { return r.m_InputOrder; } // -1: none
// the text kind byte of the data level, which the Format page sets and the screen object draws with
inline uint8_t& FontCode(ChrInputRecord& r) { return r.CharacterFontId(); }
inline uint32_t& UseThirdAddress(ChrInputRecord& r) { return r.DataPartsRecord::m_field11[0]; }
inline uint32_t& ThirdAddressHandle(ChrInputRecord& r) { return r.DataPartsRecord::m_field11[1]; }
inline uint32_t& TextColour(ChrInputRecord& r) { return r.FirstColour(); } // the input text colour
inline uint32_t& SecondColour(ChrInputRecord& r) { return r.DataPartsRecord::m_SecondColour; }
inline uint32_t& FlagA(ChrInputRecord& r) { return r.DataPartsRecord::m_SecondColourOff; }
inline uint32_t& Mode(ChrInputRecord& r) { return r.DataPartsRecord::m_KeypadKind; }
// Option 1 keeps the input's own word, since the General page's first option flag is flag C.
inline int32_t& Option1(ChrInputRecord& r) { return reinterpret_cast<int32_t&>(r.m_OptionFlagC); }
inline int32_t& Option4(ChrInputRecord& r) { return r.DataPartsRecord::m_field13[1]; }
inline int32_t& Option2(ChrInputRecord& r) { return r.DataPartsRecord::m_field13[2]; } // -1: not set
// Option 5 is, as the numeric input's option E, the Options page's input option box.
inline uint32_t& Option5(ChrInputRecord& r) { return r.OptionsCheckFlag(); }
} // namespace ChrInputFields
