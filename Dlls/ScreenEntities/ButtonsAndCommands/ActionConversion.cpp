/*
 * Turns a button record into a newly allocated command record in two stages. The shared parts
 * level is copied whole first, then the helper for the button's class copies the operation's own
 * fields, leaving out those whose flag or kind is not in force. The dispatcher picks the helper by
 * the record's class and clears the common address at the end; key buttons and existing commands
 * are copied through SubOperationList instead. The caller owns the record returned. Settings meant
 * for the owning part travel separately, into a record the caller supplies.
 */
#include "ButtonsAndCommands/ActionConversion.h"

#include "ButtonsAndCommands/CBitButton.h"
#include "ButtonsAndCommands/CBitCommand.h"
#include "ButtonsAndCommands/CScreenButton.h"
#include "ButtonsAndCommands/CScreenCommand.h"
#include "ButtonsAndCommands/CWordButton.h"
#include "ButtonsAndCommands/CWordCommand.h"
#include "Records/ScreenObjects/KeyButtonRecord.h"
#include "Records/ScreenObjects/PrintButtonRecord.h"
#include "Records/ScreenObjects/PrintCommandRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "Records/ScreenObjects/SubOperationList.h"

namespace
{
// The command takes the old part's parts level; its own fields start at their defaults.
template <class Command> Command* Converted(const PartsRecord& old)
{
    auto* command = new Command;
    // CopyFrom brings the old part's type code along with the rest of the parts level, so the
    // command's own code is kept aside and put back afterwards.
    const int32_t typeCode = command->m_TypeCode;
    command->PartsRecord::CopyFrom(old);
    command->m_TypeCode = typeCode;
    return command;
}

// The panel's operation kind 3 of a button is kind 2 for a command.
void TakeOperationKind(PartsRecord& command)
{
    if (PartFields::PartsOption1(command) == 3)
        PartFields::PartsOption1(command) = 2;
}

PartsRecord* FromBitButton(const BitButtonRecord& oldButton)
{
    BitButtonRecord button(oldButton);
    auto* command = Converted<BitCommandRecord>(button);
    BitCommandFields::TargetAddress(*command) = BitButtonFields::TargetAddress(button);
    // The source address belongs to operation kind 5; for any other kind the command keeps its
    // default, and an address left over in the button is not carried on.
    if (BitButtonFields::OperationKind(button) == 5)
        BitCommandFields::SourceAddress(*command) = BitButtonFields::SourceAddress(button);
    command->m_SourceWordCount = button.m_SourceWordCount;
    command->m_SecondCount = button.m_SecondByte;
    // This has to follow Converted, because the value it changes arrives with the parts level: a 3
    // becomes 2, any other value stays.
    TakeOperationKind(*command);
    return command;
}

// The word button's words lie in the command's order, the constants and repeat counts included.
PartsRecord* FromWordButton(const WordButtonRecord& oldButton)
{
    using namespace WordButtonFields;
    WordButtonRecord button(oldButton);
    auto* command = Converted<WordCommandRecord>(button);
    WordCommandFields::DataType(*command) = static_cast<int32_t>(DataType(button));
    WordCommandFields::ValueSource(*command) = static_cast<int32_t>(ValueSource(button));
    WordCommandFields::TargetAddress(*command) = TargetAddress(button);
    WordCommandFields::OperandAddress(*command) = OperandAddress(button);
    command->m_SpareWord = static_cast<int32_t>(button.WordButtonRecord::m_SpareWord);
    command->m_Kind5RepeatCount = button.m_Kind5RepeatCount;
    command->m_Kind0RepeatCount = button.m_Kind0RepeatCount;
    // Value source 0 takes the constant words and 1 takes the value address; anything else leaves
    // both at the command's defaults.
    if (ValueSource(button) == 0)
    {
        command->m_ConstantWords1And2[0] = static_cast<int32_t>(button.WordButtonRecord::m_ConstantWords1And2[0]);
        command->m_ConstantWords1And2[1] = static_cast<int32_t>(button.WordButtonRecord::m_ConstantWords1And2[1]);
        command->m_ConstantWords3And4 = {button.m_ConstantWords3And4[0], button.m_ConstantWords3And4[1]};
    }
    else if (ValueSource(button) == 1)
        WordCommandFields::ValueAddress(*command) = ValueAddress(button);
    // A flag other than 1 is not copied, and neither is its address, so the command's defaults
    // stand for an unused extra.
    if (FirstExtraFlag(button) == 1)
    {
        WordCommandFields::FirstExtraUsed(*command) = 1;
        WordCommandFields::FirstExtraAddress(*command) = FirstExtraAddress(button);
    }
    if (SecondExtraFlag(button) == 1)
    {
        WordCommandFields::SecondExtraUsed(*command) = 1;
        WordCommandFields::SecondExtraAddress(*command) = SecondExtraAddress(button);
    }
    TakeOperationKind(*command);
    return command;
}

PartsRecord* FromScreenButton(const ScreenButtonRecord& oldButton)
{
    ScreenButtonRecord button(oldButton);
    auto* command = Converted<ScreenCommandRecord>(button);
    ScreenCommandFields::ScreenKind(*command) = ScreenButtonFields::ScreenKind(button);
    command->m_ScreenNumber = button.m_ScreenNumber;
    command->m_Left = button.m_Left;
    command->m_Top = button.m_Top;
    // The screen number and position are copied whatever the flags say; the addresses here and
    // below follow only when their flag is 1.
    if (ScreenButtonFields::NumberFromAddress(button) == 1)
    {
        ScreenCommandFields::NumberFromAddress(*command) = 1;
        ScreenCommandFields::NumberAddress(*command) = ScreenButtonFields::NumberAddress(button);
    }
    if (ScreenButtonFields::ExtraAddressesUsed(button) == 1)
    {
        ScreenCommandFields::ExtraAddressesUsed(*command) = 1;
        command->m_AddressB1 = button.m_AddressB1;
        command->m_AddressB2 = button.m_AddressB2;
    }
    return command;
}

PartsRecord* FromPrintButton(const PrintButtonRecord& button)
{
    auto* command = Converted<PrintCommandRecord>(button);
    command->m_PrintSettings = button.m_PrintSettings;
    return command;
}
} // namespace

