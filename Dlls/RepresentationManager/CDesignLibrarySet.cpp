/*
 * Holds libraries by name and passes the reader's lines down from the current library to its
 * current category; without either of them a line has no effect. The current library is kept as a
 * name and looked up on each call, so replacing a library leaves no old pointer behind here.
 * Identifier designs are attached as copies taken from the current library, so they must have been
 * read before the switches, plates and flanges that refer to them.
 */
#include "CDesignLibrarySet.h"

#include <new>

#include "CDesignCategory.h"
#include "CDesignLibrary.h"
#include "CPartDesign.h"
#include "CSwitchShape.h"
#include "Records/ScreenObjects/PartRepresentationRecord.h"

namespace
{
// The parameter is a copy, so the caller's text keeps its case.
CString Upper(CString text)
{
    text.MakeUpper();
    return text;
}
} // namespace

CDesignLibrarySet::~CDesignLibrarySet()
{
    POSITION position = m_libraries.GetStartPosition();
    while (position != nullptr)
    {
        CString name;
        CDesignLibrary* library = nullptr;
        m_libraries.GetNextAssoc(position, name, library);
        delete library;
    }
    m_libraries.RemoveAll();
}

BOOL CDesignLibrarySet::AddLibrary(const CString& name)
{
    CString key = Upper(name);
    // The new library is made before the earlier one is freed, so a failed allocation leaves the
    // set and its current name as they were.
    auto* library = new (std::nothrow) CDesignLibrary;
    if (library == nullptr)
        return FALSE;
    CDesignLibrary* previous = nullptr;
    if (m_libraries.Lookup(key, previous))
        delete previous;
    m_libraries.SetAt(key, library);
    // The new library is current but has no category yet, so design lines do nothing until
    // SelectCategory is called.
    m_currentName = key;
    return TRUE;
}

CDesignLibrary* CDesignLibrarySet::Library(const CString& name) const
{
    CDesignLibrary* library = nullptr;
    // Keys are stored in capitals and the name is looked up as given, so the caller has to raise
    // it first. An empty name answers null without a lookup.
    return !name.IsEmpty() && m_libraries.Lookup(name, library) ? library : nullptr;
}

CDesignLibrary* CDesignLibrarySet::GetCurrentLibrary() const
{
    return Library(m_currentName);
}

CDesignCategory* CDesignLibrarySet::CurrentCategory() const
{
    CDesignLibrary* library = GetCurrentLibrary();
    return library != nullptr ? library->GetCurrentCategory() : nullptr;
}

void CDesignLibrarySet::SelectCategory(uint16_t code)
{
    if (CDesignLibrary* library = GetCurrentLibrary())
        library->SelectCategory(code);
}

void CDesignLibrarySet::AddDesign(const CString& name, const CString& groupName, int32_t ordinal)
{
    if (CDesignCategory* category = CurrentCategory())
        category->AddDesign(name, groupName, ordinal);
}

void CDesignLibrarySet::SetDesignNumber(int32_t number)
{
    if (CDesignCategory* category = CurrentCategory())
        category->SetDesignNumber(number);
}

void CDesignLibrarySet::SetDesignRectStart(POINT point)
{
    if (CDesignCategory* category = CurrentCategory())
        category->SetDesignRectStart(point);
}

void CDesignLibrarySet::SetDesignRectEnd(POINT point)
{
    if (CDesignCategory* category = CurrentCategory())
        category->SetDesignRectEnd(point);
}

void CDesignLibrarySet::SetOnColors(const ShapeColorSetPair& colours)
{
    if (CDesignCategory* category = CurrentCategory())
        category->SetOnColors(colours);
}

void CDesignLibrarySet::SetOffColors(const ShapeColorSetPair& colours)
{
    if (CDesignCategory* category = CurrentCategory())
        category->SetOffColors(colours);
}

void CDesignLibrarySet::SetFlangeColors(const ShapeColorSetPair& colours)
{
    if (CDesignCategory* category = CurrentCategory())
        category->SetFlangeColors(colours);
}

void CDesignLibrarySet::SetPlateColors(const ShapeColorSet& colours)
{
    if (CDesignCategory* category = CurrentCategory())
        category->SetPlateColors(colours);
}

void CDesignLibrarySet::SetKnobColors(const ShapeColorSet& colours)
{
    if (CDesignCategory* category = CurrentCategory())
        category->SetKnobColors(colours);
}

void CDesignLibrarySet::SetCharNumber(int32_t number)
{
    if (CDesignCategory* category = CurrentCategory())
        category->SetCharNumber(number);
}

void CDesignLibrarySet::BeginOffLayer(int32_t count)
{
    if (CDesignCategory* category = CurrentCategory())
        category->BeginOffLayer(count);
}

void CDesignLibrarySet::BeginOnLayer(int32_t count)
{
    if (CDesignCategory* category = CurrentCategory())
        category->BeginOnLayer(count);
}

BOOL CDesignLibrarySet::SetActiveArea(CBoxShape* area)
{
    CDesignCategory* category = CurrentCategory();
    // Without a current category the area is not passed on, and FALSE leaves it with the caller.
    return category != nullptr && category->SetActiveArea(area);
}

BOOL CDesignLibrarySet::AddShape(CDesignShape* shape)
{
    CDesignCategory* category = CurrentCategory();
    return category != nullptr && category->AddShape(shape);
}

void CDesignLibrarySet::BeginComplexDesign()
{
    if (CDesignCategory* category = CurrentCategory())
        category->BeginComplexDesign();
}

void CDesignLibrarySet::SetComplexValue(int32_t count)
{
    if (CDesignCategory* category = CurrentCategory())
        category->SetComplexValue(count);
}

