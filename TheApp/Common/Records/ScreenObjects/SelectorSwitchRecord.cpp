#include "Records/ScreenObjects/SelectorSwitchRecord.h"

#include "Records/ScreenObjects/ScreenObjectTypes.h"

SelectorSwitchRecord::SelectorSwitchRecord()
{
    SetKind(TYPE_SELECTOR_SWITCH);
    m_Positions.Add(StateTextRecord());
    m_Positions.Add(StateTextRecord());
    m_Positions.SetSize(2);
}

SelectorSwitchRecord::SelectorSwitchRecord(const SelectorSwitchRecord& source) : ButtonPartsRecord()
{
    CopyFrom(source);
}

SelectorSwitchRecord::~SelectorSwitchRecord() = default;

// The positions are sized to the count the position mode gives; missing ones take defaults.
SelectorSwitchRecord& SelectorSwitchRecord::CopyFrom(const SelectorSwitchRecord& source)
{
    if (&source == this)
        return *this;
    ButtonPartsRecord::CopyFrom(source);
    m_PositionMode = source.m_PositionMode;
    int count = GetPositionCount();
    int held = source.m_Positions.GetSize() < count ? source.m_Positions.GetSize() : count;
    m_Positions.RemoveAll();
    for (int i = 0; i < held; ++i)
        m_Positions.Add(source.m_Positions[i]);
    m_Positions.SetSize(count);
    m_Positions.FreeExtra();
    m_AreaEditMode = source.m_AreaEditMode;
    m_SelectionByte = source.m_SelectionByte;
    return *this;
}
