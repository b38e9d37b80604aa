/*
 * Keeps a category's designs by name and builds them one at a time. AddDesign makes the new name
 * current, and the setters, layer calls and component calls that follow act on the design under
 * that name; without one they do nothing or answer FALSE. Complex parts need BeginComplexDesign
 * first, then SetComplexValue before the first switch. Searches go by name, number or group and
 * leave the current name alone, but GetExtentSize moves it. Finish goes over the stored designs
 * and gives plain ones without a layer a hidden outline.
 */
#include "CDesignCategory.h"

#include <algorithm>
#include <new>

#include "CComplexDesign.h"
#include "CDesignEntry.h"

// Adds an entry and makes it current. A repeated name replaces the entry but is listed again in
// m_names, so the list can be longer than the set of entries.
void CDesignCategory::AddDesign(const CString& name, const CString& groupName, int32_t ordinal)
{
    m_currentName = name;
    auto* entry = new (std::nothrow) CDesignEntry;
    if (entry == nullptr)
        return;
    entry->SetGroupOrdinal(ordinal);
    entry->CreateDesign(name, groupName);
    // A later design of the same name displaces the earlier one, which nothing can reach any more.
    delete m_entries.SetAt(name, entry);
    m_currentName = name;
    m_names.push_back(name);
}

CDesignEntry* CDesignCategory::GetCurrentEntry() const
{
    return m_entries.Lookup(m_currentName);
}

CPartDesign* CDesignCategory::CurrentDesign() const
{
    CDesignEntry* entry = GetCurrentEntry();
    return entry != nullptr ? entry->Design() : nullptr;
}

CComplexDesign* CDesignCategory::CurrentComplex() const
{
    CDesignEntry* entry = GetCurrentEntry();
    return entry != nullptr ? entry->Complex() : nullptr;
}

void CDesignCategory::SetDesignNumber(int32_t number)
{
    if (CPartDesign* design = CurrentDesign())
    {
        design->SetNumber(number);
        // The entries also answer searches by number, so they are told when a number changes.
        m_entries.DesignsChanged();
    }
}

// The point is stored as the design's size, x as width and y as height, which Finish later uses
// for the outline.
void CDesignCategory::SetDesignRectStart(POINT point)
{
    if (CPartDesign* design = CurrentDesign())
        design->SetSize(point.x, point.y);
}

void CDesignCategory::SetDesignRectEnd(POINT point)
{
    if (CPartDesign* design = CurrentDesign())
        design->SetIdPoint(point.x, point.y);
}

void CDesignCategory::SetOnColors(const ShapeColorSetPair& colours)
{
    if (CPartDesign* design = CurrentDesign())
        design->SetOnColors(colours);
}

void CDesignCategory::SetOffColors(const ShapeColorSetPair& colours)
{
    if (CPartDesign* design = CurrentDesign())
        design->SetOffColors(colours);
}

void CDesignCategory::SetFlangeColors(const ShapeColorSetPair& colours)
{
    if (CPartDesign* design = CurrentDesign())
        design->SetFlangeColors(colours);
}

void CDesignCategory::SetPlateColors(const ShapeColorSet& colours)
{
    if (CPartDesign* design = CurrentDesign())
        design->SetPlateColors(colours);
}

void CDesignCategory::SetKnobColors(const ShapeColorSet& colours)
{
    if (CPartDesign* design = CurrentDesign())
        design->SetKnobColors(colours);
}

void CDesignCategory::SetCharNumber(int32_t number)
{
    if (CPartDesign* design = CurrentDesign())
        design->SetCharValue(number);
}

void CDesignCategory::BeginOffLayer(int32_t count)
{
    if (CPartDesign* design = CurrentDesign())
        design->BeginOffLayer(count);
}

void CDesignCategory::BeginOnLayer(int32_t count)
{
    if (CPartDesign* design = CurrentDesign())
        design->BeginOnLayer(count);
}

BOOL CDesignCategory::SetActiveArea(CBoxShape* area)
{
    CPartDesign* design = CurrentDesign();
    if (design == nullptr)
        return FALSE;
    design->SetActArea(area);
    return TRUE;
}

// FALSE means that there is no current design or that the design refused the shape; the caller
// then still owns it, as Finish shows by deleting its refused box.
BOOL CDesignCategory::AddShape(CDesignShape* shape)
{
    CPartDesign* design = CurrentDesign();
    return design != nullptr && design->AddShape(shape);
}

void CDesignCategory::SetOffPictureName(const CString& text)
{
    if (CPartDesign* design = CurrentDesign())
        design->SetOffPicture(text);
}

CString CDesignCategory::GetOffPictureName() const
{
    CPartDesign* design = CurrentDesign();
    return design != nullptr ? design->OffPicture() : CString();
}

void CDesignCategory::SetOnPictureName(const CString& text)
{
    if (CPartDesign* design = CurrentDesign())
        design->SetOnPicture(text);
}

CString CDesignCategory::GetOnPictureName() const
{
    CPartDesign* design = CurrentDesign();
    return design != nullptr ? design->OnPicture() : CString();
}

void CDesignCategory::BeginComplexDesign()
{
    if (CDesignEntry* entry = GetCurrentEntry())
    {
        entry->BeginComplexDesign();
        m_entries.DesignsChanged();
    }
}

// Setting the capacity also deletes the switches stored so far, so it belongs before the first
// AddSwitch.
void CDesignCategory::SetComplexValue(int32_t count)
{
    if (CComplexDesign* design = CurrentComplex())
        design->SetItemCapacity(count);
}

