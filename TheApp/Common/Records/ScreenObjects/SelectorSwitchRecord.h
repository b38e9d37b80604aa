// The record of a selector switch: one state text per position, two positions for PositionMode 0
// to 2 and three otherwise.
#pragma once

#include <cstdint>

#include "Records/ScreenObjects/ButtonPartsRecord.h"
#include "CArray.h"
#include "CString.h"

#pragma pack(push, 1)

// One position of a selector switch; a plain value.
struct StateTextRecord
{
    uint32_t m_Address = 0;
    CString m_Text;
    uint32_t m_Colour = 0;
    uint32_t m_MessageNumber = 0;
};

class SelectorSwitchRecord : public ButtonPartsRecord
{
public:
    // construction: two default positions
    SelectorSwitchRecord();
    SelectorSwitchRecord(const SelectorSwitchRecord& source);
    SelectorSwitchRecord& operator=(const SelectorSwitchRecord& source) { return SelectorSwitchRecord::CopyFrom(source); }
    ~SelectorSwitchRecord() override;

    // operations
    // Leaves the destination with as many positions as the source's PositionMode asks; a position
    // the source does not hold starts from the defaults.
    virtual SelectorSwitchRecord& CopyFrom(const SelectorSwitchRecord& source);

    // The flag of printed row 3255 and of the screen file's option bit: the Options page's input option.
    uint32_t& Row3255Flag() { return OptionsCheckFlag(); }

    // attributes
    int GetPositionCount() const { return PositionCountOf(m_PositionMode); }
    static int PositionCountOf(uint32_t positionMode) { return positionMode <= 2 ? 2 : 3; }

    uint32_t m_PositionMode = 0;
    uint8_t m_SelectionByte = 0;
    CArray<StateTextRecord, const StateTextRecord&> m_Positions;
    uint32_t m_AreaEditMode = 40;
};

#pragma pack(pop)

static_assert(sizeof(StateTextRecord) == 16, "StateTextRecord layout");
static_assert(sizeof(SelectorSwitchRecord) == 827, "SelectorSwitchRecord layout");
