// The multi button of format 4.10 (kind 535, stored object class 'n' 110): the 8-byte group head, two
// empty padded texts, then each member as the complete 4.10 record of its kind, the first a button
// that carries the group's look and name, every further one a command. The bytes are those of the
// format-4.70 multi button, which this class takes over with the members of format 4.10: the first
// member converts as a multi button's action (its design applied as the group's), and the group takes
// the trigger kinds of every 4.10 part.
#pragma once
#include "Format410/Records/CButtonFileRecord.h"
#include "Format410/Records/GroupMemberRows410.h"
#include "Records/ButtonsAndCommands/CMultiButtonFileRecord.h"

namespace ser410
{
class CMultiButtonFileRecord : public ::CMultiButtonFileRecord
{
public:
    CMultiButtonFileRecord() : ::CMultiButtonFileRecord(MemberRows410()) {}
    CMultiButtonFileRecord(const CMultiButtonFileRecord& source) = default;
    // a derived format's group over the rows of its own member records
    explicit CMultiButtonFileRecord(const GroupMemberRows& memberRows) : ::CMultiButtonFileRecord(memberRows) {}

    BOOL IsSupportedType(int32_t editorConditionType) const override
    {
        return ::CPartFileRecord::IsSupportedType(editorConditionType);
    }

protected:
    // The first member, a 4.10 button, converts as a multi button's action.
    void FirstMemberToButton(::CPartFileRecord& member, const GroupMemberRow& row, ButtonPartsRecord& button) override;
};
} // namespace ser410
