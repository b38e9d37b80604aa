// The lamp of format 2.20: the 2.00 record, the second half of its header read as a trigger block
// without expression data (the lamp's address, then the selector at header byte 20 and the condition
// code at byte 22). The selector is always taken as 4, so the lamp's trigger is an address trigger on
// its own address; the editor takes it after the 2.00 conversion. Its cross references are its
// address under the comment, its extent (its size from the anchor) checked against the screen, and its
// address read as one word; a lamp in pictures names no picture use of its own.
#pragma once
#include <algorithm>

#include "CCrossRefRegistry.h"
#include "Format200/Records/CLampFileRecord.h"
#include "Format220/Records/TriggerConversion220.h"
#include "Records/ScreenObjects/PartsRecord.h"

namespace ser220
{
class CLampFileRecord220 : public ser200::CLampFileRecord
{
public:
    static constexpr uint32_t kLeadSize = 12;
    static constexpr uint8_t kLampSelector = 4;

    void Serialize(CArchive& ar) override
    {
        ser200::CLampFileRecord::Serialize(ar);
        if (ar.IsStoring())
            return; // a 2.20 screen is never written
        const auto* header = reinterpret_cast<const uint8_t*>(&m_Header);
        std::copy(header + kLeadSize, header + kLeadSize + TriggerBlock220::kHeadSize,
                  m_Trigger.head.begin());
        m_Trigger.SetSelector(kLampSelector);
    }
    void ToEditorObject(ScreenObjectRecord& editorRecord) override
    {
        ser200::CLampFileRecord::ToEditorObject(editorRecord);
        TriggerToEditor(m_Trigger, kKindCode, Series(), static_cast<PartsRecord&>(editorRecord));
    }
    BOOL AddCrossReferences(int, CCrossRefRegistry& registry) override
    {
        constexpr int kReadUse = 1; // the screen's read addresses ("CRD")
        AddAddressUse(registry, m_Header.m_Address);
        CheckTagRefLimits({m_Anchor[0] + static_cast<int16_t>(m_State.m_Width) - 1,
                           m_Anchor[1] + static_cast<int16_t>(m_State.m_Height) - 1},
                          registry.m_ScreenSummary);
        CollectAddressRange(m_Header.m_Address, kReadUse, registry, 1);
        return TRUE;
    }

    TriggerBlock220 m_Trigger;
};
} // namespace ser220

static_assert(sizeof(ser200::PartHeader200) ==
                  ser220::CLampFileRecord220::kLeadSize + ser220::TriggerBlock220::kHeadSize,
              "the lamp's header ends in a trigger block");
