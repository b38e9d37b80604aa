/*
 * Keeps categories in a map by code for lookup and their codes in a vector for the order of
 * creation. Selecting an unknown code creates its category, so reading a file builds the library
 * as it goes. The searches select each category before asking it and stop at the first hit, which
 * leaves the category of the hit current. The library owns the categories and frees them with
 * itself.
 */
#include "CDesignLibrary.h"

#include <algorithm>
#include <new>

#include "CDesignCategory.h"
#include "CPartDesign.h"

CDesignLibrary::~CDesignLibrary()
{
    POSITION position = m_categories.GetStartPosition();
    while (position != nullptr)
    {
        WORD code = 0;
        void* category = nullptr;
        m_categories.GetNextAssoc(position, code, category);
        delete static_cast<CDesignCategory*>(category);
    }
    m_categories.RemoveAll();
}

CDesignCategory* CDesignLibrary::CategoryOf(uint16_t code) const
{
    void* category = nullptr;
    return m_categories.Lookup(code, category) ? static_cast<CDesignCategory*>(category) : nullptr;
}

// The code becomes current before the category exists, so after a failed allocation
// GetCurrentCategory answers null and not the category selected earlier.
void CDesignLibrary::SelectCategory(uint16_t code)
{
    m_currentCategory = code;
    m_hasCurrent = true;
    if (CategoryOf(code) != nullptr)
        return;
    auto* category = new (std::nothrow) CDesignCategory;
    if (category == nullptr)
        return;
    m_categories.SetAt(code, category);
    // A code enters the order just after its category is in the map. The loops over m_order rely
    // on this when they use CategoryOf(code) without a null test.
    m_order.push_back(code);
}

CDesignCategory* CDesignLibrary::GetCurrentCategory() const
{
    return m_hasCurrent ? CategoryOf(m_currentCategory) : nullptr;
}

CPartDesign* CDesignLibrary::FindIdDesign(int32_t number) const
{
    CDesignCategory* identifiers = CategoryOf(kIdentifierCategory);
    return identifiers != nullptr ? identifiers->CopyDesign(number) : nullptr;
}

CPartDesign* CDesignLibrary::GetFirstDesign()
{
    if (m_order.empty())
        return nullptr;
    size_t index = 0;
    // Skips the identifier category unless it is the last one: the order 5, 7 gives category 7,
    // while 5 alone gives category 5.
    while (index + 1 < m_order.size() && m_order[index] == kIdentifierCategory)
        ++index;
    SelectCategory(m_order[index]);
    CDesignCategory* category = GetCurrentCategory();
    return category != nullptr ? category->GetFirstDesign() : nullptr;
}

CPartDesign* CDesignLibrary::FindDesign(int32_t number)
{
    // SelectCategory adds nothing to m_order here, since these codes all have a category, so the
    // loop's iterators stay valid.
    for (uint16_t code : m_order)
    {
        SelectCategory(code);
        if (CPartDesign* design = CategoryOf(code)->FindDesign(number))
            return design;
    }
    return nullptr;
}

int32_t CDesignLibrary::FindDesignNumber(const CString& name)
{
    for (uint16_t code : m_order)
    {
        SelectCategory(code);
        int32_t number = CategoryOf(code)->FindDesignNumber(name);
        if (number != -1)
            return number;
    }
    return -1;
}

CString CDesignLibrary::GetDesignName(int32_t number)
{
    for (uint16_t code : m_order)
    {
        SelectCategory(code);
        CString name = CategoryOf(code)->GetDesignName(number);
        if (!name.IsEmpty())
            return name;
    }
    return CString();
}

void CDesignLibrary::FinishCategories()
{
    for (uint16_t code : m_order)
        CategoryOf(code)->Finish();
}

SIZE CDesignLibrary::GetMaxDesignSize()
{
    // A library without categories (a file without category lines) measures (0, 0).
    SIZE largest = {0, 0};
    bool measured = false;
    for (uint16_t code : m_order)
    {
        SIZE size = CategoryOf(code)->GetExtentSize();
        // Width and height are compared separately: 40 by 20 and 30 by 50 give 40 by 50, which no
        // single category needs to have.
        largest.cx = measured ? std::max(largest.cx, size.cx) : size.cx;
        largest.cy = measured ? std::max(largest.cy, size.cy) : size.cy;
        measured = true;
    }
    return largest;
}

SIZE CDesignLibrary::GetCategorySize(uint16_t code)
{
    if (std::find(m_order.begin(), m_order.end(), code) == m_order.end())
        return SIZE{0, 0};
    return CategoryOf(code)->GetExtentSize();
}

void CDesignLibrary::SetCategorySize(SIZE size)
{
    if (CDesignCategory* category = GetCurrentCategory())
        category->SetSize(size.cx, size.cy);
}
