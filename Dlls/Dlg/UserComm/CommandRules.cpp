/*
 * Puts questions to one command's list of sub-commands and changes nothing in it. The length comes
 * from the protocol manager by message and is then judged against the bound for the command's
 * mode, where 0 means that no message is needed. The list checks walk the entries through the
 * bounds-checked SubCommandAt and answer an index, with -1 for a list that passes. The start and
 * end codes are read from the constant entries at the two ends of the list.
 */
#include "UserComm/CommandRules.h"

#include <cstdlib>

#include "Contracts/ProtocolManager/ProtocolManagerMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogLibraryState.h"
#include "Frame/DialogTexts.h"
#include "SlotTable.h"
#include "UserComm/SubCommandKinds.h"

uint32_t CommandRules::TotalLength(const UserCommSetting& command)
{
    uint32_t length = 0;
    SendToSlot(SLOT_PROTOCOL_MANAGER, WM_PROTO_GET_COMMAND_LENGTH, reinterpret_cast<WPARAM>(&command),
               reinterpret_cast<LPARAM>(&length));
    return length;
}

int CommandRules::LengthMessage(uint32_t mode, uint32_t length)
{
    const DialogSeries& series = DialogLibraryState::Series();
    if (mode == 0)
        return length <= static_cast<uint32_t>(series.userCommMostSendBytes) ? 0 : TXT_MSG_COMMAND_TOO_LONG;
    if (mode == 1)
        return length <= static_cast<uint32_t>(series.userCommMostReceiveBytes) ? 0 : TXT_MSG_RECEIVE_COMMAND_TOO_LONG;
    // A mode other than 0 and 1 has no bound here, so any length passes.
    return 0;
}

bool CommandRules::CheckCodeFirst(const UserCommSetting& command)
{
    const SubCommand* first = SubCommandAt(command, 0);
    return first != nullptr && first->m_Kind == SUBCMD_CHECK_CODE;
}

int CommandRules::FirstDelimiterBreak(const UserCommSetting& command)
{
    // The loop stops one entry before the last, so a variable-length entry that closes the list
    // passes, as does a list of one entry or none.
    for (INT_PTR i = 0; i + 1 < command.m_SubCommands.GetSize(); ++i)
    {
        const SubCommand* entry = SubCommandAt(command, i);
        const SubCommand* next = SubCommandAt(command, i + 1);
        if (entry == nullptr || next == nullptr || entry->m_Kind != SUBCMD_DEVICE)
            continue;
        // The cast holds because the kind was tested just above. With a variable-length device
        // entry at 0 and a byte count of mode 1 at 1, the answer is 0; a constant text at 1 would
        // pass.
        if (static_cast<const DeviceDataSubCommand*>(entry)->m_VariableLength == 1 && next->m_CommandMode != 0 &&
            next->m_Kind != SUBCMD_TEXT && next->m_Kind != SUBCMD_HEX)
            return static_cast<int>(i);
    }
    return -1;
}

int CommandRules::FirstForeignEntry(const UserCommSetting& command)
{
    for (INT_PTR i = 0; i < command.m_SubCommands.GetSize(); ++i)
    {
        const SubCommand* entry = SubCommandAt(command, i);
        if (entry == nullptr || !IsKnownKind(entry->m_Kind))
            return static_cast<int>(i);
    }
    return -1;
}

bool CommandRules::GetConstantEdgeByte(const SubCommand& entry, bool last, uint8_t& byte)
{
    if (entry.m_Kind == SUBCMD_TEXT)
    {
        const CString& text = static_cast<const TextSubCommand&>(entry).m_Text;
        if (text.IsEmpty())
            return false;
        byte = static_cast<uint8_t>(text[last ? text.GetLength() - 1 : 0]);
        return true;
    }
    if (entry.m_Kind != SUBCMD_HEX)
        return false;
    CString digits = static_cast<const HexSubCommand&>(entry).m_HexText;
    if (digits.IsEmpty())
        return false;
    // With "1A2" the digits become "01A2", so the first byte is 01 and the last is A2. Without the
    // "0" the first pair would be "1A".
    if (digits.GetLength() % 2 != 0)
        digits = "0" + digits;
    const CString pair = digits.Mid(last ? digits.GetLength() - 2 : 0, 2);
    // Like "%X": a pair that is no hexadecimal number reads as far as its digits go.
    byte = static_cast<uint8_t>(std::strtoul(pair, nullptr, 16));
    return true;
}

CString CommandRules::CodeText(const UserCommSetting& command, bool end)
{
    const INT_PTR count = command.m_SubCommands.GetSize();
    // For an empty list the index is 0 or -1, both outside it; the entry is then null and the text
    // of "none" is shown.
    const SubCommand* entry = SubCommandAt(command, end ? count - 1 : 0);
    // A closing check code is computed over the data: the end code is the byte before it.
    if (end && entry != nullptr && entry->m_Kind == SUBCMD_CHECK_CODE)
        entry = SubCommandAt(command, count - 2);
    uint8_t byte = 0;
    CString text = UiText(end ? TXT_UI_UCMD_END_CODE : TXT_UI_UCMD_START_CODE);
    if (entry != nullptr && GetConstantEdgeByte(*entry, end, byte))
    {
        CString code;
        code.Format("%02X", byte);
        return text + code;
    }
    return text + UiText(TXT_UI_UCMD_NO_CODE);
}
