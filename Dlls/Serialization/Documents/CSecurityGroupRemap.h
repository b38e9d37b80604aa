// Maps the security group numbers of a screen taken over from a screen library onto the project's
// group table: a library group finds the project's group of the same name, or takes the first free
// slot of the table; a number no library group bears stays, or, where the format clears such a number
// (it names no group the project could know), becomes 0 and counts as cleared. When the table is full and does not know
// a group's name, the number is cleared, and the caller tells the engineer. Where the screen's records
// hold a group number in fewer bits, a slot above the highest number they hold is no room either.
#pragma once
#include <cstdint>

#include "Contracts/UserManager/SecurityGroupTable.h"

class CSecurityGroupRemap
{
public:
    // construction: the project's table is changed in place as free slots are taken
    CSecurityGroupRemap(SecurityGroupTable& projectTable, const SecurityGroupTable& libraryGroups,
                        uint32_t highestNumber = UINT32_MAX, bool clearsUnknownNumbers = false)
        : m_projectTable(projectTable), m_libraryGroups(libraryGroups), m_highestNumber(highestNumber),
          m_clearsUnknownNumbers(clearsUnknownNumbers)
    {
    }

    uint32_t Map(uint32_t number);
    // 1 once a number had to be cleared for lack of room.
    bool ClearedAny() const { return m_clearedAny; }

private:
    bool HasRoomFor(const CString& name) const;
    uint32_t ProjectNumberOf(const CString& name);

    SecurityGroupTable& m_projectTable;
    const SecurityGroupTable& m_libraryGroups;
    uint32_t m_highestNumber;
    bool m_clearsUnknownNumbers;
    bool m_clearedAny = false;
};
