// The calendar of format 2.70 (kind 520, stored part code 17): the 3.30 record, whose head holds the
// comment flag in 32 bits (the profile's revision 0), behind the 24-byte head of the extended parts in
// place of the part header and the display condition, with its display block in 28 bytes: one packed
// decimal byte a component (1 to 99; 0 and any other value stored as 0), no seconds, no component
// addresses and no second setting. The level blocks after the design are stored only where the
// profile's securityLevels asks for them (formats 3.10 and 2.90; not 2.70). A load leaves the editor's
// fields the format has no room for as they were. Its general row holds the calendar's
// address alone; the address is used in the summary only for a calendar without a design.
#pragma once
#include "Format330/Records/CCalendarFileRecord.h"

class CalendarRecord;

namespace ser270
{
class CCalendarFileRecord : public ser330::CCalendarFileRecord
{
public:
    uint32_t GetRecordSize() const override;
    void FillIndexEntry(ObjectIndexEntry& entry, uint32_t position) override;
    void FromEditorObject(const ScreenObjectRecord& editorRecord) override;
    void ToEditorObject(ScreenObjectRecord& editorRecord) override;
    BOOL AddCrossReferences(int unused, CCrossRefRegistry& registry) override;
    // A format whose parts keep groups stores the calendar's in the later formats' block after the
    // design (the profile's securityLevels).
    void SetLevelPair(int32_t unused, int32_t level) override;
    void GetLevelPair(ScreenObjectRecord& editorRecord) const override;

protected:
    void SerializeHead(CArchive& ar) override;
    void ExchangeDisplay(CArchive& ar) override;
    void ExchangeLevels(CArchive& ar) override;
    bool RowHoldsConditionAndComponents() const override { return false; }

private:
    bool StoresLevels() const;
    void ComponentsFromEditor(CalendarRecord& calendar);
};
} // namespace ser270
