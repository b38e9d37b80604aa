// One design of a category: the design object (made complex by a "COMPLEX" line) and its place in its
// design group.
#pragma once
#include <cstdint>

#include "CString.h"

class CBitmap;
class CComplexDesign;
class CDC;
class CPartDesign;
class PartsRecord;

class CDesignEntry
{
public:
    CDesignEntry() = default;
    CDesignEntry(const CDesignEntry&) = delete;
    CDesignEntry& operator=(const CDesignEntry&) = delete;
    virtual ~CDesignEntry();

    // Nothing for an empty name; otherwise a new design of that name and group.
    void CreateDesign(const CString& name, const CString& groupName);
    // Replaces the design by a complex design of the same name and group.
    void BeginComplexDesign();
    // A new copy of the design's part-design part, or null.
    CPartDesign* CopyDesign() const;
    CString GetGroupName() const;
    // A new bitmap of the design for a chooser's thumbnail, owned by the caller; null without a design.
    CBitmap* RenderThumbnail(const PartsRecord& record, CDC* dc, uint16_t categoryCode) const;

    CPartDesign* Design() const { return m_design; }
    // The design as a complex design, or null.
    CComplexDesign* Complex() const;
    int32_t GroupOrdinal() const { return m_groupOrdinal; }
    void SetGroupOrdinal(int32_t ordinal) { m_groupOrdinal = ordinal; }

private:
    CPartDesign* m_design = nullptr;
    int32_t m_groupOrdinal = 0;
};
