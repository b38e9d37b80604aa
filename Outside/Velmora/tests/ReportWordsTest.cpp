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
} // namespace
