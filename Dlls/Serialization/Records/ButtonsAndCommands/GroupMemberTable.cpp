/*
 * Ties each kind of group member to the steps that move its operation between file records and the
 * group's editor entries. A row joins a button file record, a command file record, their editor
 * records and the conversions in both directions. A caller finds the row by the entry's command
 * type or by the member's kind number, then runs the row's steps. Those steps cast without
 * checking, so the records passed must be of the types named in that row.
 */
#include "Records/ButtonsAndCommands/GroupMemberTable.h"

#include "Records/ButtonsAndCommands/CBitButtonFileRecord.h"
#include "Records/ButtonsAndCommands/CBitCommandFileRecord.h"
#include "Records/ButtonsAndCommands/CKeyButtonFileRecord.h"
#include "Records/ButtonsAndCommands/CKeyCommandFileRecord.h"
#include "Records/ButtonsAndCommands/CPrintButtonFileRecord.h"
#include "Records/ButtonsAndCommands/CPrintCommandFileRecord.h"
#include "Records/ButtonsAndCommands/CScreenButtonFileRecord.h"
#include "Records/ButtonsAndCommands/CScreenCommandFileRecord.h"
#include "Records/ButtonsAndCommands/CScriptButtonFileRecord.h"
#include "Records/ButtonsAndCommands/CScriptCommandFileRecord.h"
#include "Records/ButtonsAndCommands/CWordButtonFileRecord.h"
#include "Records/ButtonsAndCommands/CWordCommandFileRecord.h"
#include "Records/ButtonsAndCommands/EditorKeyFields.h"
#include "Records/ScreenObjects/BitButtonRecord.h"
#include "Records/ScreenObjects/BitCommandRecord.h"
#include "Records/ScreenObjects/KeyButtonRecord.h"
#include "Records/ScreenObjects/KeyCommandRecord.h"
#include "Records/ScreenObjects/PrintButtonRecord.h"
#include "Records/ScreenObjects/PrintCommandRecord.h"
#include "Records/ScreenObjects/ScreenButtonRecord.h"
#include "Records/ScreenObjects/ScreenCommandRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "Records/ScreenObjects/ScriptButtonRecord.h"
#include "Records/ScreenObjects/WordButtonRecord.h"
#include "Records/ScreenObjects/WordCommandRecord.h"
#include "Records/ButtonsAndCommands/WordEditorValues.h"

