#include "Triggers/TriggerPageKinds.h"

#include <iterator>

#include "Contracts/StringResources/TextNumbers.h"
#include "DialogSeries.h"
#include "Frame/DialogLibraryState.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"

namespace
{
// The kinds of the buttons, switches and inputs; the lamp; the displays; the commands.
#define BUTTON_KIND(code) {code, TXT_UI_TRIGGER_PAGE_TITLE, TXT_UI_TRIGGER_1_NONE, {1, 2, 6, -1}, true, false, 0}
#define COMMAND_KIND(code) {code, TXT_UI_TRIGGER_PAGE_TITLE, 0, {4, 5, 3, 6, -1}, false, false, 0}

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
    {TYPE_LAMP, TXT_UI_TRIGGER_PAGE_TITLE, 0, {1, 2, 6, -1}, true, false, TXT_UI_TRIGGER_LAMP_GROUP},
    {TYPE_MESSAGE_SWITCH, TXT_UI_TRIGGER_PAGE_TITLE, TXT_UI_TRIGGER_1_NONE, {1, 2, 6, -1}, true, true, 0},
    {TYPE_MULTI_LAMP, TXT_UI_TRIGGER_PAGE_TITLE, TXT_UI_TRIGGER_1_NONE, {1, 2, 6, -1}, true, true, 0},
    // No screen record of any series keeps a display's trigger option (the condition blocks hold the
    // kind, data type, texts and number only): the page offers none.
    {TYPE_PICTURE_DISPLAY, TXT_UI_TRIGGER_PAGE_TITLE, TXT_UI_TRIGGER_2_NONE, {1, 2, 6, -1}, false, false, 0},
    {TYPE_MESSAGE_DISPLAY, TXT_UI_TRIGGER_PAGE_TITLE, TXT_UI_TRIGGER_2_NONE, {1, 2, 6, -1}, false, false, 0},
    {TYPE_NUM_DISPLAY, TXT_UI_TRIGGER_PAGE_TITLE, TXT_UI_TRIGGER_2_NONE, {1, 2, 6, -1}, false, false, 0},
    {TYPE_BAR_GRAPH, TXT_UI_TRIGGER_PAGE_TITLE, TXT_UI_TRIGGER_NOT_TRIGGERED, {1, 2, 6, -1}, false, false, 0},
    {TYPE_TREND_CHART, TXT_UI_TRIGGER_PAGE_TITLE, TXT_UI_TRIGGER_NOT_TRIGGERED, {1, 2, 6, -1}, false, false, 0},
    {TYPE_CALENDAR, TXT_UI_TRIGGER_PAGE_TITLE, TXT_UI_TRIGGER_2_NONE, {1, 2, 6, -1}, false, false, 0},
    COMMAND_KIND(TYPE_BIT_COMMAND),
    COMMAND_KIND(TYPE_WORD_COMMAND),
    COMMAND_KIND(TYPE_SCREEN_COMMAND),
    COMMAND_KIND(TYPE_PRINT_COMMAND),
    COMMAND_KIND(TYPE_MULTI_FUNCTION_COMMAND),
    {TYPE_TIMER, TXT_UI_TRIGGER_PAGE_TITLE, 0, {1, 2, 6, -1}, false, false, 0},
    {TYPE_SCRIPT_COMMAND, TXT_UI_TRIGGER_PAGE_TITLE, 0, {4, 5, 3, 6, 7}, false, false, 0},
};
#undef BUTTON_KIND
#undef COMMAND_KIND

// The one-condition page: the buttons and inputs under their own title, every kind's item 0 the same
// text.
#define ONE_KIND(code, title, none, ...) {code, title, none, __VA_ARGS__, false, false, 0}
#define ONE_BUTTON(code) ONE_KIND(code, TXT_UI_TRIGGER_OPERATION_PAGE_TITLE, TXT_UI_TRIGGER_1_NONE, {1, 2, 6, -1})
#define ONE_DISPLAY(code) ONE_KIND(code, TXT_UI_TRIGGER_PAGE_TITLE, TXT_UI_TRIGGER_1_NONE, {1, 2, 6, -1})
#define ONE_COMMAND(code) ONE_KIND(code, TXT_UI_TRIGGER_PAGE_TITLE, 0, {4, 5, 3, 6, -1})

