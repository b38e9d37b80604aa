// The design libraries that were read, one per library file under its name in capitals, and the
// current one, which the reader's lines and the requests go to. It adds the attachment of identifier
// designs: the switches' key designs and the plate and flange components of complex designs.
#pragma once
#include <cstdint>

#include "CMap.h"
#include "CString.h"
#include "ShapeColorSet.h"

class CBoxShape;
class CDesignCategory;
class CDesignLibrary;
class CDesignShape;
class CPartDesign;
class CSwitchShape;
class PartRepresentationRecord;

using CDesignLibraryMap = CMap<CString, LPCSTR, CDesignLibrary*, CDesignLibrary*>;

class CDesignLibrarySet
{
public:
    CDesignLibrarySet() = default;
    CDesignLibrarySet(const CDesignLibrarySet&) = delete;
    CDesignLibrarySet& operator=(const CDesignLibrarySet&) = delete;
    virtual ~CDesignLibrarySet();

    // libraries; a library added under a name already present replaces (and frees) the earlier one
    BOOL AddLibrary(const CString& name);
    CDesignLibrary* GetCurrentLibrary() const;
    CDesignLibrary* Library(const CString& name) const;
    void SetCurrentName(const CString& name) { m_currentName = name; }
    CString GetCurrentName() const { return m_currentName; }
    const CDesignLibraryMap& Libraries() const { return m_libraries; }

    // passed on to the current library and its current category
    void SelectCategory(uint16_t code);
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
    // TRUE when the design took the object; otherwise the caller still owns it.
    BOOL SetActiveArea(CBoxShape* area);
    BOOL AddShape(CDesignShape* shape);
    void BeginComplexDesign();
    void SetComplexValue(int32_t count);
    CPartDesign* FindIdDesign(int32_t number) const;
    void FinishCategories();
    CPartDesign* GetDefaultDesign(const CString& groupName) const;
    void SetOffPictureName(const CString& text);
    void SetOnPictureName(const CString& text);
    void SetCategorySize(SIZE size);
    uint16_t GetCurrentCategoryCode() const;

    // name the library first
    CPartDesign* GetFirstDesign(const CString& libraryName);
    CPartDesign* FindDesign(const CString& libraryName, int32_t number);
    int32_t FindDesignNumber(const CString& libraryName, const CString& designName);
    SIZE GetMaxDesignSize(const CString& libraryName);
    SIZE GetCategorySize(const CString& libraryName, uint16_t code);
    // The picture set of the code in the library the request names; nothing without that category.
    void FillPictureLists(PartRepresentationRecord& request, uint16_t code);

    // identifier designs; the switch is the caller's again when it answers FALSE
    BOOL AddSwitch(CSwitchShape* item);
    void AddPlateDesign(int32_t x, int32_t y, int32_t number);
    void AddFlangeDesign(int32_t number);

private:
    CDesignCategory* CurrentCategory() const;

    CDesignLibraryMap m_libraries;
    CString m_currentName;
};
