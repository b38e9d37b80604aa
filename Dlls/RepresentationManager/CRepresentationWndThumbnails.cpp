// The design chooser's requests: the categories of a part kind's design library with thumbnails and
// names of the designs of the current design group, and its picture library's categories with their
// picture names. A type without a design library fills nothing (another kind's designs would fill
// the chooser); everything filled belongs to the request.
#include "CRepresentationWnd.h"

#include "DesignRecordFields.h"
#include "Records/ScreenObjects/PartRepresentationRecord.h"

namespace
{
// Replaces what the target held, so a request that is filled again carries only the codes of the
// latest fill.
void CopyCodes(const std::vector<uint16_t>& codes, CWordArray& target)
{
    target.RemoveAll();
    for (uint16_t code : codes)
        target.Add(code);
}

bool IsSelectedCode(uint16_t code, const PartRepresentationRecord& request)
{
    // The selected code is narrowed to a signed 16-bit value while the category code is widened
    // unsigned. A selection of 0xFFFF therefore reads as -1 and matches no category, not even code
    // 65535.
    return static_cast<int32_t>(code) == static_cast<int16_t>(request.m_SelectedCategoryCode);
}

PartRepresentationRecord* RequestOf(WPARAM wParam)
{
    return reinterpret_cast<PartRepresentationRecord*>(wParam);
}
} // namespace

// Writes the library name of the request's type into the request in lower case and returns the
// name as the type table holds it. The handlers test the result only for null and then select by
// request.m_LibraryName. When the type has no library, the request's name stays as it was.
const CString* CRepresentationWnd::TakeRequestLibrary(PartRepresentationRecord& request)
{
    const CString* library = FindTypeLibrary(TypeCodeOf(request));
    if (library == nullptr)
        return nullptr;
    request.m_LibraryName = *library;
    request.m_LibraryName.MakeLower();
    return library;
}

// The picture counterpart of TakeRequestLibrary. It overwrites the same m_LibraryName field, so a
// handler that needs both libraries has to finish with the design library first.
const CString* CRepresentationWnd::TakeRequestPictureLibrary(PartRepresentationRecord& request)
{
    CString* library = nullptr;
    if (!m_pictureLibraryOfType.Lookup(TypeCodeOf(request), library))
        return nullptr;
    // Only the picture lookup records its library in m_currentLibraryName; the design lookup
    // leaves that member alone.
    m_currentLibraryName = library;
    request.m_LibraryName = *library;
    request.m_LibraryName.MakeLower();
    return library;
}

// Moves the shared m_libraryCursor to the named library, and the fill calls that follow on the
// cursor work on that library. An empty result can mean a null set, a library that could not be
// selected or a library without categories; callers cannot tell these apart.
std::vector<uint16_t> CRepresentationWnd::SelectLibraryCategories(CDesignLibrarySet* set, const CString& name)
{
    if (set == nullptr || !m_libraryCursor.SelectLibrary(*set, name))
        return {};
    return m_libraryCursor.GetCategoryCodes();
}

void CRepresentationWnd::CollectPictureCategoryNames(const std::vector<uint16_t>& codes, CStringArray& names) const
{
    for (uint16_t code : codes)
    {
        auto found = m_reader.PictureCategoryNames.find(code);
        // A code without a name still adds an empty string, so names[i] keeps belonging to
        // codes[i]. For codes 3 and 8 with only 3 known, the result is the name of 3 followed by
        // an empty string.
        names.Add(found != m_reader.PictureCategoryNames.end() ? found->second : CString());
    }
}

// Answers 0 when the request, the library set or the type's library is absent or cannot be
// selected. A library that is selected but has no categories still answers 1, with the request's
// code list emptied.
LRESULT CRepresentationWnd::OnFillThumbnailLists(WPARAM wParam, LPARAM)
{
    PartRepresentationRecord* request = RequestOf(wParam);
    if (request == nullptr || m_designLibraries == nullptr || TakeRequestLibrary(*request) == nullptr)
        return 0;
    if (!m_libraryCursor.SelectLibrary(*m_designLibraries, request->m_LibraryName))
        return 0;
    const std::vector<uint16_t> codes = m_libraryCursor.GetCategoryCodes();
    CopyCodes(codes, request->m_CategoryCodes);
    for (uint16_t code : codes)
    {
        // OnFillCategoryThumbnails skips a category that has no set in m_ThumbnailSets, so the
        // sets added here are what a later request for a single category builds on.
        request->AddThumbnailSet(code);
        m_libraryCursor.FillThumbnailLists(*request, code);
    }
    return 1;
}

