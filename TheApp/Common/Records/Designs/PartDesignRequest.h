// The request of the design chooser (dialog code 19): the view part of the part whose design is
// chosen, the current design's name (in) and the chosen one's (out), and what the representation
// manager lists for the chooser: the categories of the type's library and, per category, the
// designs' names and thumbnails. The caller owns the request; the view pages read back the design
// number and the rectangle.
#pragma once

#include <cstdint>

#include "CMapWordToPtr.h"
#include "CString.h"
#include "CStringArray.h"
#include "CWordArray.h"
#include "Records/ScreenObjects/PartAppearanceRecord.h"

class PartDesignRequest : public PartAppearanceRecord
{
public:
    // construction: from the view part of a part record
    PartDesignRequest() = default;
    explicit PartDesignRequest(const PartAppearanceRecord& viewPart) : PartAppearanceRecord(viewPart) {}
    PartDesignRequest(const PartDesignRequest&) = delete;
    PartDesignRequest& operator=(const PartDesignRequest&) = delete;
    ~PartDesignRequest() override = default;

    // attributes
    CString m_DesignName;               // in: the current design's name (may be empty); out: the chosen one's
    CString m_SecondText;
    CWordArray m_DesignCategories;      // the categories the type's library holds
    CWordArray m_CategoryDesignNumbers; // the designs of the listed category, in list order
    CStringArray m_DesignNames;         // their names, in the same order
    CMapWordToPtr m_LargeThumbnails;    // category -> image list of its designs (the chooser's)
    CMapWordToPtr m_SmallThumbnails;
    uint16_t m_CurrentCategory = 0;     // the category whose designs are listed
    void* m_DesignListSlot = nullptr;   // the chooser's design list control, for the representation manager
};