// The record's class is asked, not only its type code, so a record of the wrong class makes nothing.
PartsRecord* ActionConversion::FromButton(const PartsRecord& old)
{
    PartsRecord* action = nullptr;
    if (const auto* bit = dynamic_cast<const BitButtonRecord*>(&old))
        action = FromBitButton(*bit);
    else if (const auto* word = dynamic_cast<const WordButtonRecord*>(&old))
        action = FromWordButton(*word);
    else if (const auto* screen = dynamic_cast<const ScreenButtonRecord*>(&old))
        action = FromScreenButton(*screen);
    else if (const auto* print = dynamic_cast<const PrintButtonRecord*>(&old))
        action = FromPrintButton(*print);
    else if (dynamic_cast<const KeyButtonRecord*>(&old) != nullptr)
        action = SubOperationList::CopyOperation(old);
    // The parts level copy carried the old part's handle into the action. That handle goes to the
    // owning part through TakeOwnerSettings, so the action starts without one.
    if (action != nullptr)
        action->m_ReferenceHandle = 0;
    return action;
}

PartsRecord* ActionConversion::FromCommand(const PartsRecord& old)
{
    // The type code decides here, not the class, and the copy's reference handle is left as
    // CopyOperation gives it.
    return SubOperationList::IsOperationKind(old.m_TypeCode) ? SubOperationList::CopyOperation(old) : nullptr;
}

// Only record fields are set; no reference is registered or released here. As FromButton leaves
// the old record unchanged, this may run before or after it.
void ActionConversion::TakeOwnerSettings(PartsRecord& to, PartsRecord& from)
{
    PartFields::Name(to) = PartFields::Name(from);
    to.m_Trigger = from.m_Trigger;
    to.m_VerticalAlignment = from.m_VerticalAlignment;
    to.m_HorizontalAlignment = from.m_HorizontalAlignment;
    PartFields::ListNumber1(to) = PartFields::ListNumber1(from);
    PartFields::ListNumber2(to) = PartFields::ListNumber2(from);
    PartFields::InfoText(to) = PartFields::InfoText(from);
    to.m_CommentFlag = from.m_CommentFlag;
    to.m_InputFlag = from.m_InputFlag;
    to.m_ReferenceHandle = from.m_ReferenceHandle;
}
