// One category of a design library: its designs by name (DesignEntryMap gives the order of every
// first-match search), the names in the order they were added, the current design that the reader's
// lines act on, and the size a picture library gives the category.
#pragma once
#include <cstdint>
#include <vector>

#include "DesignEntryMap.h"
#include "ShapeColorSet.h"

class CBoxShape;
class CComplexDesign;
class CDesignShape;
class CPartDesign;
class CSwitchShape;
class PartRepresentationRecord;

class CDesignCategory
{
public:
    CDesignCategory() = default;
    CDesignCategory(const CDesignCategory&) = delete;
    CDesignCategory& operator=(const CDesignCategory&) = delete;
    virtual ~CDesignCategory() = default;

    // building: each acts on the current design and does nothing without one
    void AddDesign(const CString& name, const CString& groupName, int32_t ordinal);
    void SetDesignNumber(int32_t number);
    void SetDesignRectStart(POINT point);
    void SetDesignRectEnd(POINT point);
    void SetOnColors(const ShapeColorSetPair& colours);
    void SetOffColors(const ShapeColorSetPair& colours);
    void SetFlangeColors(const ShapeColorSetPair& colours);
    void SetPlateColors(const ShapeColorSet& colours);
    void SetKnobColors(const ShapeColorSet& colours);
    void SetCharNumber(int32_t number);
    void BeginOffLayer(int32_t count);
    void BeginOnLayer(int32_t count);
    // The operations that hand over an object answer TRUE when the design took it.
    BOOL SetActiveArea(CBoxShape* area);
    BOOL AddShape(CDesignShape* shape);
    void SetOffPictureName(const CString& text);
    CString GetOffPictureName() const;
    void SetOnPictureName(const CString& text);
    CString GetOnPictureName() const;
    // complex designs
    void BeginComplexDesign();
    void SetComplexValue(int32_t count);
    BOOL AddSwitch(CSwitchShape* item);
    BOOL AddPlateDesign(CPartDesign* design);
    BOOL AddFlangeDesign(int32_t number, CPartDesign* design);

    // queries
    CDesignEntry* GetCurrentEntry() const;
    CPartDesign* GetFirstDesign() const;
    CPartDesign* FindDesign(int32_t number) const;
    int32_t FindDesignNumber(const CString& name) const;
    CString GetDesignName(int32_t number) const;
    // A new copy of the identifier design named by the number in decimal, or null.
    CPartDesign* CopyDesign(int32_t number) const;
    CPartDesign* GetDefaultDesign(const CString& groupName) const;
    SIZE GetExtentSize();
    void Finish();

    // The chooser's lists, each into the request's set of the code (nothing without that set). The
    // thumbnail fills answer the number of the request's thumbnail sets, 0 doing nothing when it has
    // none or no owner window.
    int32_t FillThumbnailLists(PartRepresentationRecord& request, uint16_t code);
    int32_t FillThumbnailRecord(PartRepresentationRecord& request, uint16_t code);
    void FillDesignNameList(PartRepresentationRecord& request, uint16_t code);
    void FillPictureLists(PartRepresentationRecord& request, uint16_t code);

    const std::vector<CString>& Names() const { return m_names; }
    const DesignEntryMap& Entries() const { return m_entries; }
    int32_t Width() const { return m_width; }
    int32_t Height() const { return m_height; }
    void SetSize(int32_t width, int32_t height);

private:
    CPartDesign* CurrentDesign() const;
    CComplexDesign* CurrentComplex() const;
    // The entry of the name when its design belongs to the group or to "Default"; it becomes current.
    CDesignEntry* ListedEntry(const CString& name, const CString& groupName);
    int32_t FillThumbnails(PartRepresentationRecord& request, uint16_t code, bool createLists);

    std::vector<CString> m_names;
    CString m_currentName;
    DesignEntryMap m_entries;
    int32_t m_width = 0;
    int32_t m_height = 0;
};
