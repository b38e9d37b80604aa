// The editor's fields of the alarm list display and the alarm log under the names the records give
// them. The editor records keep the member names of their own layout; these accessors say which
// member holds which setting, read from the roles the screen objects and the printed report give
// the members: the text source is the part level's message-text flag, the font, style and scales the
// part level's font words, the security number the display security group, the line height and its
// mode the records' row height and line mode.
#pragma once
#include <cstdint>

#include "Records/ScreenObjects/AlarmListDisplayRecord.h"
#include "Records/ScreenObjects/AlarmLogRecord.h"

// clang-format off
namespace AlarmPartFields
{
inline uint32_t& UseTextNumbers(PartsRecord& r) { return r.MessageTextFlag(); }
inline int32_t& FontNumber(PartsRecord& r) { return reinterpret_cast<int32_t&>(r.PanelFontNumber()); }
inline uint32_t& TextKind(PartsRecord& r) { return r.TextAttribute(); }
inline uint32_t& TextWidthScale(PartsRecord& r) { return r.WidthScale(); }
inline uint32_t& TextHeightScale(PartsRecord& r) { return r.HeightScale(); }
inline uint32_t& PartColour(PartsRecord& r) { return r.PartColour(); }
inline uint32_t& CommentCheck(PartsRecord& r) { return r.m_CommentFlag; }
inline uint32_t& SecurityNumber(PartsRecord& r) { return r.m_FirstUserGroup; } // the display group
// The display block's first word is the part's design number (signed 16 bits); a loaded part takes it
// into both of its design numbers, so that its list layer's stored attributes find their design.
inline int16_t StoredDesignNumber(const PartsRecord& r) { return static_cast<int16_t>(r.SecondDesignNumber()); }
inline void TakeStoredDesignNumber(PartsRecord& r, int16_t stored)
{
    r.FirstDesignNumber() = r.SecondDesignNumber() = static_cast<uint32_t>(static_cast<int32_t>(stored));
}
} // namespace AlarmPartFields

// The alarm log: the option words are the report's options 1 to 9 (separators, titles and the three
// date columns among them) with the optional-colour flag as the tenth, the four column flags the
// options 11 to 14; the colours are the title colour, the four column colours and the optional
// colour; the style flags are the report's two flags per colour; the extra values the channel mask
// with its selection flag; each column takes its width as its value, its date and time codes as its
// two choices, its title and its title message.
namespace AlarmLogFields
{
inline uint16_t& LineHeight(AlarmLogRecord& r) { return r.m_RowHeight; }
inline uint32_t& LineHeightMode(AlarmLogRecord& r) { return r.m_LineHeightMode; }
inline uint32_t& LogMode(AlarmLogRecord& r) { return r.m_LogMode; }
// options 1 to 14
inline uint32_t& LogOption(AlarmLogRecord& r, int option)
{
    if (option <= 9)
        return r.m_DetailFlags[static_cast<size_t>(option - 1)];
    switch (option)
    {
    case 10:
        return r.m_ExtraColorOn;
    case 11:
        return r.m_ShowTitleRow;
    case 12:
        return r.m_ShowColumn1;
    case 13:
        return r.m_ShowColumn3;
    default:
        return r.m_ShowColumn4;
    }
}
// colours 1 to 6: the title colour, the four column colours and the optional colour
inline uint32_t& LogColour(AlarmLogRecord& r, int colour)
{
    if (colour == 1)
        return r.m_TitleColour;
    if (colour == 6)
        return r.OptionalColour();
    return r.m_Colours[colour - 2];
}
// style flags A and B of styles 1 to 4
inline uint32_t& LogStyleA(AlarmLogRecord& r, int style) { return r.Flag3127(style); }
inline uint32_t& LogStyleB(AlarmLogRecord& r, int style) { return r.Flag3116(style); }
inline uint16_t& LogValue(AlarmLogRecord& r) { return r.m_LogValue; } // the General page's number
inline uint16_t& LogPointX(AlarmLogRecord& r) { return r.m_PopupX; }
inline uint16_t& LogPointY(AlarmLogRecord& r) { return r.m_PopupY; }
inline uint32_t& LogExtraEnabled(AlarmLogRecord& r) { return r.AlarmSetFlag(); }
inline int32_t& LogExtraValue(AlarmLogRecord& r, int value) { return r.m_ChannelMask[value - 1]; }
// columns 1 to 6 are the record's six column entries in their order
inline AlarmLogColumn& Column(AlarmLogRecord& r, int column) { return r.m_Columns[column - 1]; }
inline uint8_t& ColumnValue(AlarmLogColumn& c) { return c.m_Kind; }
inline uint32_t& ColumnChoiceA(AlarmLogColumn& c) { return c.m_Width; }
inline uint32_t& ColumnChoiceB(AlarmLogColumn& c) { return c.m_TimeFormatCode; }
inline CString& ColumnCaption(AlarmLogColumn& c) { return c.m_Title; }
inline uint32_t& ColumnTextNumber(AlarmLogColumn& c) { return c.m_TitleMessageNumber; }
} // namespace AlarmLogFields

