// A format-2.20 command (bit, word and screen command, timer) over its 2.00 record (Command200): the
// header's second half is the trigger block, so the header is the 12-byte lead and the block. The
// editor takes the trigger from the block in place of the 2.00 command step; the cross references
// check the command's 20 by 20 dots against the screen and add the trigger's references.
#pragma once
#include <array>

#include "CCrossRefRegistry.h"
#include "Format220/Records/TriggerConversion220.h"
#include "Records/ScreenObjects/PartsRecord.h"

namespace ser220
{
template <class Command200> class CTriggeredCommand220 : public Command200
{
public:
    static constexpr uint32_t kLeadSize = 12;

    TriggerBlock220 m_Trigger;

protected:
    void ReadHeader(CArchive& ar) override
    {
        this->m_Header = {};
        ar.ReadExact(&this->m_Header, kLeadSize);
        m_Trigger.Read(ar);
    }
    uint32_t HeaderSize() const override { return kLeadSize + m_Trigger.StoredSize(); }
    void CommandPartToEditor(PartsRecord& part) const override
    {
        part.m_Comment = this->m_ObjectComment;
        part.m_OperationKind = -1;
        TriggerToEditor(m_Trigger, Command200::kKindCode, this->Series(), part);
    }
    void AddHeaderReferences(CCrossRefRegistry& registry) override
    {
        const int32_t area = Command200::kCommandArea;
        this->CheckTagRefLimits({this->m_Anchor[0] + area, this->m_Anchor[1] + area}, registry.m_ScreenSummary);
        AddTriggerReferences(m_Trigger, Command200::kKindCode, this->Series(), registry);
    }
};
} // namespace ser220
