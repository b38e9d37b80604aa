/*
 * Carries out address, script and check work for a list of action records by lending each record
 * to a temporary command object of the matching class. VisitCommands does the dispatch by type
 * code and joins the answers; the address methods are thin visitors over it. Scripts take a second
 * path, through a copy of the owner that carries the action's script number. Uses are entered
 * under the owning part, so a release needs the same owner that the registration had. The list
 * owns its records, and the removal methods at the end delete them.
 */
#include "ButtonsAndCommands/CActionList.h"

#include "ButtonsAndCommands/CBitCommand.h"
#include "ButtonsAndCommands/CKeyButton.h"
#include "ButtonsAndCommands/CPrintCommand.h"
#include "ButtonsAndCommands/CScreenCommand.h"
#include "ButtonsAndCommands/CScriptCommand.h"
#include "ButtonsAndCommands/CWordCommand.h"
#include "Contracts/ProjectDatabase/ModelsWithoutPrinting.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ScriptManager/ScriptManagerMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Records/ScreenObjects/ObjectTextRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "Window/PrintDropNotice.h"
#include "Window/ProtocolNames.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "SlotTable.h"

namespace
{
// One action through a short-lived command of its class; the action takes the command's record
// back when asked to.
template <class Command, class Record, class Visitor>
int VisitAs(PartsRecord* action, Visitor& visit, bool writeBack)
{
    // The cast is unchecked: it relies on the caller having matched the type code to the record
    // class.
    auto& record = *static_cast<Record*>(action);
    Command command(CREATION_SERIALIZER_COPY, record);
    const int answer = visit(command);
    // Without the write-back, whatever the visitor changed in the command's record is lost with
    // the command. The assignment keeps the record object itself, so pointers in the list stay
    // valid.
    if (writeBack)
        record = command.Record();
    return answer;
}
} // namespace

// Key-button actions and any other kind are passed over; each visited answer joins the answer
// with AND, or with OR where the list answers whether anything was done.
template <class Visitor>
int CActionList::VisitCommands(Visitor visit, bool writeBack, int answer, bool orAnswers)
{
    for (INT_PTR i = 0; i < m_actions.GetSize(); ++i)
    {
        PartsRecord* action = m_actions[i];
        // A negative value marks an action that no command class handled, so it leaves the joined
        // answer alone.
        int one = -1;
        switch (action->m_TypeCode)
        {
        case TYPE_BIT_COMMAND:
            one = VisitAs<CBitCommand, BitCommandRecord>(action, visit, writeBack);
            break;
        case TYPE_WORD_COMMAND:
            one = VisitAs<CWordCommand, WordCommandRecord>(action, visit, writeBack);
            break;
        case TYPE_SCREEN_COMMAND:
            one = VisitAs<CScreenCommand, ScreenCommandRecord>(action, visit, writeBack);
            break;
        case TYPE_PRINT_COMMAND:
            one = VisitAs<CPrintCommand, PrintCommandRecord>(action, visit, writeBack);
            break;
        case TYPE_SCRIPT_COMMAND:
            one = VisitAs<CScriptCommand, ScriptCommandRecord>(action, visit, writeBack);
            break;
        default:
            break;
        }
        if (one < 0)
            continue;
        // Any nonzero answer counts as 1. With AND from 1, the answers 1, 0, 1 give 0; with OR
        // from 0, the answers 0, 5 give 1. A failure does not end the loop, so later actions are
        // still visited.
        answer = orAnswers ? (answer | (one != 0 ? 1 : 0)) : (answer & (one != 0 ? 1 : 0));
    }
    return answer;
}

// Answers 1 for an empty list or one of key buttons alone, since nothing could fail.
int CActionList::RegisterAddresses(const PartsRecord& owner)
{
    return VisitCommands([&](auto& command) { return command.RegisterActionReferences(owner); }, false, 1,
                         false);
}

int CActionList::ReleaseAddresses(const PartsRecord& owner)
{
    return VisitCommands([&](auto& command) { return command.ReleaseActionReferences(owner); }, false, 1,
                         false);
}

int CActionList::RefreshAddresses(const PartsRecord& owner)
{
    // The old uses go first, under the same owner; the answer tells of the registration alone.
    ReleaseAddresses(owner);
    return RegisterAddresses(owner);
}

int CActionList::ValidateAddresses(int32_t addressIncrement)
{
    int answer = 1;
    // The captured answer, not the joined one, is the result. After the first command that does
    // not answer exactly 1, the remaining commands are visited but no longer asked to validate.
    VisitCommands(
        [&](auto& command)
        {
            if (answer == 1)
                answer = command.ValidateActionAddresses(addressIncrement) == 1 ? 1 : 0;
            return answer;
        },
        false, 1, false);
    return answer;
}

