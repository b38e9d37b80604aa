#include "HubTexts.h"

#include "Contracts/Hub/HubMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "UiText.h"

namespace
{
const UINT kCommonTexts[] = {TXT_UI_KIND_BASE_SCREEN, TXT_UI_KIND_POPUP_SCREEN, TXT_UI_KIND_LIBRARY_SCREEN,
                             TXT_UI_KIND_SCREEN_3,    TXT_UI_KIND_SCREEN_4,     TXT_UI_KIND_SCREEN_5};

// The words compared by MatchCommonText, in the order they are tried, with the index each answers.
struct CommonMatch
{
    UINT textNumber;
    int32_t index;
};
const CommonMatch kCommonMatches[] = {
    {TXT_UI_KIND_BASE_SCREEN, 0}, {TXT_UI_KIND_POPUP_SCREEN, 1}, {TXT_UI_KIND_SCREEN_4, 4},
    {TXT_UI_KIND_SCREEN_5, 5},    {TXT_UI_KIND_SCREEN_3, 3},
};

const UINT kFigureNames[] = {
    TXT_UI_FIGURE_LINE,    TXT_UI_FIGURE_POLYLINE,  TXT_UI_FIGURE_POLYGON, TXT_UI_FIGURE_FIXED_3,
    TXT_UI_FIGURE_FIXED_4, TXT_UI_FIGURE_FIXED_5,   TXT_UI_FIGURE_PAINT,   TXT_UI_FIGURE_FIXED_7,
    TXT_UI_FIGURE_FIXED_8, TXT_UI_FIGURE_RECTANGLE, TXT_UI_FIGURE_ELLIPSE, TXT_UI_FIGURE_ARC,
    TXT_UI_FIGURE_PIE,     TXT_UI_FIGURE_TEXT,      TXT_UI_FIGURE_PICTURE,
};
constexpr int kFirstPart = 501;
const UINT kPartNames[] = {
    TXT_UI_PART_BIT_BUTTON,
    TXT_UI_PART_WORD_BUTTON,
    TXT_UI_PART_SCREEN_BUTTON,
    TXT_UI_PART_KEY_BUTTON,
    TXT_UI_PART_SELECTOR_SWITCH,
    TXT_UI_PART_POTENTIOMETER,
    TXT_UI_PART_NUM_INPUT,
    TXT_UI_PART_CHR_INPUT,
    TXT_UI_PART_LAMP,
    TXT_UI_PART_PICTURE_DISPLAY,
    TXT_UI_PART_MESSAGE_DISPLAY,
    TXT_UI_PART_MESSAGE_SWITCH,
    TXT_UI_PART_ALARM_LIST_DISPLAY,
    TXT_UI_PART_ALARM_LOG,
    TXT_UI_PART_NUM_DISPLAY,
    TXT_UI_PART_BAR_GRAPH,
    TXT_UI_PART_TREND_CHART,
    TXT_UI_PART_PIE_CHART,
    TXT_UI_PART_METER,
    TXT_UI_PART_CALENDAR,
    TXT_UI_PART_BIT_COMMAND,
    TXT_UI_PART_WORD_COMMAND,
    TXT_UI_PART_SCREEN_COMMAND,
    TXT_UI_PART_TIMER,
};
static_assert(sizeof(kFigureNames) / sizeof(kFigureNames[0]) == 15, "figures 0 to 14");
static_assert(sizeof(kPartNames) / sizeof(kPartNames[0]) == 24, "parts 501 to 524");

// Later part kinds: a numbered name, a fixed name, or (kinds not listed) none.
struct LaterPartName
{
    int typeCode;
    UINT textNumber;
    LPCSTR fixedName;
};
const LaterPartName kLaterPartNames[] = {
    {526, TXT_UI_PART_PRINT_BUTTON, nullptr},
    {529, 0, "LISTDISPLAY"},
    {530, TXT_UI_PART_PRINT_COMMAND, nullptr},
    {531, TXT_UI_PART_SCRIPT_COMMAND, nullptr},
    {533, 0, "TOUCHSWITCH"},
    {535, TXT_UI_PART_MULTI_BUTTON, nullptr},
    {536, TXT_UI_PART_MULTI_FUNCTION_COMMAND, nullptr},
    {537, TXT_UI_PART_KEY_COMMAND, nullptr},
    {543, TXT_UI_PART_VIDEO_DISPLAY, nullptr},
};

// The reserved names in the order compared, each with the type code it answers. The meter's name
// answers 524 as the timer's does, not 519: the senders take it so.
struct ReservedName
{
    UINT textNumber;
    int32_t typeCode;
};
const ReservedName kReservedNames[] = {
    {TXT_UI_RESERVED_BIT_BUTTON, 501},
    {TXT_UI_RESERVED_WORD_BUTTON, 502},
    {TXT_UI_RESERVED_SCREEN_BUTTON, 503},
    {TXT_UI_RESERVED_KEY_BUTTON, 504},
    {TXT_UI_RESERVED_NUM_INPUT, 507},
    {TXT_UI_RESERVED_CHR_INPUT, 508},
    {TXT_UI_RESERVED_LAMP, 509},
    {TXT_UI_RESERVED_PICTURE_DISPLAY, 510},
    {TXT_UI_RESERVED_MESSAGE_DISPLAY, 511},
    {TXT_UI_RESERVED_MESSAGE_SWITCH, 512},
    {TXT_UI_RESERVED_ALARM_LIST_DISPLAY, 513},
    {TXT_UI_RESERVED_ALARM_LOG, 514},
    {TXT_UI_RESERVED_NUM_DISPLAY, 515},
    {TXT_UI_RESERVED_BAR_GRAPH, 516},
    {TXT_UI_RESERVED_TREND_CHART, 517},
    {TXT_UI_RESERVED_PIE_CHART, 518},
    {TXT_UI_RESERVED_METER, 524},
    {TXT_UI_RESERVED_CALENDAR, 520},
    {TXT_UI_RESERVED_BIT_COMMAND, 521},
    {TXT_UI_RESERVED_WORD_COMMAND, 522},
    {TXT_UI_RESERVED_SCREEN_COMMAND, 523},
    {TXT_UI_RESERVED_TIMER, 524},
    {TXT_UI_RESERVED_525, 525},
    {TXT_UI_RESERVED_PRINT_BUTTON, 526},
    {TXT_UI_RESERVED_527, 527},
    {TXT_UI_RESERVED_528, 528},
    {TXT_UI_RESERVED_SELECTOR_SWITCH, 505},
    {TXT_UI_RESERVED_PRINT_COMMAND, 530},
    {TXT_UI_RESERVED_POTENTIOMETER, 506},
};
static_assert(sizeof(kReservedNames) / sizeof(kReservedNames[0]) == 29, "texts 40000 to 40028");

CString UiText(UINT number)
{
    CString text;
    FetchUiText(number, text);
    return text;
}
} // namespace

