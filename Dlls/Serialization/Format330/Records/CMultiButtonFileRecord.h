// The multi button of format 3.30 (kind 535, mark 'n' 110): the 8-byte group head and the group's
// padded name, which the head's first byte counts with it, then each member as the complete 3.30
// record of its kind, the first a button that carries the group's look. Format 4.10 stores two empty
// texts in the name's place and its first member carries the group's name; here the head holds the
// group's name and the first member its own operation's.
#pragma once
#include "Format330/Records/GroupMemberRows330.h"
#include "Format410/Records/CMultiButtonFileRecord.h"

namespace ser330
{
class CMultiButtonFileRecord : public ser410::CMultiButtonFileRecord
{
public:
    CMultiButtonFileRecord() : ser410::CMultiButtonFileRecord(MemberRows330()) {}
    CMultiButtonFileRecord(const CMultiButtonFileRecord& source) = default;

    void Serialize(CArchive& ar) override;
    void ToEditorObject(ScreenObjectRecord& editorRecord) override;
    // the condition types of the buttons, not those of every part
    BOOL IsSupportedType(int32_t editorConditionType) const override
    {
        return ::CMultiButtonFileRecord::IsSupportedType(editorConditionType);
    }
    uint32_t GetHeaderSize() const override { return sizeof(MemberGroupHeader) + PaddedSize(m_GroupName); }

protected:
    CString FirstMemberName(const CString&, const PartsRecord& entry) const override;
};
} // namespace ser330