int CActionList::AdvanceAddresses(const IncrementSettings& settings)
{
    // The new addresses are made in the command's record, so they must be written back to reach
    // the list.
    return VisitCommands([&](auto& command) { return command.IncrementActionAddresses(settings); }, true, 1,
                         false);
}

int CActionList::RemapAddresses(const AddressHandleMap& handles)
{
    // Joined with OR from 0: one command that answers nonzero is enough for 1, and an empty list
    // answers 0.
    return VisitCommands([&](auto& command) { return command.RemapActionReferences(handles); }, true, 0,
                         true);
}

bool CActionList::Check(int code, ObjectListsRecord& check, const PartsRecord& owner)
{
    // An empty list fails the check in either case; it is only left uncounted while a library is
    // being taken over.
    if (IsEmpty())
    {
        if (!ProtocolNames::Read().TakingOverLibrary())
            check.EmptyActionCount() += 1;
        return false;
    }
    bool sound = true;
    // VisitCommands passes key buttons over, so they get their own pass. The &= does not
    // short-circuit, so each key is checked even after one has failed.
    for (INT_PTR i = 0; i < m_actions.GetSize(); ++i)
        if (m_actions[i]->m_TypeCode == TYPE_KEY_BUTTON)
            sound &= CKeyButton(*static_cast<KeyButtonRecord*>(m_actions[i])).CheckAction(check);
    const int commands = VisitCommands([&](auto& command) { return command.CheckAction(code, check, owner); },
                                       false, 1, false);
    return sound && commands != 0;
}

// Each script action's use, taken through a copy of the owner that names the action's script.
template <class Use> int CActionList::VisitScripts(const PartsRecord& owner, Use use)
{
    // The result is the answer of the last script action, or 1 when the list has none.
    int answer = 1;
    for (INT_PTR i = 0; i < m_actions.GetSize(); ++i)
    {
        if (m_actions[i]->m_TypeCode != TYPE_SCRIPT_COMMAND)
            continue;
        PartsRecord user(owner);
        PartFields::ScriptNumber(user) = PartFields::ScriptNumber(*m_actions[i]);
        answer = use(user);
        // The use receives a record it may change, so the script number is taken back into the
        // action.
        PartFields::ScriptNumber(*m_actions[i]) = PartFields::ScriptNumber(user);
    }
    return answer;
}

int CActionList::RegisterScripts(const PartsRecord& owner)
{
    return VisitScripts(owner, [](PartsRecord& user) { return CPartsObject::AddScriptReference(user); });
}

int CActionList::ReleaseScripts(const PartsRecord& owner)
{
    return VisitScripts(owner, [](PartsRecord& user) { return CPartsObject::ReleaseScriptReference(user); });
}

int CActionList::RefreshScripts(const PartsRecord& owner)
{
    ReleaseScripts(owner);
    return RegisterScripts(owner);
}

// The numbers keep list order and duplicates, which matters where MoveUsesTo compares two lists.
std::vector<int32_t> CActionList::ScriptNumbers() const
{
    std::vector<int32_t> numbers;
    for (INT_PTR i = 0; i < m_actions.GetSize(); ++i)
        if (m_actions[i]->m_TypeCode == TYPE_SCRIPT_COMMAND)
            numbers.push_back(PartFields::ScriptNumber(*m_actions[i]));
    return numbers;
}

std::vector<uint32_t> CActionList::AddressHandles()
{
    std::vector<uint32_t> handles;
    // The visitor appends to the captured vector; the joined answer is not needed.
    VisitCommands([&](auto& command) { return command.AppendActionAddresses(handles); }, false, 1, false);
    return handles;
}

// Expects this list's uses to be registered under the old owner. They are moved only if the owner
// or the uses differ; an unchanged set stays registered as it is.
int CActionList::MoveUsesTo(CActionList& next, const PartsRecord& owner, PartsRecord& nextOwner)
{
    const bool sameOwner = owner.m_OwnerKey == nextOwner.m_OwnerKey &&
                           owner.m_Objects.GetObjectReference(0) == nextOwner.m_Objects.GetObjectReference(0);
    int answer = 1;
    // The comparison is by order too: handles 5, 7 against 7, 5 count as a change and are released
    // and registered again. The answer reflects this address step, not the scripts below.
    if (!sameOwner || AddressHandles() != next.AddressHandles())
    {
        const int released = ReleaseAddresses(owner);
        const int registered = next.RegisterAddresses(nextOwner);
        answer = released != 0 && registered != 0 ? 1 : 0;
    }
    if (!sameOwner || ScriptNumbers() != next.ScriptNumbers())
    {
        ReleaseScripts(owner);
        next.RegisterScripts(nextOwner);
    }
    return answer;
}

