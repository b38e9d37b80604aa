// The level shared by figures and parts: the type code, the two defining points (a part's
// bounding rectangle is the normalized rectangle they span) and the common option words.
#pragma once

#include <array>
#include <cstdint>

#include "CPoint.h"
#include "CString.h"
#include "Records/ScreenObjects/ScreenObjectRecord.h"

#pragma pack(push, 1)

class FigureRecord : public ScreenObjectRecord
{
public:
    // construction
    FigureRecord() = default;
    FigureRecord(const FigureRecord& source) = default;
    FigureRecord& operator=(const FigureRecord& source) = default;
    ~FigureRecord() override;

    // operations: copies this level and the ScreenObjectRecord level only
    virtual FigureRecord& CopyFrom(const FigureRecord& source);

    // The options pages' check box (1 checked): the first option word.
    uint32_t& OptionsCheckFlag() { return m_field9[0]; }
    uint32_t OptionsCheckFlag() const { return m_field9[0]; }

    // attributes
    int32_t m_TypeCode = -1;
    CPoint m_StartPoint;
    CPoint m_EndPoint;
    uint32_t m_Flags = 0; // bit value 2: the origin is not snapped to the grid by moves and loads
    std::array<float, 4> m_AnchorFractions = {}; // left, top, right, bottom within the anchoring area
    uint32_t m_ResizeKind = 0;                   // in a resize target: 74 keeps the proportions
    int32_t m_StartPageIndex = -1; // the page the property sheet shows first; -1 none chosen
    int32_t m_field7 = -1;
    uint32_t m_field8 = 3;
    std::array<uint32_t, 2> m_field9 = {};
    int32_t m_SnapPending = -1; // 1: snap the origin once more even where the flags forbid it
    std::array<CString, 2> m_field11;
    uint32_t m_CheckOption = 0;
    int32_t m_PlainRescale = 0; // the fixed polygons: nonzero rescales plainly instead of squaring
    // The second word after the check option, which a key button's group record view carries.
    uint32_t m_FigureBlockWord = 0;
    std::array<uint32_t, 2> m_field13 = {};
    uint16_t m_SetValueWord = 0xFFFF;
    uint32_t m_ResetMarker = 0;
    int32_t m_RegisteredNumber = 0; // filled by the message manager
};

#pragma pack(pop)

static_assert(sizeof(CPoint) == 8, "a point is two 32-bit values");
static_assert(sizeof(FigureRecord) == 276, "FigureRecord layout");