BOOL CDesignCategory::AddSwitch(CSwitchShape* item)
{
    CComplexDesign* design = CurrentComplex();
    return design != nullptr && design->AddItem(item);
}

// On TRUE the complex design owns the plate and deletes an earlier one; on FALSE the caller keeps
// it.
BOOL CDesignCategory::AddPlateDesign(CPartDesign* design)
{
    CComplexDesign* complex = CurrentComplex();
    if (complex == nullptr)
        return FALSE;
    complex->AttachPlate(design);
    return TRUE;
}

// Ownership passes as for the plate. Attaching the layer also resets the item count, so it belongs
// before the switches; later ones would otherwise displace those already stored from slot 0 on.
BOOL CDesignCategory::AddFlangeDesign(int32_t number, CPartDesign* design)
{
    CComplexDesign* complex = CurrentComplex();
    if (complex == nullptr)
        return FALSE;
    complex->AttachListLayer(number, design);
    return TRUE;
}

CPartDesign* CDesignCategory::GetFirstDesign() const
{
    if (m_names.empty())
        return nullptr;
    CDesignEntry* entry = m_entries.FirstWithNameNoCase(m_names.front());
    return entry != nullptr ? entry->Design() : nullptr;
}

CPartDesign* CDesignCategory::FindDesign(int32_t number) const
{
    CDesignEntry* entry = m_entries.FirstWithNumber(number);
    return entry != nullptr ? entry->Design() : nullptr;
}

// Answers -1 when the name is unknown or its entry holds no design.
int32_t CDesignCategory::FindDesignNumber(const CString& name) const
{
    CDesignEntry* entry = m_entries.Lookup(name);
    return entry != nullptr && entry->Design() != nullptr ? entry->Design()->Number() : -1;
}

CString CDesignCategory::GetDesignName(int32_t number) const
{
    // Only the low 16 bits of the number are searched for: 65537 finds design 1, and -1 looks for
    // 65535. FindDesign uses the full number.
    CDesignEntry* entry = m_entries.FirstWithNumber(static_cast<int32_t>(static_cast<uint16_t>(number)));
    return entry != nullptr ? entry->Design()->Name() : CString();
}

// Searches by name, not by design number: 12 finds the entry named "12", whatever number its
// design carries.
CPartDesign* CDesignCategory::CopyDesign(int32_t number) const
{
    CString name;
    name.Format("%d", number);
    CDesignEntry* entry = m_entries.Lookup(name);
    return entry != nullptr ? entry->CopyDesign() : nullptr;
}

// For the group name "Default", in any case, the first design of the walk is taken whatever its
// group or ordinal. Another name needs a design of that group, compared without case, whose group
// ordinal is 0. Null when nothing matches.
CPartDesign* CDesignCategory::GetDefaultDesign(const CString& groupName) const
{
    BOOL anyGroup = groupName.CompareNoCase("Default") == 0;
    CPartDesign* found = nullptr;
    m_entries.Walk(
        [&](const CString&, CDesignEntry* entry)
        {
            CPartDesign* design = entry != nullptr ? entry->Design() : nullptr;
            if (design == nullptr)
                return false;
            if (anyGroup || (design->GroupName().CompareNoCase(groupName) == 0 && entry->GroupOrdinal() == 0))
                found = design;
            return found != nullptr;
        });
    return found;
}

// Takes the largest right and bottom edges, not widths: a design from 10 to 50 counts as 50. The
// last listed name is current afterwards, so a setter called next would act on that design.
SIZE CDesignCategory::GetExtentSize()
{
    SIZE size = {0, 0};
    bool measured = false;
    for (const CString& name : m_names)
    {
        m_currentName = name;
        CDesignEntry* entry = m_entries.Lookup(name);
        CPartDesign* design = entry != nullptr ? entry->Design() : nullptr;
        if (design == nullptr)
            continue;
        RECT extent = entry->Complex() != nullptr ? entry->Complex()->GetExtent() : design->GetExtent(0);
        // The first design sets the size outright, so edges of -5 and -2 give -2 and not the
        // initial 0.
        size.cx = measured ? std::max<LONG>(size.cx, extent.right) : extent.right;
        size.cy = measured ? std::max<LONG>(size.cy, extent.bottom) : extent.bottom;
        measured = true;
    }
    return size;
}

void CDesignCategory::Finish()
{
    m_entries.Walk(
        [](const CString&, CDesignEntry* entry)
        {
            CPartDesign* design = entry != nullptr ? entry->Design() : nullptr;
            // Complex designs are passed over, as their drawing comes from their components.
            // Returning false keeps the walk going to the next entry.
            if (design == nullptr || design->IsComplex() || !design->HasNoLayer())
                return false;
            design->SetDefaultFrame(TRUE);
            // The layer is opened with room for one shape before the box is added to it.
            design->BeginOffLayer(1);
            // The corners are the first and last positions inside the design: 40 by 20 gives (0,
            // 0) and (39, 19).
            auto* box =
                new (std::nothrow) CBoxShape(POINT{0, 0}, POINT{design->Width() - 1, design->Height() - 1});
            if (box != nullptr)
            {
                box->SetHidden(TRUE);
                if (!design->AddShape(box))
                    delete box;
            }
            return false;
        });
}

void CDesignCategory::SetSize(int32_t width, int32_t height)
{
    m_width = width;
    m_height = height;
}
