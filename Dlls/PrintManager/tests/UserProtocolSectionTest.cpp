// The user-protocols chapter over a trigger-conditions double that names condition n "C<n>".
#include <gtest/gtest.h>

#include <string>

#include "CUserProtocolSection.h"
#include "Contracts/TriggerConditions/TriggerConditionMessages.h"
#include "PartWriterFixture.h"
#include "Records/Communication/CommInterfaceSetting.h"
#include "SlotTable.h"

namespace
{
// Writes the name into the caller's string, so condition 5 reads "C5". Other messages get 0 and
// leave lParam untouched.
LRESULT AnswerConditions(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_TRIG_GET_TEXT)
        return 0;
    *reinterpret_cast<CString*>(lParam) = ("C" + std::to_string(wParam)).c_str();
    return 1;
}

class UserProtocolSectionTest : public PartWriterFixture
{
protected:
    // The window is constructed before this body runs, so the slot receives a live window.
    UserProtocolSectionTest() { PutDouble(SLOT_TRIGGER_CONDITIONS, m_conditions); }

    // One protocol "Line" number 7 with one command.
    UserCommSetting& AddCommand()
    {
        auto* protocol = new CommInterfaceSetting;
        protocol->m_ProtocolName = "Line";
        protocol->m_ProtocolValue = 7;
        protocol->m_StateWord = 8; // changed in the protocol manager: not printed
        auto* command = new UserCommSetting;
        command->m_CommandName = "Read";
        command->m_CommandAddress1 = 1;
        command->m_CommandAddress2 = 2;
        command->m_CommandOption = 1;
        // The two values differ so that the rows show which one was taken: 30 appears in row 3511
        // and 40 in row 3512.
        command->m_CommandValue1 = 30;
        command->m_CommandValue2 = 40;
        // Number 5 is printed as the name "C5" in rows 3515 and 3516, but as the bare number "5"
        // in row 3517.
        command->m_Trigger.m_ConditionNumbers[0] = 5;
        SubCommand* port = SubCommand::Create(0);
        port->m_DescriptionText = "STX";
        command->m_SubCommands.Add(TakeOwnership(port));
        protocol->m_UserComms.Add(TakeOwnership(command));
        m_settings.m_UserProtocols.Add(TakeOwnership(protocol));
        // The settings own the protocol and its command; the caller gets only a reference for
        // adjusting it and must fetch a new one after DeleteAll.
        return *command;
    }

    RecordingWindow m_conditions{AnswerConditions};
};

// The calls expected at the start of the chapter with or without protocols.
const CallList kOpening = {"DrawRule(3)", Heading(3501), "DrawRule(2)", "NewLines(1)"};

TEST_F(UserProtocolSectionTest, WithoutProtocolsTheChapterSaysSo)
{
    CUserProtocolSection().Print(m_settings);
    // With no protocols the chapter goes from its opening straight to heading 3502 and a closing
    // rule; no table is begun.
    EXPECT_TRUE(CallsAre(Calls(), Joined({kOpening, {Heading(3502), "DrawRule(1)"}})));
}

TEST_F(UserProtocolSectionTest, ACommandPrintsTheRowsOfItsKindAndAction)
{
    // Kind 0 prints row 3512 in each of its cases, while kind 1 prints row 3511 only when there is
    // an action. Without an action, code 0 gives text 3056 and code -1 drops row 3514. For action
    // 4, code 6 gives text 3521; for action 6, code 7 gives an empty value. The last case has
    // neither a known kind nor a known action and keeps only row 3513, empty.
    const struct
    {
        const char* name;
        uint16_t kind;
        uint32_t action;
        int32_t code;
        CallList rows; // from row 3510 to row 3518
    } cases[] = {
        {"kind 0, no action, no code", 0, 0, -1, {Row(3512, "40", 1), TextRow(3513, 3091, 1)}},
        {"kind 1, no action", 1, 0, 0, {TextRow(3513, 3091, 1), TextRow(3514, 3056, 1)}},
        {"kind 1, on rising edge", 1, 4, 6,
         {Row(3511, "30", 1), TextRow(3513, 3147, 1), TextRow(3514, 3521, 1), Row(3515, "C5", 1)}},
        {"an expression", 0, 6, 7, {Row(3512, "40", 1), TextRow(3513, 3208, 1), Row(3514, "", 1), Row(3516, "C5", 1)}},
        {"a trigger condition", 0, 7, -1, {Row(3512, "40", 1), TextRow(3513, 86, 1), Row(3517, "5", 1)}},
        {"an unknown kind and action", 2, 9, -1, {Row(3513, "", 1)}},
    };
    for (const auto& c : cases)
    {
        // Removes the protocol of the previous case; otherwise the chapter would print both and
        // the comparison to its end would fail.
        m_settings.m_UserProtocols.DeleteAll();
        UserCommSetting& command = AddCommand();
        command.m_CommandMode = static_cast<uint32_t>(c.kind);
        command.m_Trigger.m_ConditionKind = c.action;
        command.m_Trigger.m_ModeWord = c.code;
        Device().Clear();
        CUserProtocolSection().Print(m_settings);
        const CallList head = Before(Calls(), "PrintTextIdValue(3510,");
        // Kinds 0 and 1 have a text each; any other kind still prints row 3507, with an empty
        // value.
        const CallList kindText = {c.kind == 0 ? TextRow(3507, 3519, 1)
                                   : c.kind == 1 ? TextRow(3507, 3520, 1)
                                                 : Row(3507, "", 1)};
        EXPECT_TRUE(CallsAre(head, Joined({kOpening,
                                           {"DrawRule(1)", "BeginTable()", Row(3503, "Line", 0), Row(3504, "7", 0),
                                            "PrintTextLine(\"T35051\",0)", Row(3506, "Read", 1)},
                                           kindText,
                                           {Row(3508, "A1", 1), TextRow(3509, 100, 1)}})))
            << c.name;
        // Row 3510 only marks the start and is skipped, so its value is not compared.
        const CallList tail = From(Calls(), "PrintTextIdValue(3510,");
        EXPECT_TRUE(CallsAre(Before(CallList(tail.begin() + 1, tail.end()), "PrintTextIdValue(3518,"), c.rows))
            << c.name;
        // Compares everything up to the last call: each sub-command's text ends in a line break,
        // and the table is closed after it.
        EXPECT_TRUE(CallsAre(From(Calls(), "PrintTextIdValue(3518,"), {Row(3518, "STX\r\n", 1), "EndTable()"}))
            << c.name;
    }
}
} // namespace
