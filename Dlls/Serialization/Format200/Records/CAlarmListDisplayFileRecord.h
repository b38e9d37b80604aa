// The alarm list display of format 2.00 (stored type 29, editor kind 513): the part header, the kind
// block (its flag value), the comment, 16 bytes not interpreted, the list block, the list address, the
// option block, the entries (each its two bit masks and its address), the size block and its two design
// lists, the value block and sixteen values an entry. All but the head are the later display's blocks as
// they stand, the value block the tail of the formats without a size code. More than 64 entries or 20
// design items fail the read.
#pragma once
#include "Format200/Records/CDataPartFileRecord.h"
#include "Format200/Records/InputBlocks200.h"
#include "Records/Alarms/CAlarmListDisplayFileRecord.h"

namespace ser200
{
class CAlarmListDisplayFileRecord : public CDataPartFileRecord<::CAlarmListDisplayFileRecord>
{
public:
    void Serialize(CArchive& ar) override;
    uint32_t GetRecordSize() const override;
    void ToEditorObject(ScreenObjectRecord& editorRecord) override;
    uint16_t GetCount() const override { return m_Kind.m_Count; }
    // The list address, then every entry's address, whatever the entry mode. Answers 1.
    BOOL AddCrossReferences(int unused, CCrossRefRegistry& registry) override;

    DataKindBlock200 m_Kind;
    AlarmListShortTail m_ValueBlock;

private:
    void ListToEditor(AlarmListDisplayRecord& list) const;
    void OptionsToEditor(AlarmListDisplayRecord& list) const;
    void EntriesToEditor(AlarmListDisplayRecord& list) const;
    void ValuesToEditor(AlarmListDisplayRecord& list) const;
};
} // namespace ser200