// A key button or an unknown kind leaves the texts as they were; a print action clears them.
void CActionList::FillFirstActionTexts(ObjectTextRecord& info)
{
    if (IsEmpty())
        return;
    PartsRecord* first = m_actions[0];
    uint32_t value = 0;
    const bool isAddress = FirstActionLabel(value);
    switch (first->m_TypeCode)
    {
    case TYPE_PRINT_COMMAND:
        info.m_AddressText.Empty();
        info.m_AddressTip.Empty();
        return;
    case TYPE_SCRIPT_COMMAND:
        info.m_AddressText.Format("%d", static_cast<int>(value));
        info.m_AddressTip.Empty();
        // The tip is emptied beforehand, so no earlier text remains if the script manager writes
        // no name.
        SendToSlot(SLOT_SCRIPT_MANAGER, WM_SCRIPT_GET_NAME, value,
                   reinterpret_cast<LPARAM>(&info.m_AddressTip));
        return;
    case TYPE_BIT_COMMAND:
    case TYPE_WORD_COMMAND:
    case TYPE_SCREEN_COMMAND:
        // A screen command without an address to show leaves the texts alone, whereas a bit or
        // word command with 0 still asks for its text.
        if (isAddress && value == 0 && first->m_TypeCode == TYPE_SCREEN_COMMAND)
            return;
        if (isAddress)
        {
            CPartsObject::GetAddressText(&info.m_AddressText, value);
            CPartsObject::GetTagCommentText(&info.m_AddressTip, value);
        }
        else
            info.m_AddressText.Format("%d", static_cast<int>(value));
        return;
    default:
        return;
    }
}

// Answers true when the value is an address handle and false when it is a plain number to be shown
// as digits. Actions with nothing to show give 0 and true.
bool CActionList::FirstActionLabel(uint32_t& value)
{
    value = 0;
    if (IsEmpty())
        return true;
    PartsRecord* first = m_actions[0];
    switch (first->m_TypeCode)
    {
    case TYPE_BIT_COMMAND:
        value = BitCommandFields::TargetAddress(*static_cast<BitCommandRecord*>(first));
        return true;
    case TYPE_WORD_COMMAND:
        value = WordCommandFields::TargetAddress(*static_cast<WordCommandRecord*>(first));
        return true;
    case TYPE_SCREEN_COMMAND:
    {
        auto& screen = *static_cast<ScreenCommandRecord*>(first);
        const uint32_t kind = ScreenCommandFields::ScreenKind(screen);
        // The address counts only for kinds 2 and 3. Kind 1 with screen number 12 gives 12 and
        // false even if the flag is 1.
        if ((kind == 2 || kind == 3) && ScreenCommandFields::NumberFromAddress(screen) == 1)
        {
            value = ScreenCommandFields::NumberAddress(screen);
            return true;
        }
        if (kind < 1 || kind > 3)
            return true;
        value = ScreenCommandFields::ScreenNumber(screen);
        return false;
    }
    case TYPE_SCRIPT_COMMAND:
        value = static_cast<uint32_t>(PartFields::ScriptNumber(*first));
        return false;
    default:
        return true;
    }
}

// Deletes the record and closes the gap; the index must be valid. No address or script use is
// released here.
void CActionList::RemoveAt(int index)
{
    delete m_actions[index];
    m_actions.RemoveAt(index);
}

void CActionList::DropProtocolKeys()
{
    if (!ProtocolNames::Read().TakingOverForeignLibrary())
        return;
    // Running from the end keeps the indexes still to come valid: after removing entry 1 of three,
    // the old entry 2 moves to 1, which is already done.
    for (int i = static_cast<int>(m_actions.GetSize()) - 1; i >= 0; --i)
    {
        if (m_actions[i]->m_TypeCode != TYPE_KEY_BUTTON)
            continue;
        if (IsSpecialKey(KeyButtonFields::KeyCode(*static_cast<KeyButtonRecord*>(m_actions[i]))))
            RemoveAt(i);
    }
}

int CActionList::DropUnsupportedPrints()
{
    // On a model that prints, nothing is removed and the count is 0.
    if (ProjectModelPrints())
        return 0;
    int dropped = 0;
    for (int i = static_cast<int>(m_actions.GetSize()) - 1; i >= 0; --i)
        if (m_actions[i]->m_TypeCode == TYPE_PRINT_COMMAND)
        {
            RemoveAt(i);
            ++dropped;
        }
    return dropped;
}

// The list is a copy of the record given, and a record's copy on a model that cannot print has left
// the print actions out already: those count as dropped too.
void CActionList::AdmitFromRecord()
{
    DropProtocolKeys();
    const int leftOutByCopies = SubOperationList::TakeLeftOutPrints();
    // Both counts lead to one notice per call: none dropped here and two left out by copies still
    // reports once.
    if (DropUnsupportedPrints() + leftOutByCopies > 0)
        PrintDropNotice::Report(TXT_MSG_PRINT_ACTIONS_DROPPED);
}