namespace GroupMemberSteps
{
// Fits members whose command file record converts straight to the type the group keeps as its
// entry. The key command is the exception and has its own pair of steps below.
void ToEntryDirectly(CPartFileRecord& member, PartsRecord& entry)
{
    member.ToEditorObject(entry);
}

void FromEntryDirectly(CPartFileRecord& member, const PartsRecord& entry)
{
    member.FromEditorObject(entry);
}

// A bit button's operation 3 has no command form: the entry takes it as 2.
constexpr int32_t kButtonOnlyOperation = 3;
constexpr int32_t kCommandOperation = 2;

// Code 3 becomes 2 and other codes pass unchanged. EntryToBitButton copies the code back as it is,
// so a button that went in with 3 comes out of its entry with 2.
void BitButtonToEntry(const ButtonPartsRecord& from, PartsRecord& to)
{
    // Constness is dropped to reach OperationCode(); the button is only read here.
    auto& button = const_cast<BitButtonRecord&>(static_cast<const BitButtonRecord&>(from));
    auto& entry = static_cast<BitCommandRecord&>(to);
    entry.OperationCode() =
        button.OperationCode() == kButtonOnlyOperation ? kCommandOperation : button.OperationCode();
    // The last value has a different name on each side: the button's m_SecondByte is the entry's
    // m_SecondCount.
    entry.m_TargetAddress = button.m_TargetAddress;
    entry.m_SourceAddress = button.m_SourceAddress;
    entry.m_SourceWordCount = button.m_SourceWordCount;
    entry.m_SecondCount = button.m_SecondByte;
}

// Sets the operation fields alone, leaving the button's other properties as the caller filled
// them. No code is translated in this direction.
void EntryToBitButton(const PartsRecord& from, ButtonPartsRecord& to)
{
    auto& entry = const_cast<BitCommandRecord&>(static_cast<const BitCommandRecord&>(from));
    auto& button = static_cast<BitButtonRecord&>(to);
    button.OperationCode() = entry.OperationCode();
    button.m_TargetAddress = entry.m_TargetAddress;
    button.m_SourceAddress = entry.m_SourceAddress;
    button.m_SourceWordCount = entry.m_SourceWordCount;
    button.m_SecondByte = entry.m_SecondCount;
}

// A word button's operation 3 is its own as well; the command entry takes it as 2.
void WordButtonToEntry(const ButtonPartsRecord& from, PartsRecord& to)
{
    auto& button = const_cast<WordButtonRecord&>(static_cast<const WordButtonRecord&>(from));
    auto& entry = static_cast<WordCommandRecord&>(to);
    // The values cross first, so the entry briefly holds operation 3 before it is changed to 2.
    // The test is made on the entry, and the button keeps its own code.
    ApplyWordValues(WordValuesOf(button), entry);
    if (entry.OperationCode() == kButtonOnlyOperation)
        entry.OperationCode() = kCommandOperation;
}

// An entry's operation 2 arrives at the button as 2; whether the button is to work as operation 3
// cannot be told from the entry.
void EntryToWordButton(const PartsRecord& from, ButtonPartsRecord& to)
{
    auto& entry = const_cast<WordCommandRecord&>(static_cast<const WordCommandRecord&>(from));
    ApplyWordValues(WordValuesOf(entry), static_cast<WordButtonRecord&>(to));
}

// One body serves both directions, since the button and the command name this member alike.
template <class From, class To> void CopyPrintSettings(const From& from, To& to)
{
    to.m_PrintSettings = from.m_PrintSettings;
}

// Unlike the way back, this leaves the entry's comment alone: the button's third text is not
// carried over here.
void PrintButtonToEntry(const ButtonPartsRecord& from, PartsRecord& to)
{
    CopyPrintSettings(static_cast<const PrintButtonRecord&>(from), static_cast<PrintCommandRecord&>(to));
}

// The entry's comment is the button's third text, which the series that keep that text store from it.
void EntryToPrintButton(const PartsRecord& from, ButtonPartsRecord& to)
{
    auto& button = static_cast<PrintButtonRecord&>(to);
    CopyPrintSettings(static_cast<const PrintCommandRecord&>(from), button);
    button.m_ThirdText = from.m_Comment;
}

// The script number is a parts-level word both records have.
void ScriptButtonToEntry(const ButtonPartsRecord& from, PartsRecord& to)
{
    // The cast only gives read access to the script number; the source is not changed. Nothing
    // needs casting to a script record.
    to.m_ScriptNumber = const_cast<ButtonPartsRecord&>(from).m_ScriptNumber;
}

void EntryToScriptButton(const PartsRecord& from, ButtonPartsRecord& to)
{
    to.m_ScriptNumber = const_cast<PartsRecord&>(from).m_ScriptNumber;
}

// Used for both directions, so a field added to the screen change needs one line here. The
// addresses are copied whatever m_UseAddressA and m_UseAddressesB hold, so an address that is
// switched off is not lost on the way.
template <class From, class To> void CopyScreenChange(const From& from, To& to)
{
    to.m_ScreenAction = from.m_ScreenAction;
    to.m_ScreenNumber = from.m_ScreenNumber;
    to.m_Left = from.m_Left;
    to.m_Top = from.m_Top;
    to.m_AddressA = from.m_AddressA;
    to.m_UseAddressA = from.m_UseAddressA;
    to.m_UseAddressesB = from.m_UseAddressesB;
    to.m_AddressB1 = from.m_AddressB1;
    to.m_AddressB2 = from.m_AddressB2;
}

void ScreenButtonToEntry(const ButtonPartsRecord& from, PartsRecord& to)
{
    CopyScreenChange(static_cast<const ScreenButtonRecord&>(from), static_cast<ScreenCommandRecord&>(to));
}

void EntryToScreenButton(const PartsRecord& from, ButtonPartsRecord& to)
{
    CopyScreenChange(static_cast<const ScreenCommandRecord&>(from), static_cast<ScreenButtonRecord&>(to));
}

// A key entry is a key button record in either place: the whole key block goes across.
void CopyKeyButton(const ButtonPartsRecord& from, ButtonPartsRecord& to)
{
    // The fields are copied one by one because both sides are full button records: assigning the
    // whole record would also overwrite the target's name, position and other shared properties. A
    // new key field has to be added to this list, or it will be dropped when a group is converted.
    const auto& source = static_cast<const KeyButtonRecord&>(from);
    auto& target = static_cast<KeyButtonRecord&>(to);
    target.m_KeyCode = source.m_KeyCode;
    target.m_KeyText = source.m_KeyText;
    target.m_field3 = source.m_field3;
    target.m_field4 = source.m_field4;
    target.m_KeyFlag = source.m_KeyFlag;
    target.m_TextKind = source.m_TextKind;
    target.m_KeySettingWord = source.m_KeySettingWord;
    target.m_KeySettingByte = source.m_KeySettingByte;
    target.m_MiddleKeyText = source.m_MiddleKeyText;
    target.m_SecondKeyText = source.m_SecondKeyText;
    target.m_SpareKeyWord = source.m_SpareKeyWord;
    target.m_field11 = source.m_field11;
    target.m_field12 = source.m_field12;
    target.m_ShortKeyWords = source.m_ShortKeyWords;
    target.m_LastKeyTexts = source.m_LastKeyTexts;
    target.m_ButtonMode = source.m_ButtonMode;
}

// The entry is cast to a key button, not to a key command, in line with the record type the key
// row names for its entries.
void KeyButtonToEntry(const ButtonPartsRecord& button, PartsRecord& entry)
{
    CopyKeyButton(button, static_cast<KeyButtonRecord&>(entry));
}

void EntryToKeyButton(const PartsRecord& entry, ButtonPartsRecord& button)
{
    CopyKeyButton(static_cast<const KeyButtonRecord&>(entry), button);
}

// A key command member converts through a key command record; its entry is a key button record that
// takes the parts level (the name with it) and the key fields.
void KeyCommandToEntry(CPartFileRecord& member, PartsRecord& to)
{
    // The member can only fill a key command, so a temporary one stands between it and the entry.
    KeyCommandRecord command;
    member.ToEditorObject(command);
    auto& entry = static_cast<KeyButtonRecord&>(to);
    // The qualified call copies just the level both classes share. The key fields lie outside it
    // and follow separately, target first.
    entry.PartsRecord::CopyFrom(command);
    EditorKeyFields::Copy(EditorKeyFields::Of(entry), EditorKeyFields::Of(command));
    // Set after the copy so that the entry ends as a key button whatever type came with the parts
    // level. The key row is looked up under this type.
    entry.m_TypeCode = TYPE_KEY_BUTTON;
}

// The way back through a temporary command, which leaves the entry itself unchanged. The type code
// is set after the parts-level copy and before the member reads the command, so the member sees a
// key command and not the entry's key button type.
void KeyCommandFromEntry(CPartFileRecord& member, const PartsRecord& from)
{
    auto& entry = const_cast<KeyButtonRecord&>(static_cast<const KeyButtonRecord&>(from));
    KeyCommandRecord command;
    command.PartsRecord::CopyFrom(entry);
    EditorKeyFields::Copy(EditorKeyFields::Of(command), EditorKeyFields::Of(entry));
    command.m_TypeCode = KeyCommandRecord::kTypeCode;
    member.FromEditorObject(command);
}

} // namespace GroupMemberSteps

