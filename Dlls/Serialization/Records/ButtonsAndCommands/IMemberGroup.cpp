#include "Records/ButtonsAndCommands/IMemberGroup.h"

#include "Records/ButtonsAndCommands/GroupMembers.h"

void IMemberGroup::FillMemberIndexEntries(std::vector<ObjectIndexEntry>& entries, size_t& next,
                                          uint32_t position)
{
    Members().FillIndexEntries(entries, next, position + GetHeaderSize());
}