// Refills only the selected category. It still answers 1 when no code matches the selection or the
// matching category has no set; 0 means that there was no request, no library or no categories.
LRESULT CRepresentationWnd::OnFillCategoryThumbnails(WPARAM wParam, LPARAM)
{
    PartRepresentationRecord* request = RequestOf(wParam);
    if (request == nullptr || TakeRequestLibrary(*request) == nullptr)
        return 0;
    const std::vector<uint16_t> codes = SelectLibraryCategories(m_designLibraries, request->m_LibraryName);
    if (codes.empty())
        return 0;
    for (uint16_t code : codes)
    {
        if (!IsSelectedCode(code, *request))
            continue;
        const RepresentationImageSet* set = PartRepresentationRecord::SetOf(request->m_ThumbnailSets, code);
        if (set == nullptr)
            continue;
        // A set that already has both its ON and OFF image lists goes to FillThumbnailRecord. If
        // either is missing, the category takes the same FillThumbnailLists call as the full fill.
        if (set->m_OnImages != nullptr && set->m_OffImages != nullptr)
            m_libraryCursor.FillThumbnailRecord(*request, code);
        else
            m_libraryCursor.FillThumbnailLists(*request, code);
    }
    return 1;
}

// Works in two passes over one cursor and one library name field: first the design categories,
// then the picture categories. The design pass must be complete before the picture library is
// taken, because that replaces both. On a full run the request ends up holding the picture
// library's name.
LRESULT CRepresentationWnd::OnFillDesignNameLists(WPARAM wParam, LPARAM)
{
    PartRepresentationRecord* request = RequestOf(wParam);
    if (request == nullptr || TakeRequestLibrary(*request) == nullptr)
        return 0;
    const std::vector<uint16_t> codes = SelectLibraryCategories(m_designLibraries, request->m_LibraryName);
    if (codes.empty())
        return 0;
    CopyCodes(codes, request->m_CategoryCodes);
    for (uint16_t code : codes)
    {
        request->AddThumbnailSet(code);
        m_libraryCursor.FillDesignNameList(*request, code);
    }
    // Emptied before the lookup, so that a type without a picture library returns 1 with no
    // picture codes left from an earlier fill.
    request->m_PictureCategoryCodes.RemoveAll();
    if (TakeRequestPictureLibrary(*request) == nullptr)
        return 1;
    const std::vector<uint16_t> pictureCodes = SelectLibraryCategories(m_pictureLibraries, request->m_LibraryName);
    CStringArray names;
    CollectPictureCategoryNames(pictureCodes, names);
    // There is one name per code, so no names means no picture categories. The answer is then 0
    // although the design names are already filled.
    if (names.GetSize() == 0)
        return 0;
    request->m_PictureCategoryNames.RemoveAll();
    request->m_PictureCategoryNames.Append(names);
    // Names and codes are stored in the same order, so one index serves both arrays.
    CopyCodes(pictureCodes, request->m_PictureCategoryCodes);
    for (uint16_t code : pictureCodes)
    {
        request->AddPictureSet(code);
        m_libraryCursor.FillDesignNameList(*request, code);
    }
    return 1;
}

// Answers 1 on each path, even without a request or a picture library, unlike the other handlers
// here.
LRESULT CRepresentationWnd::OnFillPictureLists(WPARAM wParam, LPARAM)
{
    PartRepresentationRecord* request = RequestOf(wParam);
    if (request == nullptr || TakeRequestPictureLibrary(*request) == nullptr)
        return 1;
    const std::vector<uint16_t> codes = SelectLibraryCategories(m_pictureLibraries, request->m_LibraryName);
    // A null m_pictureLibraries yields no codes, so the loop body is not reached without a library
    // set.
    for (uint16_t code : codes)
        if (IsSelectedCode(code, *request))
            m_pictureLibraries->FillPictureLists(*request, code);
    return 1;
}
