/*
 * Holds the table that ties type codes, kind names and record levels together, and searches it in
 * either direction. Lookups by code go through FindScreenObjectType, and KindOfTypeCode builds on
 * it. The table is constant and lives as long as the program, so callers may keep the returned
 * pointers but must not free them.
 */
#include "Records/ScreenObjects/ScreenObjectTypes.h"

#include <cstring>
#include <iterator>

namespace
{
using L = ScreenObjectLevel;

// Codes 3, 4, 5, 7 and 8 are the fixed polygons.
constexpr ScreenObjectType kTypes[] = {
    {TYPE_LINE, nullptr, L::Figure},
    {TYPE_POLYLINE, nullptr, L::Figure},
    {TYPE_POLYGON, nullptr, L::Figure},
    {3, nullptr, L::Figure},
    {4, nullptr, L::Figure},
    {5, nullptr, L::Figure},
    {TYPE_PAINT_FILL, nullptr, L::Figure},
    {7, nullptr, L::Figure},
    {8, nullptr, L::Figure},
    {TYPE_RECTANGLE, nullptr, L::Figure},
    {TYPE_ELLIPSE, nullptr, L::Figure},
    {TYPE_ARC, nullptr, L::Figure},
    {TYPE_PIE, nullptr, L::Figure},
    {TYPE_TEXT, nullptr, L::Figure},
    {TYPE_PICTURE, nullptr, L::Figure},
    {TYPE_BIT_BUTTON, "BitButton", L::ButtonParts},
    {TYPE_WORD_BUTTON, "WordButton", L::ButtonParts},
    {TYPE_SCREEN_BUTTON, "ScreenButton", L::ButtonParts},
    {TYPE_KEY_BUTTON, "KeyButton", L::ButtonParts},
    {TYPE_SELECTOR_SWITCH, "SelectorSwitch", L::ButtonParts},
    {TYPE_POTENTIO_METER, "PotentioMeter", L::Parts},
    {TYPE_NUM_INPUT, "NumInput", L::DataParts},
    {TYPE_CHR_INPUT, "ChrInput", L::DataParts},
    {TYPE_LAMP, "Lamp", L::ButtonParts},
    {TYPE_PICTURE_DISPLAY, "PictureDisplay", L::Parts},
    {TYPE_MESSAGE_DISPLAY, "MessageDisplay", L::DataParts},
    {TYPE_MESSAGE_SWITCH, "MessageSwitch", L::DataParts},
    {TYPE_ALARM_LIST_DISPLAY, "AlarmListDisplay", L::Parts},
    {TYPE_ALARM_LOG, "AlarmLog", L::Parts},
    {TYPE_NUM_DISPLAY, "NumDisplay", L::DataParts},
    {TYPE_BAR_GRAPH, "BarGraph", L::DataParts},
    {TYPE_TREND_CHART, "TrendChart", L::DataParts},
    {TYPE_PIE_CHART, "PieChart", L::Parts},
    {TYPE_METER, "Meter", L::DataParts},
    {TYPE_CALENDAR, "Calendar", L::DataParts},
    {TYPE_BIT_COMMAND, "BitCommand", L::Parts},
    {TYPE_WORD_COMMAND, "WordCommand", L::Parts},
    {TYPE_SCREEN_COMMAND, "ScreenCommand", L::Parts},
    {TYPE_TIMER, "Timer", L::Parts},
    {TYPE_PRINT_BUTTON, "PrintButton", L::ButtonParts},
    {TYPE_PRINT_COMMAND, "PrintCommand", L::Parts},
    {TYPE_SCRIPT_COMMAND, "ScriptCommand", L::Parts},
    {TYPE_MULTI_LAMP, "MultiLamp", L::ButtonParts},
    {TYPE_MULTI_BUTTON, "MultiButton", L::ButtonParts},
    {TYPE_MULTI_FUNCTION_COMMAND, "MultiFunctionCommand", L::Parts},
    {TYPE_VIDEO_DISPLAY, "VideoDisplay", L::Parts},
};
} // namespace

const ScreenObjectType* GetScreenObjectTypes(int& count)
{
    count = static_cast<int>(std::size(kTypes));
    return kTypes;
}

// Searches row by row because the codes have gaps, such as 14 to 501, and cannot serve as an
// index. Codes 15, 16 and 525 have constants but no row, so they give null.
const ScreenObjectType* FindScreenObjectType(int32_t typeCode)
{
    for (const ScreenObjectType& type : kTypes)
        if (type.m_TypeCode == typeCode)
            return &type;
    return nullptr;
}

int32_t TypeCodeOfKind(const char* kindName)
{
    // strcmp must not receive a null pointer; -1 is free to mean failure because no row uses it.
    if (kindName == nullptr)
        return -1;
    // Figure rows have no name and are skipped before the comparison. "PieChart" gives 518, while
    // "piechart" differs in case and gives -1.
    for (const ScreenObjectType& type : kTypes)
        if (type.m_KindName != nullptr && std::strcmp(type.m_KindName, kindName) == 0)
            return type.m_TypeCode;
    return -1;
}

const char* KindOfTypeCode(int32_t typeCode)
{
    const ScreenObjectType* type = FindScreenObjectType(typeCode);
    // Null has two meanings here: code 9 has a row without a name, code 15 has no row. Use
    // FindScreenObjectType to tell them apart.
    return type != nullptr ? type->m_KindName : nullptr;
}