const TriggerPageKind kOneConditionKinds[] = {
    ONE_BUTTON(TYPE_BIT_BUTTON),
    ONE_BUTTON(TYPE_WORD_BUTTON),
    ONE_BUTTON(TYPE_SCREEN_BUTTON),
    ONE_BUTTON(TYPE_KEY_BUTTON),
    ONE_BUTTON(TYPE_SELECTOR_SWITCH),
    ONE_BUTTON(TYPE_POTENTIO_METER),
    ONE_BUTTON(TYPE_NUM_INPUT),
    ONE_BUTTON(TYPE_CHR_INPUT),
    ONE_BUTTON(TYPE_PRINT_BUTTON),
    ONE_BUTTON(TYPE_MULTI_BUTTON),
    ONE_KIND(TYPE_LAMP, TXT_UI_TRIGGER_PAGE_TITLE, 0, {1, 2, 6, -1}),
    ONE_DISPLAY(TYPE_PICTURE_DISPLAY),
    ONE_DISPLAY(TYPE_MESSAGE_DISPLAY),
    ONE_DISPLAY(TYPE_NUM_DISPLAY),
    ONE_DISPLAY(TYPE_BAR_GRAPH),
    ONE_DISPLAY(TYPE_TREND_CHART),
    ONE_DISPLAY(TYPE_CALENDAR),
    ONE_COMMAND(TYPE_BIT_COMMAND),
    ONE_COMMAND(TYPE_WORD_COMMAND),
    ONE_COMMAND(TYPE_SCREEN_COMMAND),
    ONE_COMMAND(TYPE_PRINT_COMMAND),
    ONE_COMMAND(TYPE_MULTI_FUNCTION_COMMAND),
    ONE_KIND(TYPE_TIMER, TXT_UI_TRIGGER_PAGE_TITLE, 0, {1, 2, 6, -1}),
    ONE_KIND(TYPE_SCRIPT_COMMAND, TXT_UI_TRIGGER_PAGE_TITLE, 0, {4, 5, 3, 6, 7}),
};
#undef ONE_KIND
#undef ONE_BUTTON
#undef ONE_DISPLAY
#undef ONE_COMMAND

// The kinds whose second condition the page does not check (besides having none to show).
constexpr int32_t kNoSecondCheck[] = {TYPE_PICTURE_DISPLAY, TYPE_MESSAGE_DISPLAY, TYPE_NUM_DISPLAY,
                                      TYPE_BAR_GRAPH,       TYPE_TREND_CHART,     TYPE_CALENDAR,
                                      TYPE_BIT_COMMAND,     TYPE_WORD_COMMAND,    TYPE_SCREEN_COMMAND,
                                      TYPE_TIMER,           TYPE_PRINT_COMMAND,   TYPE_SCRIPT_COMMAND,
                                      TYPE_MULTI_FUNCTION_COMMAND};
} // namespace

const TriggerPageKind* TriggerPageKinds::Find(int32_t typeCode)
{
    const bool two = DialogLibraryState::Series().secondTriggerCondition;
    const TriggerPageKind* first = two ? std::begin(kKinds) : std::begin(kOneConditionKinds);
    const TriggerPageKind* last = two ? std::end(kKinds) : std::end(kOneConditionKinds);
    for (const TriggerPageKind* kind = first; kind != last; ++kind)
        if (kind->typeCode == typeCode)
            return kind;
    return nullptr;
}

bool TriggerPageKinds::HasSecondCheck(int32_t typeCode)
{
    for (int32_t code : kNoSecondCheck)
        if (code == typeCode)
            return false;
    return true;
}
