// The axis titles of the graph parts (trend chart, bar graph): what a title shows and in which font,
// its lines drawn from a start point the part places, its object information, and its message use
// while the texts come from the message manager.
#pragma once
#include <functional>

#include "CDC.h"
#include "CString.h"
#include "Records/ScreenObjects/DataPartsRecord.h"
#include "Records/ScreenObjects/ObjectTextRecord.h"

struct AxisTitleLook
{
    CString text;
    COLORREF colour = 0;
    LOGFONTA logFont = {};
    int characterExtra = 0;
    int lineSpacing = 0;
};

namespace AxisTitleFields
{
inline uint32_t& TitleShown(DataLimitBlock& axis)
{
    return axis.m_TitleShown;
}
inline uint32_t& TitleFontNumber(DataLimitBlock& axis)
{
    return axis.m_TitleFontNumber;
}
inline CString& TitleText(DataLimitBlock& axis)
{
    return axis.m_TitleText;
}
inline uint32_t& TitleColour(DataLimitBlock& axis)
{
    return axis.m_TitleColour;
}
inline int32_t& TitleMessage(DataLimitBlock& axis)
{
    return reinterpret_cast<int32_t&>(axis.m_TitleMessageNumber);
}
} // namespace AxisTitleFields

// The record's text in its title font or, with texts from the message manager, the message: whole
// in its own font, else its first line in its panel font. A vertical title runs upward.
AxisTitleLook LookOfAxisTitle(DataPartsRecord& record, DataLimitBlock& axis, bool vertical);

// Draws the title's lines, the first at the point the part gives for half the widest line's width
// (less the character spacing); each further line one line height and the line spacing on, to the
// right of a vertical title, below a horizontal one. The text settings are restored.
void DrawAxisTitleLines(CDC* dc, const AxisTitleLook& look, bool vertical,
                        const std::function<POINT(int halfWidth)>& firstLine);

// The object information's title: its message (number and text) with texts from the message manager,
// and while the title is shown its text with the LOGFONT it is drawn in.
void FillAxisTitleInfo(ObjectTextRecord& info, DataPartsRecord& record, DataLimitBlock& axis);

// Both axes' title messages, while the texts come from the message manager.
int RegisterAxisTitleMessages(DataPartsRecord& record);
int ReleaseAxisTitleMessages(DataPartsRecord& record);
int MoveAxisTitleMessages(DataPartsRecord& oldRecord, DataPartsRecord& newRecord);
