// What the screen document asks of a group record that stores its members after its own head (the
// multi button and the multi-function command): members made for the editor's command entries before
// a save, members taken over after a load, and one object entry per member at its own file position.
#pragma once
#include <windows.h>

#include <cstdint>
#include <vector>

#include "CArchive.h"
#include "CString.h"
#include "Records/PartBases/PartRecordBlocks.h"

class CPartFileRecord;
class GroupMembers;
class ScreenObjectRecord;

#pragma pack(push, 1)

// The 8 bytes a group record starts with.
struct MemberGroupHeader
{
    uint8_t m_Length = 0;
    uint8_t m_Category = 0; // 110 a multi button, 111 a multi-function command
    uint16_t m_MemberCount = 0;
    uint16_t m_HeadFlag = 0; // 1 when the editor's head flag is 1
    uint16_t m_Reserved = 0;
};

#pragma pack(pop)

static_assert(sizeof(MemberGroupHeader) == 8, "a group head is 8 bytes");

class IMemberGroup
{
public:
    virtual GroupMembers& Members() = 0;
    // One default member per command entry of the editor record, in order; an entry of a type the
    // group cannot store stops the walk and answers FALSE.
    virtual BOOL CreateMembersFor(const ScreenObjectRecord& editorRecord) = 0;
    // A copy of a loaded member appended; a member of a kind the group does not take answers FALSE.
    virtual BOOL AdoptMemberCopy(const CPartFileRecord& member) = 0;
    // The bytes of the group's own head, before its first member.
    virtual uint32_t GetHeaderSize() const = 0;
    // The member count the group's head holds.
    virtual uint16_t GetStoredMemberCount() const = 0;

    // Each member fills the next entry with its own position; the group takes none.
    void FillMemberIndexEntries(std::vector<ObjectIndexEntry>& entries, size_t& next, uint32_t position);

protected:
    ~IMemberGroup() = default;
    // The group's head, its one padded name and its members, in the archive's direction.
    void SerializeHeadNameAndMembers(CArchive& ar, MemberGroupHeader& head, CString& name);
};
