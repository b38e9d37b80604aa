/*
 * Stores or loads a group's head, name and members in one fixed order, and places the first member
 * right behind the group's own head.
 */
#include "Records/ButtonsAndCommands/IMemberGroup.h"

#include "Records/ButtonsAndCommands/GroupMembers.h"
#include "Records/PartBases/CPartFileRecord.h"

void IMemberGroup::FillMemberIndexEntries(std::vector<ObjectIndexEntry>& entries, size_t& next,
                                          uint32_t position)
{
    Members().FillIndexEntries(entries, next, position + GetHeaderSize());
}

void IMemberGroup::SerializeHeadNameAndMembers(CArchive& ar, MemberGroupHeader& head, CString& name)
{
    if (ar.IsStoring())
    {
        ar.Write(&head, sizeof head);
        CPartFileRecord::WritePaddedString(ar, name);
    }
    else
    {
        ar.ReadExact(&head, sizeof head);
        CPartFileRecord::ReadPaddedString(ar, name);
    }
    // A load reads just the members already in the list; with an empty list nothing follows the
    // name.
    Members().Serialize(ar);
}
