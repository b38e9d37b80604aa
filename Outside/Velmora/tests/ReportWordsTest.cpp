// The report names a setting with the words its page shows: a part's operation condition prints the
// kind the record holds as the trigger-condition page lists it, a port's use as the communication
// interface page lists it.
#include <gtest/gtest.h>

#include <cstring>

#include "Contracts/StringResources/TextNumbers.h"
#include "StringTables.h"

namespace
{
// The condition kinds and the report's text of each (the report's condition-kind lookup), beside the
// item the trigger-condition page lists for that kind. Kind 7, the periodic trigger, prints a text the
// data-logging block shares for its trigger sampling, and is left out.
TEST(ReportWordsTest, AnOperationConditionPrintsItsKindAsTheTriggerPageNamesIt)
{
    const struct
    {
        int kind;
        uint32_t printText;
        uint32_t pageText;
    } cases[] = {
        {0, 3091, TXT_UI_TRIGGER_1_NONE},          {1, 3054, TXT_UI_TRIGGER_ON_RISE},
        {2, 3055, TXT_UI_TRIGGER_ON_FALL},         {3, 3053, TXT_UI_TRIGGER_WHILE_CONDITION},
        {4, 3147, TXT_UI_TRIGGER_WHILE_ON},        {5, 3148, TXT_UI_TRIGGER_WHILE_OFF},
        {6, 3208, TXT_UI_TRIGGER_ON_CHANGE},
    };
    for (const auto& c : cases)
    {
        const char* printed = LookUpText(kPrintTexts, c.printText);
        const char* listed = LookUpText(kUiTexts, c.pageText);
        ASSERT_TRUE(printed != nullptr && listed != nullptr) << "kind " << c.kind;
        EXPECT_STREQ(listed, printed) << "kind " << c.kind;
    }
}

// The port uses and the report's text of each (the port block's use lookup), beside the item the
// communication interface page lists for that use; the report writes its words in sentence case.
TEST(ReportWordsTest, APortPrintsItsUseAsTheCommunicationPageNamesIt)
{
    const struct
    {
        int use;
        uint32_t printText;
        uint32_t pageText;
    } cases[] = {
        {0, 207, TXT_UI_USER_PROTOCOL},           {1, 214, TXT_UI_COMM_USE_HOST},
        {2, 208, TXT_UI_COMM_USE_OILINK_MASTER},  {4, 209, TXT_UI_COMM_USE_OILINK_SLAVE},
        {8, 213, TXT_UI_COMM_USE_PRINTER},        {16, 210, TXT_UI_BUILT_IN_PROTOCOL_16},
        {32, 211, TXT_UI_BUILT_IN_PROTOCOL_32},   {64, 212, TXT_UI_BUILT_IN_PROTOCOL_64},
    };
    for (const auto& c : cases)
    {
        const char* printed = LookUpText(kPrintTexts, c.printText);
        const char* listed = LookUpText(kUiTexts, c.pageText);
        ASSERT_TRUE(printed != nullptr && listed != nullptr) << "use " << c.use;
        EXPECT_EQ(0, _stricmp(listed, printed)) << "use " << c.use << ": " << listed << " / " << printed;
    }
}

// The values a part's or a setting's row prints, each beside the item its page lists for that value:
// the report's lookup of the row (its text numbers) on one side, the page's own text on the other.
TEST(ReportWordsTest, ARowPrintsItsValueAsItsPageListsIt)
{
    const struct
    {
        const char* row;
        uint32_t printText;
        uint32_t pageText;
    } cases[] = {
        {"selector switch kind 0", 4804, TXT_UI_SELSW_TYPE_0},
        {"selector switch kind 1", 4805, TXT_UI_SELSW_TYPE_1},
        {"selector switch kind 2", 4806, TXT_UI_SELSW_TYPE_2},
        {"selector switch kind 3", 4807, TXT_UI_SELSW_TYPE_3},
        {"selector switch kind 4", 4808, TXT_UI_SELSW_TYPE_4},
        {"selector switch kind 5", 4809, TXT_UI_SELSW_TYPE_5},
        {"selector switch kind 6", 4810, TXT_UI_SELSW_TYPE_6},
        {"meter kind 0", 7803, TXT_UI_METER_KIND_90},
        {"meter kind 1", 7804, TXT_UI_METER_KIND_180},
        {"meter kind 2", 7805, TXT_UI_METER_KIND_270},
        {"bar graph direction 0", 3143, TXT_UI_BAR_DIRECTION_0},
        {"bar graph direction 1", 3144, TXT_UI_BAR_DIRECTION_1},
        {"bar graph direction 2", 7204, TXT_UI_BAR_DIRECTION_2},
        {"bar graph direction 3", 7205, TXT_UI_BAR_DIRECTION_3},
        {"weight 1", 29166, TXT_UI_VALUE_WEIGHT_REGULAR},
        {"weight 2", 29165, TXT_UI_VALUE_WEIGHT_BOLD},
        {"registered text weight 1", 3030, TXT_UI_FONT_STYLE_REGULAR},
        {"registered text weight 2", 3029, TXT_UI_FONT_STYLE_BOLD},
        {"pie chart kind 0", 3184, TXT_UI_PIE_TYPE_HORIZONTAL},
        {"pie chart kind 1", 3185, TXT_UI_PIE_TYPE_VERTICAL},
        {"pie chart kind 2", 7604, TXT_UI_PIE_TYPE_PIE},
        {"keypad kind 0", 29139, TXT_UI_KEYPAD_BY_NUMBER},
        {"keypad kind 1", 29140, TXT_UI_KEYPAD_NONE},
        {"keypad kind 2", 29138, TXT_UI_KEYPAD_FIXED},
        {"operation log item 0", 20045, TXT_UI_OPLOG_OPERATION_1},
        {"operation log item 1", 20046, TXT_UI_OPLOG_OPERATION_2},
        {"operation log item 2", 20048, TXT_UI_OPLOG_OPERATION_3},
        {"operation log item 3", 20047, TXT_UI_OPLOG_OPERATION_4},
        {"operation log item 4", 20049, TXT_UI_OPLOG_OPERATION_5},
        {"operation log item 5", 20050, TXT_UI_OPLOG_OPERATION_6},
        {"bit action 0", 3003, TXT_UI_BIT_ACTION_SET},
        {"bit action 1", 3145, TXT_UI_BIT_ACTION_RESET},
        {"bit action 2", 3146, TXT_UI_BIT_ACTION_MOMENTARY},
        {"bit action 3", 3162, TXT_UI_BIT_ACTION_MOMENTARY_RESET},
        {"bit action 4", 20008, TXT_UI_BIT_ACTION_INVERT},
        {"bit action 5", 3078, TXT_UI_BIT_ACTION_COPY_WORDS},
        {"bit action 2 of an action", 3271, TXT_UI_BIT_OPERATION_MOMENTARY},
        {"word operation 0", 3249, TXT_UI_WORD_OPERATION_WRITE},
        {"word operation 2", 3272, TXT_UI_WORD_OPERATION_ALTERNATE},
        {"word operation 3", 29001, TXT_UI_WORD_OPERATION_MOMENTARY},
        {"word operation 5", 29002, TXT_UI_WORD_OPERATION_COPY},
        {"word operation 6", 3079, TXT_UI_WORD_OPERATION_ADD},
        {"word operation 7", 3080, TXT_UI_WORD_OPERATION_SUBTRACT},
        {"word operation 8", 3081, TXT_UI_WORD_OPERATION_MULTIPLY},
        {"word operation 9", 3082, TXT_UI_WORD_OPERATION_DIVIDE},
        {"word operation 10", 3086, TXT_UI_WORD_OPERATION_REMAINDER},
        {"word operation 11", 3084, TXT_UI_WORD_OPERATION_OR},
        {"word operation 12", 3083, TXT_UI_WORD_OPERATION_AND},
        {"word operation 13", 3085, TXT_UI_WORD_OPERATION_XOR},
        {"alarm channel kind 1", 114, TXT_UI_ALARM_CHANNEL_FLAG_ON},
        {"alarm channel kind 0", 115, TXT_UI_ALARM_CHANNEL_FLAG_OFF},
        {"pen style 0", 29031, TXT_UI_DTCURSOR_LAYOUT_1},
        {"pen style 1", 29032, TXT_UI_DTCURSOR_LAYOUT_2},
        {"pen style 2", 29033, TXT_UI_DTCURSOR_LAYOUT_3},
        {"pen style 3", 29034, TXT_UI_DTCURSOR_LAYOUT_4},
        {"pen style 4", 29035, TXT_UI_DTCURSOR_LAYOUT_5},
        {"pen style 5", 29036, TXT_UI_DTCURSOR_LAYOUT_6},
        {"pen page style 0", 29031, TXT_UI_PEN_STYLE_0},
        {"pen page style 1", 29032, TXT_UI_PEN_STYLE_1},
        {"pen width 1", 7422, TXT_UI_PEN_WIDTH_1},
        {"pen width 2", 7423, TXT_UI_PEN_WIDTH_2},
        {"pen width 3", 7424, TXT_UI_PEN_WIDTH_3},
        {"pen width 5", 7425, TXT_UI_PEN_WIDTH_5},
        {"host station address label", 237, TXT_UI_HOST_STATION_COLUMN_ADDRESS},
        {"host station port label", 238, TXT_UI_HOST_STATION_COLUMN_PORT},
        {"alarm record label", 269, TXT_UI_ALARM_CHANNEL_COLUMN_OPTION_B},
        {"alarm record off", 270, TXT_UI_ALARM_CHANNEL_OPTION_B_OFF},
        {"alarm record on", 271, TXT_UI_ALARM_CHANNEL_OPTION_B_ON},
        {"alarm screen label", 80, TXT_UI_ALARM_CHANNEL_COLUMN_EXTRA},
        {"printer size 0", 29061, TXT_UI_PRINTER_CHOICE_0},
        {"printer size 3", 29064, TXT_UI_PRINTER_CHOICE_3},
        {"base screen choice 0", 507, TXT_UI_BASE_CHOICE_0},
        {"base screen choice 1", 532, TXT_UI_BASE_CHOICE_1},
        {"system text size 1", 48, TXT_UI_SYSTEM_LIST1290_SECOND},
        {"system word order 2", 229, TXT_UI_SYSTEM_LIST1302_THIRD},
        {"selector switch position 0", 4820, TXT_UI_SELSW_POSITION_1},
        {"selector switch position 1", 4821, TXT_UI_SELSW_POSITION_2},
        {"selector switch position 2", 4822, TXT_UI_SELSW_POSITION_3},
        {"selector switch position 3", 4823, TXT_UI_SELSW_POSITION_4},
    };
    for (const auto& c : cases)
    {
        const char* printed = LookUpText(kPrintTexts, c.printText);
        const char* listed = LookUpText(kUiTexts, c.pageText);
        ASSERT_TRUE(printed != nullptr && listed != nullptr) << c.row;
        EXPECT_STREQ(listed, printed) << c.row;
    }
}

// Each row's label, by the number its writer prints it under, names the value the row prints in its
// window's words; the values whose window text is a dialog caption rather than a numbered text are
// compared with that caption here too.
TEST(ReportWordsTest, ARowsLabelNamesWhatTheRowPrints)
{
    const struct
    {
        uint32_t printText;
        const char* words;
    } cases[] = {
        {56, "Alarm log mode"},
        {57, "Keep the oldest alarms"},
        {58, "Overwrite the oldest alarms"},
        {20081, "Channels"},
        {6608, "Word channels"},
        {29022, "Bit channels"},
        {29021, "Kind"},
        {3028, "Weight"},
        {7405, "Samples"},
        {29071, "Samples shown"},
        {29030, "Pen "},
        {7413, "Line style"},
        {7414, "Line width"},
        {7206, "Minimum"},
        {29011, "Maximum"},
        {29012, "Base value"},
        {4803, "Switch kind"},
        {7802, "Meter kind"},
        {3002, "Operation"},
        {41, "System messages"},
        {189, "Alarm banner"},
        {191, "Buzzer on error"},
        {181, "Error banner"},
        {39, "Backlight delay"},
        {513, "Left icon"},
        {514, "Right icon"},
        {29101, "Option 2"},
        {12007, "Use a list of accounts"},
        {3042, "Separate OFF text"},
        {79, "Message number"},
        {30, "Signal level"},
        {20019, "Copy the log data"},
        {20020, "Copy address"},
        {20021, "Target"},
        {20025, "Count"},
        {20027, "Option"},
        {29112, "Done bit"},
        {29121, "Triggered internal word"},
        {29122, "Continuous internal word"},
        {29123, "Continuous internal bit"},
        {124, "Feed after each print"},
        {125, "Print size"},
        {1502, "Message number"},
        {3021, "Font"},
    };
    for (const auto& c : cases)
    {
        const char* printed = LookUpText(kPrintTexts, c.printText);
        ASSERT_NE(nullptr, printed) << c.printText;
        EXPECT_STREQ(c.words, printed) << c.printText;
    }
}
} // namespace
