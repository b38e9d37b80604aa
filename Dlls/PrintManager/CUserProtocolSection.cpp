#include "CUserProtocolSection.h"

#include "COutputDevice.h"
#include "CodeTextTable.h"
#include "Contracts/TriggerConditions/TriggerConditionMessages.h"
#include "MessageParam.h"
#include "Records/Communication/CommInterfaceSetting.h"
#include "Records/Print/PrintSettings.h"
#include "SlotTable.h"

namespace
{
const CodeTextEntry kActionEntries[] = {{0, 3091}, {1, 3054}, {2, 3055}, {3, 3053},
                                        {4, 3147}, {5, 3148}, {6, 3208}, {7, 86}};
const CodeTextTable kActions = MakeCodeTextTable(kActionEntries, -1);
const CodeTextEntry kCodeEntries[] = {{0, 3056}, {1, 3057}, {2, 3059}, {3, 3058},
                                      {4, 3060}, {5, 3061}, {6, 3521}};
const CodeTextTable kCodes = MakeCodeTextTable(kCodeEntries, -1);
const CodeTextEntry kCommandKindEntries[] = {{0, 3519}, {1, 3520}};
const CodeTextTable kCommandKinds = MakeCodeTextTable(kCommandKindEntries, -1);

constexpr int32_t kNoCode = -1;

// The report's names of a user communication's words: its kind, two addresses, the two-state word,
// one number per kind, and the action of its trigger condition (kind, data code, detail number).
struct CommandWords
{
    explicit CommandWords(const UserCommSetting& command) : m_command(command) {}
    int32_t Kind() const { return static_cast<int32_t>(m_command.m_CommandMode); }
    uint32_t FirstAddress() const { return m_command.m_CommandAddress1; }
    uint32_t SecondAddress() const { return m_command.m_CommandAddress2; }
    uint32_t TwoStateWord() const { return m_command.m_CommandOption; }
    int32_t FirstNumber() const { return m_command.m_CommandValue1; }
    int32_t SecondNumber() const { return m_command.m_CommandValue2; }
    uint32_t ActionKind() const { return m_command.m_Trigger.m_ConditionKind; }
    int32_t Code() const { return m_command.m_Trigger.m_ModeWord; }
    uint32_t DetailNumber() const { return m_command.m_Trigger.ConditionHandle(); }

    const UserCommSetting& m_command;
};
} // namespace

void CUserProtocolSection::Print(const PrintSettings& settings)
{
    const OwnedPtrArray<CommInterfaceSetting> protocols = settings.m_UserProtocols;
    DrawRule(RULE_DOUBLE_ABOVE);
    PrintTextIdLine(3501, 0);
    DrawRule(RULE_DOUBLE_BELOW);
    NewLines(1);
    if (protocols.GetSize() == 0)
    {
        PrintTextIdLine(3502, 0);
        DrawRule(RULE_SINGLE);
        return;
    }
    for (int i = 0; i < protocols.GetSize(); ++i)
        if (const auto* protocol = static_cast<const CommInterfaceSetting*>(protocols[i]))
            PrintProtocol(*protocol);
}

// A protocol's number is its protocol value; its state word only marks the protocol manager's edits.
void CUserProtocolSection::PrintProtocol(const CommInterfaceSetting& protocol)
{
    DrawRule(RULE_SINGLE);
    BeginTable();
    PrintTextIdValue(3503, protocol.m_ProtocolName, 0);
    PrintTextIdValue(3504, FormatNumber(protocol.m_ProtocolValue), 0);
    int number = 0;
    for (int i = 0; i < protocol.m_UserComms.GetSize(); ++i)
        if (const auto* command = static_cast<const UserCommSetting*>(protocol.m_UserComms[i]))
            PrintCommand(*command, ++number);
    EndTable();
}

void CUserProtocolSection::PrintCommand(const UserCommSetting& command, int number)
{
    const CommandWords words(command);
    PrintTextLine(PrintText(3505) + FormatNumber(number), 0);
    PrintTextIdValue(3506, command.m_CommandName, 1);
    PrintTextIdValue(3507, TextOfCode(kCommandKinds, words.Kind()), 1);
    PrintTextIdValue(3508, AddressText(words.FirstAddress()), 1);
    PrintTextIdValue(3509, YesNoText(words.TwoStateWord()), 1);
    PrintTextIdValue(3510, AddressText(words.SecondAddress()), 1);
    if (words.Kind() == 1 && words.ActionKind() != 0)
        PrintTextIdValue(3511, FormatNumber(words.FirstNumber()), 1);
    if (words.Kind() == 0)
        PrintTextIdValue(3512, FormatNumber(words.SecondNumber()), 1);
    PrintActionRows(command);
    // The data texts are the texts of the ports the command runs over.
    CString data;
    for (int i = 0; i < command.m_SubCommands.GetSize(); ++i)
        if (const auto* port = static_cast<const SubCommand*>(command.m_SubCommands[i]))
            data += port->m_DescriptionText + "\r\n";
    PrintTextIdValue(3518, data, 1);
}

void CUserProtocolSection::PrintActionRows(const UserCommSetting& command)
{
    const CommandWords words(command);
    const uint32_t action = words.ActionKind();
    PrintTextIdValue(3513, TextOfCode(kActions, static_cast<int32_t>(action)), 1);
    if (words.Code() != kNoCode)
        PrintTextIdValue(3514, TextOfCode(kCodes, words.Code()), 1);
    if (action == 3 || action == 6)
        PrintTextIdValue(3516, TriggerText(words.DetailNumber()), 1);
    else if (action == 7)
    {
        CString detail;
        detail.Format("%ld", static_cast<long>(words.DetailNumber()));
        PrintTextIdValue(3517, detail, 1);
    }
    else if (action == 1 || action == 2 || action == 4 || action == 5)
        PrintTextIdValue(3515, TriggerText(words.DetailNumber()), 1);
}

CString CUserProtocolSection::TriggerText(uint32_t number)
{
    CString text;
    SendToSlot(SLOT_TRIGGER_CONDITIONS, WM_TRIG_GET_TEXT, static_cast<WPARAM>(number), Ptr(text));
    return text;
}
