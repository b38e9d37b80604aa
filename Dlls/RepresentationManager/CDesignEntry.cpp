/*
 * Owns one design and swaps it as the library lines are read: CreateDesign makes a plain part
 * design, and BeginComplexDesign later puts a complex one in its place. Copies and thumbnails are
 * made from whichever is held, and without a design they answer null.
 */
#include "CDesignEntry.h"

#include <new>

#include "CComplexDesign.h"
#include "DesignLibraryContext.h"

CDesignEntry::~CDesignEntry()
{
    delete m_design;
}

void CDesignEntry::CreateDesign(const CString& name, const CString& groupName)
{
    if (name.IsEmpty())
        return;
    // The old design goes first, so a failed allocation leaves the entry without a design.
    delete m_design;
    m_design = new (std::nothrow) CPartDesign;
    if (m_design == nullptr)
        return;
    m_design->SetName(name);
    m_design->SetGroupName(groupName);
}

void CDesignEntry::BeginComplexDesign()
{
    if (m_design == nullptr)
        return;
    auto* complex = new (std::nothrow) CComplexDesign;
    if (complex == nullptr)
        return;
    // Name and group are all that is carried over, so anything else set on the plain design is
    // lost; they are read before it is deleted.
    complex->SetName(m_design->Name());
    complex->SetGroupName(m_design->GroupName());
    delete m_design;
    m_design = complex;
}

CPartDesign* CDesignEntry::CopyDesign() const
{
    return m_design != nullptr ? new (std::nothrow) CPartDesign(*m_design) : nullptr;
}

CString CDesignEntry::GetGroupName() const
{
    return m_design != nullptr ? m_design->GroupName() : CString();
}

CComplexDesign* CDesignEntry::Complex() const
{
    return m_design != nullptr && m_design->IsComplex() ? static_cast<CComplexDesign*>(m_design) : nullptr;
}

CBitmap* CDesignEntry::RenderThumbnail(const PartsRecord& record, CDC* dc, uint16_t categoryCode) const
{
    if (m_design == nullptr)
        return nullptr;
    if (CComplexDesign* complex = Complex())
        return complex->RenderThumbnailBitmap(record, dc, categoryCode);
    const DesignLibraryContext* context = DesignLibraryContext::s_current;
    const CString* library = context != nullptr ? context->CurrentLibraryName() : nullptr;
    if (library == nullptr || !CPartDesign::IsButtonOrLampLibrary(*library))
        return m_design->RenderBitmap(record, dc);
    // Buttons and lamps are small: their thumbnails show a copy half as large again.
    CPartDesign zoomed(*m_design);
    // ZoomAll changes the object it is called on, so the copy keeps the library's own design at
    // its size.
    zoomed.ZoomAll(1.5f);
    return zoomed.RenderBitmap(record, dc);
}
