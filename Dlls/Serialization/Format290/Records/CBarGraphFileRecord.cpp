#include "Format290/Records/CBarGraphFileRecord.h"

#include "Records/ChartsAndGraphs/BarGraphEditorFields.h"
#include "Records/ScreenObjects/BarGraphRecord.h"

namespace ser290
{
namespace
{
constexpr uint8_t kFirstLimitBit = 0x01, kSecondLimitBit = 0x02;
} // namespace

void CBarGraphFileRecord::FromEditorObject(const ScreenObjectRecord& editorRecord)
{
    const int16_t kept = m_Extra.m_Value;
    ser330::CBarGraphFileRecord::FromEditorObject(editorRecord);
    m_Extra.m_Value = kept;
    if ((m_Values.m_Options & kSecondLimitBit) == 0)
        m_Values.m_UpperLimit = {};
    if ((m_Values.m_Options & kFirstLimitBit) == 0)
        m_Values.m_LowerLimit = {};
}

void CBarGraphFileRecord::ToEditorObject(ScreenObjectRecord& editorRecord)
{
    auto& bar = static_cast<BarGraphRecord&>(editorRecord);
    const auto held = BarGraphEditorFields::ExtraValue(bar);
    ser330::CBarGraphFileRecord::ToEditorObject(editorRecord);
    BarGraphEditorFields::ExtraValue(bar) = held;
}
} // namespace ser290
