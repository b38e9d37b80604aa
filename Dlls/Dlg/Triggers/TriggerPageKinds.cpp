#include "Triggers/TriggerPageKinds.h"

#include "Contracts/StringResources/TextNumbers.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"

namespace
{
// The kinds of the buttons, switches and inputs; the lamp; the displays; the commands.
#define BUTTON_KIND(code) {code, TXT_UI_TRIGGER_1_NONE, {1, 2, 6, -1}, true, false, true, {0, 0, 0}, 0, false, false}
#define COMMAND_KIND(code) {code, 0, {4, 5, 3, 6, -1}, false, false, true, {0, 0, 0}, 0, false, false}

const TriggerPageKind kKinds[] = {
    BUTTON_KIND(TYPE_BIT_BUTTON),
    BUTTON_KIND(TYPE_WORD_BUTTON),
    BUTTON_KIND(TYPE_SCREEN_BUTTON),
    BUTTON_KIND(TYPE_KEY_BUTTON),
    BUTTON_KIND(TYPE_SELECTOR_SWITCH),
    BUTTON_KIND(TYPE_POTENTIO_METER),
    BUTTON_KIND(TYPE_NUM_INPUT),
    BUTTON_KIND(TYPE_CHR_INPUT),
    BUTTON_KIND(TYPE_PRINT_BUTTON),
    BUTTON_KIND(TYPE_MULTI_BUTTON),
    {TYPE_LAMP, 0, {1, 2, 6, -1}, true, false, true, {0, 0, 0}, TXT_UI_TRIGGER_LAMP_GROUP, false, false},
    {TYPE_MESSAGE_SWITCH, TXT_UI_TRIGGER_1_NONE, {1, 2, 6, -1}, true, true, true, {0, 0, 0}, 0, false, false},
    {TYPE_MULTI_LAMP, TXT_UI_TRIGGER_1_NONE, {1, 2, 6, -1}, true, true, true, {0, 0, 0}, 0, false, false},
    {TYPE_PICTURE_DISPLAY, TXT_UI_TRIGGER_2_NONE, {1, 2, 6, -1}, false, false, false,
     {0, TXT_UI_TRIGGER_PICTURE_OPTION_1, TXT_UI_TRIGGER_PICTURE_OPTION_2}, 0, false, true},
    {TYPE_MESSAGE_DISPLAY, TXT_UI_TRIGGER_2_NONE, {1, 2, 6, -1}, false, false, false,
     {TXT_UI_TRIGGER_MESSAGE_OPTION_0, 0, TXT_UI_TRIGGER_MESSAGE_OPTION_2}, 0, false, false},
    {TYPE_NUM_DISPLAY, TXT_UI_TRIGGER_2_NONE, {1, 2, 6, -1}, false, false, false,
     {TXT_UI_TRIGGER_NUMBER_OPTION_0, TXT_UI_TRIGGER_NUMBER_OPTION_1, TXT_UI_TRIGGER_NUMBER_OPTION_2}, 0, false, false},
    {TYPE_BAR_GRAPH, TXT_UI_TRIGGER_NOT_TRIGGERED, {1, 2, 6, -1}, false, false, false,
     {TXT_UI_TRIGGER_BAR_OPTION_0, TXT_UI_TRIGGER_BAR_OPTION_1, 0}, 0, false, false},
    {TYPE_TREND_CHART, TXT_UI_TRIGGER_NOT_TRIGGERED, {1, 2, 6, -1}, false, false, true, {0, 0, 0}, 0, false, false},
    {TYPE_CALENDAR, TXT_UI_TRIGGER_2_NONE, {1, 2, 6, -1}, false, false, false, {0, 0, 0}, 0, true, false},
    COMMAND_KIND(TYPE_BIT_COMMAND),
    COMMAND_KIND(TYPE_WORD_COMMAND),
    COMMAND_KIND(TYPE_SCREEN_COMMAND),
    COMMAND_KIND(TYPE_PRINT_COMMAND),
    COMMAND_KIND(TYPE_MULTI_FUNCTION_COMMAND),
    {TYPE_TIMER, 0, {1, 2, 6, -1}, false, false, true, {0, 0, 0}, 0, false, false},
    {TYPE_SCRIPT_COMMAND, 0, {4, 5, 3, 6, 7}, false, false, true, {0, 0, 0}, 0, false, false},
};
#undef BUTTON_KIND
#undef COMMAND_KIND

// The kinds whose second condition the page does not check (besides having none to show).
constexpr int32_t kNoSecondCheck[] = {TYPE_PICTURE_DISPLAY, TYPE_MESSAGE_DISPLAY, TYPE_NUM_DISPLAY,
                                      TYPE_BAR_GRAPH,       TYPE_TREND_CHART,     TYPE_CALENDAR,
                                      TYPE_BIT_COMMAND,     TYPE_WORD_COMMAND,    TYPE_SCREEN_COMMAND,
                                      TYPE_TIMER,           TYPE_PRINT_COMMAND,   TYPE_SCRIPT_COMMAND,
                                      TYPE_MULTI_FUNCTION_COMMAND};
} // namespace

const TriggerPageKind* TriggerPageKinds::Find(int32_t typeCode)
{
    for (const TriggerPageKind& kind : kKinds)
        if (kind.typeCode == typeCode)
            return &kind;
    return nullptr;
}

TriggerPageKind TriggerPageKinds::WithOneCondition(const TriggerPageKind& row)
{
    TriggerPageKind one = row;
    one.second = false;
    one.checkRowHidden = true;
    one.calendar = false;
    one.noOptionZero = false;
    const bool modes = row.typeCode == TYPE_NUM_DISPLAY || row.typeCode == TYPE_BAR_GRAPH;
    one.optionTexts[0] = modes ? row.optionTexts[0] : 0;
    one.optionTexts[1] = modes ? row.optionTexts[1] : 0;
    one.optionTexts[2] = 0;
    return one;
}

bool TriggerPageKinds::HasSecondCheck(int32_t typeCode)
{
    for (int32_t code : kNoSecondCheck)
        if (code == typeCode)
            return false;
    return true;
}
