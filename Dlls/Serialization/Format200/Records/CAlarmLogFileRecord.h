// The alarm log of format 2.00 (stored type 31, editor kind 514): the part header, the kind block (its
// flag value), the comment, 16 bytes not interpreted, the log block, six column groups each its 8-byte
// block (the 2.30 column block) and its text, the size block and its two design lists. Groups 5 and 6
// are read, so that the later fields stand where they are, and never reach the editor's record. A design
// count above 20 fails the read.
#pragma once
#include <vector>

#include "Format200/Records/AlarmLogBlock200.h"
#include "Format200/Records/CDataPartFileRecord.h"
#include "Format200/Records/InputBlocks200.h"
#include "Records/Alarms/CAlarmLogFileRecord.h"

namespace ser200
{
class CAlarmLogFileRecord : public CDataPartFileRecord<::CAlarmLogFileRecord>
{
public:
    static constexpr UINT kColumnBlockSize = 8;

    void Serialize(CArchive& ar) override;
    uint32_t GetRecordSize() const override;
    void ToEditorObject(ScreenObjectRecord& editorRecord) override;
    uint16_t GetCount() const override { return m_Kind.m_Count; }
    // The log names no address. Answers 1.
    BOOL AddCrossReferences(int, CCrossRefRegistry&) override { return TRUE; }

    DataKindBlock200 m_Kind;
    AlarmLogBlock200 m_Log;
    // The bytes a longer log block holds after the 56 this format reads, not interpreted.
    std::vector<uint8_t> m_LogTail;

protected:
    // The log block's bytes after the 56: none in this format.
    virtual uint32_t LogTailSize() const { return 0; }

private:
    void ColoursToEditor(AlarmLogRecord& log) const;
    void TextToEditor(AlarmLogRecord& log) const;
    void RowsToEditor(AlarmLogRecord& log) const;
};
} // namespace ser200