namespace
{
using namespace GroupMemberSteps;

// clang-format off
const GroupMemberRow kGroupMemberRows[] = {
    Row<TYPE_BIT_COMMAND, CBitButtonFileRecord, CBitCommandFileRecord, BitCommandRecord, BitButtonRecord>(
        BitButtonToEntry, EntryToBitButton),
    Row<TYPE_SCREEN_COMMAND, CScreenButtonFileRecord, CScreenCommandFileRecord, ScreenCommandRecord,
        ScreenButtonRecord>(ScreenButtonToEntry, EntryToScreenButton),
    Row<TYPE_KEY_BUTTON, CKeyButtonFileRecord, CKeyCommandFileRecord, KeyButtonRecord, KeyButtonRecord>(
        KeyButtonToEntry, EntryToKeyButton, KeyCommandToEntry, KeyCommandFromEntry),
    Row<TYPE_WORD_COMMAND, CWordButtonFileRecord, CWordCommandFileRecord, WordCommandRecord, WordButtonRecord>(
        WordButtonToEntry, EntryToWordButton, ToEntryDirectly, FromEntryDirectly, true),
    Row<TYPE_PRINT_COMMAND, CPrintButtonFileRecord, CPrintCommandFileRecord, PrintCommandRecord, PrintButtonRecord>(
        PrintButtonToEntry, EntryToPrintButton, ToEntryDirectly, FromEntryDirectly, true),
    Row<TYPE_SCRIPT_COMMAND, CScriptButtonFileRecord, CScriptCommandFileRecord, ScriptCommandRecord,
        ScriptButtonRecord>(ScriptButtonToEntry, EntryToScriptButton, ToEntryDirectly, FromEntryDirectly, true),
};
// clang-format on
} // namespace

// Searches from the first row and returns the first match, so a command type should appear in one
// row only. A type without a row gives null, which the caller has to test.
const GroupMemberRow* GroupMemberRows::ByCommandType(int32_t commandType) const
{
    for (size_t i = 0; i < m_Count; ++i)
        if (m_First[i].m_CommandType == commandType)
            return &m_First[i];
    return nullptr;
}

// Matches a row by either of its two kinds and reports which one it was. For the word row, kind
// 502 sets isButton to true and kind 522 sets it to false.
const GroupMemberRow* GroupMemberRows::ByMemberKind(int32_t kind, bool* isButton) const
{
    for (size_t i = 0; i < m_Count; ++i)
    {
        const GroupMemberRow& row = m_First[i];
        if (row.m_ButtonKind == kind || row.m_CommandKind == kind)
        {
            // The flag is optional and is written only on a match. After a null result it still
            // holds the caller's earlier value.
            if (isButton != nullptr)
                *isButton = row.m_ButtonKind == kind;
            return &row;
        }
    }
    return nullptr;
}

namespace GroupMemberTable
{
// The row set is built on the first call and shared by later ones, so references to it stay valid
// while the program runs.
const GroupMemberRows& Format470()
{
    static const GroupMemberRows rows(kGroupMemberRows);
    return rows;
}
} // namespace GroupMemberTable
