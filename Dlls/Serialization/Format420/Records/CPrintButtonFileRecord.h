// The print button of format 4.20 (kind 526): the 4.10 record but for its print operation's two texts,
// which hold the part's second common text and an empty text; the comment, which format 4.10 stores
// there, is not taken from the editor and not stored.
#pragma once
#include "Format410/Records/CPrintButtonFileRecord.h"

namespace ser420
{
class CPrintButtonFileRecord : public ser410::CPrintButtonFileRecord
{
public:
    CPrintButtonFileRecord() = default;
    CPrintButtonFileRecord(const CPrintButtonFileRecord& source) = default;

    // overridables
    void Serialize(CArchive& ar) override;
    uint32_t GetRecordSize() const override;
    void FromEditorObject(const ScreenObjectRecord& editorRecord) override;

private:
    // The print operation's head length: the block and the two texts as stored.
    void SetOperationLength();
};
} // namespace ser420
