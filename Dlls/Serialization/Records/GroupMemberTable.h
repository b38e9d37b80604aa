// The members a multi button and a multi-function command store, one row per editor command type:
// the record kind of a multi button's first member (a button, which carries the group's look) and of
// every other member (a command), how each is made and copied, and how a member and its editor
// command entry convert. A command kind joins the groups with one row of kGroupMemberRows.
#pragma once
#include <cstdint>

class ButtonPartsRecord;
class CPartFileRecord;
class PartsRecord;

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
};

namespace GroupMemberTable
{
const GroupMemberRow* ByCommandType(int32_t commandType);
// The row whose button or command kind the record kind is; isButton tells which.
const GroupMemberRow* ByMemberKind(int32_t kind, bool* isButton = nullptr);
} // namespace GroupMemberTable