BOOL HubTexts::GetCommonText(int index, CString& text)
{
    if (index < 0 || index >= static_cast<int>(sizeof(kCommonTexts) / sizeof(kCommonTexts[0])))
        return FALSE;
    FetchUiText(kCommonTexts[index], text);
    return TRUE;
}

BOOL HubTexts::MatchCommonText(LPCSTR text, int32_t& index)
{
    CString candidate(text);
    for (const CommonMatch& match : kCommonMatches)
    {
        if (candidate.CompareNoCase(UiText(match.textNumber)) == 0)
        {
            index = match.index;
            return TRUE;
        }
    }
    return FALSE;
}

BOOL HubTexts::GetKindText(int typeCode, CString& text)
{
    UINT number = 0;
    if (typeCode >= 0 && typeCode < 15)
        number = kFigureNames[typeCode];
    else if (typeCode >= kFirstPart && typeCode < kFirstPart + 24)
        number = kPartNames[typeCode - kFirstPart];
    for (const LaterPartName& later : kLaterPartNames)
    {
        if (later.typeCode != typeCode)
            continue;
        if (later.fixedName != nullptr)
        {
            text = later.fixedName;
            return TRUE;
        }
        number = later.textNumber;
    }
    if (number == 0)
        return FALSE;
    FetchUiText(number, text);
    return TRUE;
}

int32_t HubTexts::ReservedNameType(LPCSTR name)
{
    CString candidate(name);
    for (const ReservedName& reserved : kReservedNames)
    {
        if (candidate.CompareNoCase(UiText(reserved.textNumber)) == 0)
            return reserved.typeCode;
    }
    return HUB_NOT_RESERVED;
}