// Each call answers a new copy that the caller has to place or delete. The identifier category is
// read directly, so the current category stays selected.
CPartDesign* CDesignLibrarySet::FindIdDesign(int32_t number) const
{
    CDesignLibrary* library = GetCurrentLibrary();
    return library != nullptr ? library->FindIdDesign(number) : nullptr;
}

void CDesignLibrarySet::FinishCategories()
{
    if (CDesignLibrary* library = GetCurrentLibrary())
        library->FinishCategories();
}

CPartDesign* CDesignLibrarySet::GetDefaultDesign(const CString& groupName) const
{
    CDesignCategory* category = CurrentCategory();
    return category != nullptr ? category->GetDefaultDesign(groupName) : nullptr;
}

void CDesignLibrarySet::SetOffPictureName(const CString& text)
{
    if (CDesignCategory* category = CurrentCategory())
        category->SetOffPictureName(text);
}

void CDesignLibrarySet::SetOnPictureName(const CString& text)
{
    if (CDesignCategory* category = CurrentCategory())
        category->SetOnPictureName(text);
}

void CDesignLibrarySet::SetCategorySize(SIZE size)
{
    if (CDesignLibrary* library = GetCurrentLibrary())
        library->SetCategorySize(size);
}

uint16_t CDesignLibrarySet::GetCurrentCategoryCode() const
{
    CDesignLibrary* library = GetCurrentLibrary();
    // The answer 0 means either that there is no current library or that none of its categories
    // has been selected yet.
    return library != nullptr ? library->GetCurrentCategoryCode() : 0;
}

CPartDesign* CDesignLibrarySet::GetFirstDesign(const CString& libraryName)
{
    // This changes the current library for later calls too, even when the name is not found. The
    // name is taken as it stands and so has to be in capitals already.
    m_currentName = libraryName;
    CDesignLibrary* library = GetCurrentLibrary();
    return library != nullptr ? library->GetFirstDesign() : nullptr;
}

CPartDesign* CDesignLibrarySet::FindDesign(const CString& libraryName, int32_t number)
{
    // As in GetFirstDesign, the name has to come in capitals. The search also leaves the library's
    // last visited category current.
    m_currentName = libraryName;
    CDesignLibrary* library = GetCurrentLibrary();
    return library != nullptr ? library->FindDesign(number) : nullptr;
}

int32_t CDesignLibrarySet::FindDesignNumber(const CString& libraryName, const CString& designName)
{
    // The name may come in any case here: "Lamps" becomes "LAMPS", the form of the keys. An
    // unknown library and an unknown design both answer -1.
    m_currentName = Upper(libraryName);
    CDesignLibrary* library = GetCurrentLibrary();
    return library != nullptr ? library->FindDesignNumber(designName) : -1;
}

SIZE CDesignLibrarySet::GetMaxDesignSize(const CString& libraryName)
{
    m_currentName = Upper(libraryName);
    CDesignLibrary* library = GetCurrentLibrary();
    return library != nullptr ? library->GetMaxDesignSize() : SIZE{0, 0};
}

SIZE CDesignLibrarySet::GetCategorySize(const CString& libraryName, uint16_t code)
{
    // The named library becomes current, but its current category is not changed by the measuring.
    m_currentName = Upper(libraryName);
    CDesignLibrary* library = GetCurrentLibrary();
    return library != nullptr ? library->GetCategorySize(code) : SIZE{0, 0};
}

BOOL CDesignLibrarySet::AddSwitch(CSwitchShape* item)
{
    // The switch must not be null. Its number is looked up among the identifier designs of the
    // current library, and an unknown number leaves the switch untouched with the caller.
    CPartDesign* keyDesign = FindIdDesign(item->SwitchNumber());
    if (keyDesign == nullptr)
        return FALSE;
    // The key design is attached before the switch is handed over, so the category receives it
    // complete.
    item->SetKeyDesign(keyDesign);
    CDesignCategory* category = CurrentCategory();
    if (category != nullptr && category->AddSwitch(item))
        return TRUE;
    // The category refused the switch, so the key design is taken off again before the caller gets
    // the switch back.
    item->SetKeyDesign(nullptr);
    return FALSE;
}

void CDesignLibrarySet::AddPlateDesign(int32_t x, int32_t y, int32_t number)
{
    CPartDesign* plate = FindIdDesign(number);
    if (plate == nullptr)
        return;
    // The copy is moved and not the identifier design, so one plate can be placed several times:
    // number 12 at (10, 0) and again at (50, 0) starts from the same position both times.
    plate->MoveAllBy(POINT{x, y});
    CDesignCategory* category = CurrentCategory();
    // A plate that no design took still belongs to this method and is deleted here; after TRUE it
    // belongs to the design.
    if (category == nullptr || !category->AddPlateDesign(plate))
        delete plate;
}

void CDesignLibrarySet::AddFlangeDesign(int32_t number)
{
    CPartDesign* flange = FindIdDesign(number);
    if (flange == nullptr)
        return;
    CDesignCategory* category = CurrentCategory();
    // The number goes along with the copy to the category. A refused flange is freed here, as with
    // the plates.
    if (category == nullptr || !category->AddFlangeDesign(number, flange))
        delete flange;
}

void CDesignLibrarySet::FillPictureLists(PartRepresentationRecord& request, uint16_t code)
{
    CString name = request.m_LibraryName;
    name.MakeUpper();
    // The library is found by the request's own name, so the set's current library stays as it is,
    // unlike in the searches that name a library.
    CDesignLibrary* library = Library(name);
    // Testing for the category first keeps SelectCategory from creating an empty one, and makes
    // sure that GetCurrentCategory below is not null.
    if (library == nullptr || library->CategoryOf(code) == nullptr)
        return;
    library->SelectCategory(code);
    library->GetCurrentCategory()->FillPictureLists(request, code);
}
