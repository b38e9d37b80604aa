// The members a multi button and a multi-function command store, one row per editor command type:
// the record kind of a multi button's first member (a button, which carries the group's look) and of
// every other member (a command), how each is made and copied, and how a member and its editor
// command entry convert. A command kind joins the groups with one row of each format's rows; a format
// builds its rows from its own member record classes over the editor conversions both formats share.
#pragma once
#include <cstddef>
#include <cstdint>

#include "Records/PartBases/CPartFileRecord.h"
#include "Records/ScreenObjects/PartsRecord.h"

class ButtonPartsRecord;

struct GroupMemberRow
{
    int32_t m_CommandType; // the type code of an editor command entry
    int32_t m_ButtonKind;  // the record of a multi button's first member
    int32_t m_CommandKind; // the record of every other member
    CPartFileRecord* (*m_MakeButton)();
    CPartFileRecord* (*m_MakeCommand)();
    CPartFileRecord* (*m_CopyMember)(const CPartFileRecord& member); // a member of either kind
    PartsRecord* (*m_MakeEntry)();
    ButtonPartsRecord* (*m_MakeEditorButton)(); // what a first member converts through
    // The fields of the command's own block that the button kind has too, into the entry or back.
    void (*m_ButtonToEntry)(const ButtonPartsRecord& button, PartsRecord& entry);
    void (*m_EntryToButton)(const PartsRecord& entry, ButtonPartsRecord& button);
    // A command member to and from its entry.
    void (*m_CommandToEntry)(CPartFileRecord& member, PartsRecord& entry);
    void (*m_CommandFromEntry)(CPartFileRecord& member, const PartsRecord& entry);
    // A first member of this row keeps its entry's comment as its extra text, and its own comment is
    // the group's.
    bool m_CommentIsExtraText = false;
    // The editor button's mode (2 or 3), which its record keeps in the button's flag byte.
    int32_t& (*m_ButtonMode)(ButtonPartsRecord& button) = nullptr;
};

// The member rows of one format.
class GroupMemberRows
{
public:
    template <size_t kCount> explicit constexpr GroupMemberRows(const GroupMemberRow (&rows)[kCount])
        : m_First(rows), m_Count(kCount)
    {
    }

    const GroupMemberRow* ByCommandType(int32_t commandType) const;
    // The row whose button or command kind the record kind is; isButton tells which.
    const GroupMemberRow* ByMemberKind(int32_t kind, bool* isButton = nullptr) const;

private:
    const GroupMemberRow* m_First;
    size_t m_Count;
};

// The editor conversions of the member kinds, the same in every format.
namespace GroupMemberSteps
{
void ToEntryDirectly(CPartFileRecord& member, PartsRecord& entry);
void FromEntryDirectly(CPartFileRecord& member, const PartsRecord& entry);
void BitButtonToEntry(const ButtonPartsRecord& from, PartsRecord& to);
void EntryToBitButton(const PartsRecord& from, ButtonPartsRecord& to);
void WordButtonToEntry(const ButtonPartsRecord& from, PartsRecord& to);
void EntryToWordButton(const PartsRecord& from, ButtonPartsRecord& to);
void PrintButtonToEntry(const ButtonPartsRecord& from, PartsRecord& to);
void EntryToPrintButton(const PartsRecord& from, ButtonPartsRecord& to);
void ScriptButtonToEntry(const ButtonPartsRecord& from, PartsRecord& to);
void EntryToScriptButton(const PartsRecord& from, ButtonPartsRecord& to);
void ScreenButtonToEntry(const ButtonPartsRecord& from, PartsRecord& to);
void EntryToScreenButton(const PartsRecord& from, ButtonPartsRecord& to);
void KeyButtonToEntry(const ButtonPartsRecord& button, PartsRecord& entry);
void EntryToKeyButton(const PartsRecord& entry, ButtonPartsRecord& button);
// A key command member converts through a key command record; its entry is a key button record.
void KeyCommandToEntry(CPartFileRecord& member, PartsRecord& to);
void KeyCommandFromEntry(CPartFileRecord& member, const PartsRecord& from);

template <class Record> CPartFileRecord* Make()
{
    return new Record;
}

template <class Button, class Command> CPartFileRecord* CopyMember(const CPartFileRecord& member)
{
    if (member.GetKindCode() == Button::kKindCode)
        return new Button(static_cast<const Button&>(member));
    return new Command(static_cast<const Command&>(member));
}

template <class Record, int32_t kTypeCode> PartsRecord* MakeEntry()
{
    auto* entry = new Record;
    entry->m_TypeCode = kTypeCode;
    return entry;
}

template <class Record> ButtonPartsRecord* MakeButton()
{
    return new Record;
}

template <class Record> int32_t& ButtonModeOf(ButtonPartsRecord& button)
{
    return static_cast<Record&>(button).m_ButtonMode;
}

template <int32_t kCommandType, class Button, class Command, class Entry, class EditorButton>
constexpr GroupMemberRow Row(void (*buttonToEntry)(const ButtonPartsRecord&, PartsRecord&),
                             void (*entryToButton)(const PartsRecord&, ButtonPartsRecord&),
                             void (*commandToEntry)(CPartFileRecord&, PartsRecord&) = ToEntryDirectly,
                             void (*commandFromEntry)(CPartFileRecord&, const PartsRecord&) = FromEntryDirectly,
                             bool commentIsExtraText = false)
{
    return {kCommandType,
            Button::kKindCode,
            Command::kKindCode,
            Make<Button>,
            Make<Command>,
            CopyMember<Button, Command>,
            MakeEntry<Entry, kCommandType>,
            MakeButton<EditorButton>,
            buttonToEntry,
            entryToButton,
            commandToEntry,
            commandFromEntry,
            commentIsExtraText,
            ButtonModeOf<EditorButton>};
}
} // namespace GroupMemberSteps

namespace GroupMemberTable
{
// The rows of format 4.70's member records.
const GroupMemberRows& Format470();
} // namespace GroupMemberTable
