/*
 * Finds the display text of a part kind in a constant table searched by type code. An entry
 * carries either a text number or a fixed word, and the caller has to tell which: a text number of
 * 0 means the word applies.
 */
#include "PartBases/PartKindTexts.h"

#include "Contracts/StringResources/TextNumbers.h"

namespace
{
// clang-format off
const PartKindText kKindTexts[] = {
    {501, TXT_UI_KIND_TEXT_BIT_BUTTON, nullptr},
    {502, TXT_UI_KIND_TEXT_WORD_BUTTON, nullptr},
    {503, TXT_UI_KIND_TEXT_SCREEN_BUTTON, nullptr},
    {504, TXT_UI_KIND_TEXT_KEY_BUTTON, nullptr},
    {505, TXT_UI_KIND_TEXT_SELECTOR_SWITCH, nullptr},
    {506, TXT_UI_KIND_TEXT_POTENTIOMETER, nullptr},
    {507, TXT_UI_KIND_TEXT_NUM_INPUT, nullptr},
    {508, TXT_UI_KIND_TEXT_CHR_INPUT, nullptr},
    {509, TXT_UI_KIND_TEXT_LAMP, nullptr},
    {510, TXT_UI_KIND_TEXT_PICTURE_DISPLAY, nullptr},
    {511, TXT_UI_KIND_TEXT_MESSAGE_DISPLAY, nullptr},
    {512, TXT_UI_KIND_TEXT_MESSAGE_SWITCH, nullptr},
    {513, TXT_UI_KIND_TEXT_ALARM_LIST_DISPLAY, nullptr},
    {514, TXT_UI_KIND_TEXT_ALARM_LOG, nullptr},
    {515, TXT_UI_KIND_TEXT_NUM_DISPLAY, nullptr},
    {516, TXT_UI_KIND_TEXT_BAR_GRAPH, nullptr},
    {517, TXT_UI_KIND_TEXT_TREND_CHART, nullptr},
    {518, TXT_UI_KIND_TEXT_PIE_CHART, nullptr},
    {519, TXT_UI_KIND_TEXT_METER, nullptr},
    {520, TXT_UI_KIND_TEXT_CALENDAR, nullptr},
    {521, TXT_UI_KIND_TEXT_BIT_COMMAND, nullptr},
    {522, TXT_UI_KIND_TEXT_WORD_COMMAND, nullptr},
    {523, TXT_UI_KIND_TEXT_SCREEN_COMMAND, nullptr},
    {524, TXT_UI_KIND_TEXT_TIMER, nullptr},
    {526, TXT_UI_KIND_TEXT_PRINT_BUTTON, nullptr},
    {529, 0, "LISTDISPLAY"},
    {530, TXT_UI_KIND_TEXT_PRINT_COMMAND, nullptr},
    {531, TXT_UI_KIND_TEXT_SCRIPT_COMMAND, nullptr},
    {533, 0, "TOUCHSWITCH"},
    {534, TXT_UI_KIND_TEXT_MULTI_LAMP, nullptr},
    {535, TXT_UI_KIND_TEXT_MULTI_BUTTON, nullptr},
    {536, TXT_UI_KIND_TEXT_MULTI_FUNCTION_COMMAND, nullptr},
    {543, TXT_UI_KIND_TEXT_VIDEO_DISPLAY, nullptr},
};
// clang-format on
} // namespace

// The result points into the constant table, so it stays valid for the whole run and must not be
// freed. For 501 the fixed word is null; for 529 the text number is 0 and the word is
// "LISTDISPLAY".
const PartKindText* FindPartKindText(int32_t typeCode)
{
    // The codes have gaps, such as 525, 527 and 532, so the code less 501 would not serve as an
    // index.
    for (const PartKindText& entry : kKindTexts)
        if (entry.typeCode == typeCode)
            return &entry;
    // A code in a gap, such as 525, ends here, so callers must check for null before reading the
    // entry.
    return nullptr;
}
