// The record of the popup-screen marker, the child object that screen buttons, screen commands and
// the numeric and character inputs keep: the popup screen it opens and the part that owns it.
#pragma once

#include <cstdint>

#include "CString.h"
#include "Records/ScreenObjects/ColouredFigureRecord.h"

#pragma pack(push, 1)

class ChildObjectRecord : public ColouredFigureRecord
{
public:
    // construction
    ChildObjectRecord() = default;
    ChildObjectRecord(const ChildObjectRecord& source) = default;
    ChildObjectRecord& operator=(const ChildObjectRecord& source) = default;
    ~ChildObjectRecord() override;

    // operations
    using ColouredFigureRecord::CopyFrom;
    virtual ChildObjectRecord& CopyFrom(const ChildObjectRecord& source);

    // attributes
    int16_t m_PopupScreenNumber = 0;
    CString m_PopupScreenName;
    int32_t m_OwnerReference = 0; // 0: no owner
    int32_t m_OwnerTypeCode = -1; // -1: no owner
    int32_t m_DisplayWord = 1;
};

#pragma pack(pop)

static_assert(sizeof(ChildObjectRecord) == sizeof(ColouredFigureRecord) + 2 + sizeof(CString) + 12,
              "ChildObjectRecord layout");
