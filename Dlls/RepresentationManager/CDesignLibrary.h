// One design library as read from one design-library file: its categories by 16-bit code, the order
// they were made in and the current category, which the reader's lines are passed on to. The searches
// walk the categories in that order and leave the last one visited current.
#pragma once
#include <cstdint>
#include <vector>

#include "CMapWordToPtr.h"
#include "CString.h"
#include "ShapeColorSet.h"

class CBoxShape;
class CDesignCategory;
class CDesignShape;
class CPartDesign;
class CSwitchShape;

// The category of the designs addressed by number.
constexpr uint16_t kIdentifierCategory = 5;

class CDesignCategoryMap : public CMapWordToPtr
{
public:
    CDesignCategoryMap() : CMapWordToPtr(10) {}
};

class CDesignLibrary
{
public:
    CDesignLibrary() = default;
    CDesignLibrary(const CDesignLibrary&) = delete;
    CDesignLibrary& operator=(const CDesignLibrary&) = delete;
    virtual ~CDesignLibrary();

    // selection
    void SelectCategory(uint16_t code);
    CDesignCategory* GetCurrentCategory() const;
    uint16_t GetCurrentCategoryCode() const { return m_currentCategory; }
    CPartDesign* FindIdDesign(int32_t number) const;

    // searches over all categories in their order
    CPartDesign* GetFirstDesign();
    CPartDesign* FindDesign(int32_t number);
    int32_t FindDesignNumber(const CString& name);
    CString GetDesignName(int32_t number);
    void FinishCategories();
    SIZE GetMaxDesignSize();
    SIZE GetCategorySize(uint16_t code);
    void SetCategorySize(SIZE size);

    const std::vector<uint16_t>& CategoryOrder() const { return m_order; }
    CDesignCategory* CategoryOf(uint16_t code) const;

private:
    uint16_t m_currentCategory = 0;
    bool m_hasCurrent = false;
    CDesignCategoryMap m_categories;
    std::vector<uint16_t> m_order;
};
