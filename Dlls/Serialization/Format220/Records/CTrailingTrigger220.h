// A format-2.20 data part whose record ends in a 32-bit value (not interpreted) and the trigger block
// (numeric and character input, selector switch), over its 2.00 record (Part200). The editor takes the
// trigger from the block after the 2.00 conversion; the cross references add the trigger's references.
#pragma once
#include "CCrossRefRegistry.h"
#include "Format220/Records/TriggerConversion220.h"
#include "Records/ScreenObjects/PartsRecord.h"

namespace ser220
{
template <class Part200> class CTrailingTrigger220 : public Part200
{
public:
    void Serialize(CArchive& ar) override
    {
        Part200::Serialize(ar);
        if (ar.IsStoring())
            return; // a 2.20 screen is never written
        ar >> m_ValueAfterBlocks;
        m_Trigger.Read(ar);
    }
    uint32_t GetRecordSize() const override
    {
        return Part200::GetRecordSize() + sizeof m_ValueAfterBlocks + m_Trigger.StoredSize();
    }
    void ToEditorObject(ScreenObjectRecord& editorRecord) override
    {
        Part200::ToEditorObject(editorRecord);
        TriggerToEditor(m_Trigger, Part200::kKindCode, this->Series(), static_cast<PartsRecord&>(editorRecord));
    }
    // The 2.00 kind's references, the kind's own 2.20 uses, then the trigger's.
    BOOL AddCrossReferences(int unused, CCrossRefRegistry& registry) override
    {
        const BOOL added = Part200::AddCrossReferences(unused, registry);
        AddKindUses(registry);
        AddTriggerReferences(m_Trigger, Part200::kKindCode, this->Series(), registry);
        return added;
    }

    uint32_t m_ValueAfterBlocks = 0;
    TriggerBlock220 m_Trigger;

protected:
    virtual void AddKindUses(CCrossRefRegistry& registry) { (void)registry; }
};
} // namespace ser220
