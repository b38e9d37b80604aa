// The lamp of format 2.20: the 2.00 record, the second half of its header read as a trigger block
// without expression data (the lamp's address, then the selector at header byte 20 and the condition
// code at byte 22). The selector is always taken as 4, so the lamp's trigger is an address trigger on
// its own address; the editor takes it after the 2.00 conversion.
#pragma once
#include <algorithm>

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

    TriggerBlock220 m_Trigger;
};
} // namespace ser220

static_assert(sizeof(ser200::PartHeader200) ==
                  ser220::CLampFileRecord220::kLeadSize + ser220::TriggerBlock220::kHeadSize,
              "the lamp's header ends in a trigger block");