// The alarm list display: the list of its own alarm words is the alarm source, the write address the
// notification address, the list form the display flag, the one-row entry of the word list the first
// list option, the content kind (1 to 4) the second, the separator flag and line colour the third list option and the second colour, the own text colour and
// its flag the third colour and the text flag, the screen words the design options and point; the
// alarm words are the entries with their flag tables and addresses, the value list the bit values.
namespace AlarmListFields
{
inline uint32_t& ListEnabled(AlarmListDisplayRecord& r) { return r.SourceMode(); }
inline uint32_t& DisplayFlag(AlarmListDisplayRecord& r) { return r.Mode6805(); }
inline uint32_t& ListOption1(AlarmListDisplayRecord& r) { return r.m_AddressEntryMode; }
inline uint32_t& AddressEnabled(AlarmListDisplayRecord& r) { return r.TriggerFlag(); }
inline uint32_t& Address(AlarmListDisplayRecord& r) { return r.TriggerAddressHandle(); }
inline uint32_t& ListOption3(AlarmListDisplayRecord& r) { return r.OptionalColourFlag(); }
inline uint32_t& Colour2(AlarmListDisplayRecord& r) { return r.OptionalColour(); }
inline uint32_t& TextFlag(AlarmListDisplayRecord& r) { return r.TextColourFlag(); }
inline uint32_t& Colour3(AlarmListDisplayRecord& r) { return r.TextColour(); }
inline uint32_t& DesignOption1(AlarmListDisplayRecord& r) { return r.ScreenType(); }
inline uint32_t& DesignPointX(AlarmListDisplayRecord& r) { return r.ScreenNumber1(); }
inline uint32_t& DesignPointY(AlarmListDisplayRecord& r) { return r.ScreenNumber2(); }
inline uint32_t& DesignOption2(AlarmListDisplayRecord& r) { return r.m_ScreenNoEntryMode; }
inline uint32_t& ListOption2(AlarmListDisplayRecord& r) { return r.Mode6809(); }
inline uint32_t& SizeCode(AlarmListDisplayRecord& r) { return r.m_OffAreaWidth; }
inline uint32_t& ListOption4(AlarmListDisplayRecord& r) { return r.m_OffAreaHeight; }
inline uint8_t& EntryCount(AlarmListDisplayRecord& r) { return r.ValueBlockCount(); }
inline uint16_t& FirstNumber(AlarmListDisplayRecord& r) { return r.m_FirstMessageNumber; }
inline uint32_t& LineHeightMode(AlarmListDisplayRecord& r) { return r.LineMode(); }
inline uint16_t& LineHeight(AlarmListDisplayRecord& r) { return r.m_RowHeight; }
} // namespace AlarmListFields
// clang-format on
