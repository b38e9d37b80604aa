// The request of WM_REP_FILL_DESIGN_NAME (1050, lParam unused): the appearance levels of a part record,
// of which the manager reads the type code and the second design number, then the design-name text it
// fills. The design chooser's request (PartRepresentationRecord) starts with it, so that a page names
// the design in the request it then hands to the chooser.
#pragma once

#include "CString.h"
#include "Records/ScreenObjects/PartAppearanceRecord.h"

#pragma pack(push, 1)

class DesignNameRequest : public PartAppearanceRecord
{
public:
    // construction: a copy of a part's appearance levels, the name empty
    DesignNameRequest() = default;
    explicit DesignNameRequest(const PartAppearanceRecord& part) : PartAppearanceRecord(part) {}

    // attributes
    CString m_DesignName; // the palette's dragged design, which the manager resolves to its number
};

#pragma pack(pop)

static_assert(sizeof(DesignNameRequest) == sizeof(PartAppearanceRecord) + sizeof(CString), "DesignNameRequest layout");
