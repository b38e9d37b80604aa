// The picture manager's side of the picture library browser: it opens the browser through the dialog
// loader on its store and carries out what the browser asks of it.
#include "PictureManager.h"

#include <algorithm>

#include "CDWordArray.h"
#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Contracts/PictureManager/PictureSaveRequest.h"
#include "Records/ScreenObjects/PictureChoice.h"
#include "Records/ScreenObjects/PictureImportEntry.h"
#include "Records/ScreenObjects/PictureImportRequest.h"
#include "Records/Values/CPictureLibraryList.h"
#include "Records/Values/IndexedTextRecord.h"
#include "Records/Values/PictureChoiceSet.h"
#include "SlotTable.h"

namespace
{
// The name given to the browser's first library when m_libraryNames is empty.
const char kBrowserLibraryName[] = "Pic_Lib";
constexpr int32_t kBrowserBitmapType = 1;
constexpr int kBrowserSelected = 1;
} // namespace

// Copies the store into the record as library entries, runs the dialog through the loader and then
// takes card marks and import options back, whatever the result. The result goes on unchanged:
// Browse and ChoosePictureList read 0 as no browser available and fall back on the manager's own
// list.
LRESULT PictureManager::RunBrowser(PictureChoiceSet& record)
{
    // All the store's pictures go into this one library, under the first library name.
    auto* library = new CPictureLibrary();
    library->m_LibraryName = m_libraryNames.empty() ? CString(kBrowserLibraryName) : m_libraryNames.front();
    for (int32_t number : m_store.Numbers())
    {
        const StoredPicture* stored = m_store.Find(number);
        auto* picture = new CPictureEntry();
        picture->m_NumberA = number;
        picture->m_PictureNumber = number;
        picture->m_PictureName = stored->name;
        picture->m_Width = stored->width;
        picture->m_Height = stored->height;
        picture->m_FileType = kBrowserBitmapType;
        picture->m_DataSize = BrowserDataSize(*stored);
        picture->m_Flags = CardFlags(*stored);
        picture->m_LibraryName = library->m_LibraryName;
        picture->m_Text = kBrowserTypeText;
        // The browser keeps a picture that is in use: one reference for each use the screens' objects
        // registered. The manager counts uses, not their places, so a reference names no screen.
        for (uint32_t use = 0; use < stored->uses; ++use)
            picture->m_References.Add(TakeOwnership(new IndexedTextRecord()));
        library->m_Pictures.Add(TakeOwnership(picture));
        record.m_Names.SetAt(stored->name, picture);
    }
    record.m_Libraries.Add(TakeOwnership(library));
    // TakeImportOptions later compares the record with these same values, so both must be set
    // before the dialog runs.
    record.m_NumberH = m_importOptions.a;
    record.m_NumberI = m_importOptions.b;
    // Starts at 1 because the first name already belongs to the library with the pictures: the
    // names A, B and C give A with every picture, and B and C empty.
    for (size_t extra = 1; extra < m_libraryNames.size(); ++extra)
    {
        auto* empty = new CPictureLibrary();
        empty->m_LibraryName = m_libraryNames[extra];
        record.m_Libraries.Add(TakeOwnership(empty));
    }
    const LRESULT result = SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, DLG_PICTURE_BROWSER,
                                      reinterpret_cast<LPARAM>(&record));
    // Marks and options are taken even if the user chose nothing, so neither may depend on the
    // result.
    TakeCardMarks(record);
    TakeImportOptions(record);
    return result;
}

// The browser ticks a picture for the card in the entry it was given, however it closes.
void PictureManager::TakeCardMarks(const PictureChoiceSet& record)
{
    for (int l = 0; l < record.m_Libraries.GetSize(); ++l)
    {
        const CPictureLibrary* library = record.m_Libraries.GetAt(l);
        for (int p = 0; library != nullptr && p < library->m_Pictures.GetSize(); ++p)
        {
            const CPictureEntry* entry = library->m_Pictures.GetAt(p);
            // An entry whose number the store does not hold is passed over, as is a null entry.
            const StoredPicture* stored = entry != nullptr ? m_store.Find(entry->m_PictureNumber) : nullptr;
            const bool onCard = entry != nullptr && (entry->m_Flags & PictureEntryBase::kStoredInConfiguration) != 0;
            // Only a mark that differs is written, so opening and closing the browser alone does
            // not raise m_browserChanged.
            if (stored == nullptr || stored->onCard == onCard)
                continue;
            m_store.MarkForCard(entry->m_PictureNumber, onCard);
            m_browserChanged = true;
        }
    }
}

// The browser writes its import options into the record when it is closed; any other end leaves the
// record's, which are the manager's.
void PictureManager::TakeImportOptions(const PictureChoiceSet& record)
{
    if (record.m_NumberH == m_importOptions.a && record.m_NumberI == m_importOptions.b)
        return;
    m_importOptions = {record.m_NumberH, record.m_NumberI};
    m_browserChanged = true;
}

// Reads the flag and clears it in one step, so a change is reported once: a second call with no
// browser change between answers false.
bool PictureManager::TakeBrowserChange()
{
    const bool changed = m_browserChanged;
    m_browserChanged = false;
    return changed;
}

// Runs the browser for one picture and writes the chosen number into choice. A selection with no
// choice to fill still answers 1; a result that is neither 0 nor a selection answers 0.
LRESULT PictureManager::Browse(int32_t callerKind, PictureChoice* choice)
{
    PictureChoiceSet record;
    record.m_KindWord = callerKind;
    if (choice != nullptr)
    {
        record.m_PictureNumber = choice->m_PictureNumber;
        record.m_LastWord = choice->m_LastWord;
    }
    const LRESULT result = RunBrowser(record);
    // A loader without a dialog library of the browser: the manager's own list.
    if (result == 0)
        return Choose(choice);
    if (result != kBrowserSelected || choice == nullptr)
        return result == kBrowserSelected ? 1 : 0;
    // The number comes back from a dialog, so it is checked against the store; on 0 the caller's
    // choice keeps its old number.
    if (m_store.Find(record.m_PictureNumber) == nullptr)
        return 0;
    choice->m_PictureNumber = record.m_PictureNumber;
    return 1;
}

// The browser imports into the store while it runs, so an empty store may still end with a choice.
LRESULT PictureManager::ChoosePictureList(PictureChoiceSet* chosen, bool useBrowser)
{
    if (chosen == nullptr)
        return 0;
    std::vector<int32_t> numbers;
    PictureChoiceSet record;
    record.m_KindWord = static_cast<int32_t>(PIC_CHOOSE_PICTURE_LIST);
    const LRESULT result = useBrowser ? RunBrowser(record) : 0;
    // A result of 0 covers both cases of the own list: useBrowser is false, or the loader had no
    // browser. Any other result than a selection leaves numbers empty and so answers 0.
    if (result == 0)
        numbers = ChooseInList(0, true);
    else if (result == kBrowserSelected)
        for (INT_PTR i = 0; i < record.m_Numbers.GetSize(); ++i)
            numbers.push_back(static_cast<int32_t>(record.m_Numbers[i]));
    // Must come before the lists are cleared and filled: it lets an empty choice leave the
    // caller's lists as they were, and the loop below uses Find without a null test. With 4 and 9
    // chosen and 9 not in the store, only 4 is passed on.
    numbers.erase(std::remove_if(numbers.begin(), numbers.end(),
                                 [this](int32_t number) { return m_store.Find(number) == nullptr; }),
                  numbers.end());
    if (numbers.empty())
        return 0;
    chosen->m_SecondTexts.RemoveAll();
    chosen->m_Numbers.RemoveAll();
    for (int32_t number : numbers)
    {
        chosen->m_SecondTexts.Add(m_store.Find(number)->name);
        chosen->m_Numbers.Add(static_cast<DWORD>(number));
    }
    return 1;
}

LRESULT PictureManager::DeletePictures(const CDWordArray* numbers)
{
    if (numbers == nullptr || numbers->GetSize() == 0)
        return 0;
    bool all = true;
    // Remove stands left of the && so that it runs for each number even after one has failed; the
    // other way round, the first failure would stop the deleting.
    for (INT_PTR i = 0; i < numbers->GetSize(); ++i)
        all = m_store.Remove(static_cast<int32_t>(numbers->GetAt(i))) && all;
    return all ? 1 : 0;
}

LRESULT PictureManager::RenamePicture(int32_t number, const CString* name)
{
    return name != nullptr && m_store.Rename(number, *name) ? 1 : 0;
}

// Keeps the old name until ApplyLibraries meets the new one. There is room for one renaming, so a
// second note replaces the first.
LRESULT PictureManager::NoteRenaming(const CString* oldName)
{
    if (oldName == nullptr)
        return 0;
    m_renaming = *oldName;
    return 1;
}

// Brings m_libraryNames into line with the flags of the libraries: a deleted one is dropped, a
// changed one with an unknown name replaces the noted old name or is appended. The array holds
// untyped pointers, so its elements must be CPictureLibrary objects.
LRESULT PictureManager::ApplyLibraries(const CPtrArray* libraries)
{
    if (libraries == nullptr)
        return 0;
    for (INT_PTR l = 0; l < libraries->GetSize(); ++l)
    {
        const auto* library = static_cast<const CPictureLibrary*>(libraries->GetAt(l));
        if (library == nullptr || library->m_LibraryName.IsEmpty())
            continue;
        auto held = std::find_if(m_libraryNames.begin(), m_libraryNames.end(), [library](const CString& name)
                                 { return name.Compare(library->m_LibraryName) == 0; });
        if (library->m_LibraryFlags & CPictureLibrary::kDeleted)
        {
            // The first name is the one the store's pictures are listed under, so it stays as long
            // as the store holds a picture. In an empty list begin equals end, and the test
            // against end below keeps erase from being called.
            const bool storeOwn = held == m_libraryNames.begin();
            if (held != m_libraryNames.end() && !(storeOwn && !m_store.Numbers().empty()))
                m_libraryNames.erase(held);
            continue;
        }
        if (!(library->m_LibraryFlags & CPictureLibrary::kChanged) || held != m_libraryNames.end())
            continue;
        // With A and B held and B noted as the old name, a changed library C gives A and C; with
        // nothing noted it gives A, B and C.
        auto renamed = std::find_if(m_libraryNames.begin(), m_libraryNames.end(), [this](const CString& name)
                                    { return !m_renaming.IsEmpty() && name.Compare(m_renaming) == 0; });
        if (renamed != m_libraryNames.end())
            *renamed = library->m_LibraryName;
        else
            m_libraryNames.push_back(library->m_LibraryName);
        // The note serves one new name only, so a further new library in the same call is
        // appended.
        m_renaming.Empty();
    }
    return 1;
}

// Writes each named picture as a true colour bitmap file into the folder in m_SecondText. One
// failure makes the answer 0, but the remaining pictures are still written.
LRESULT PictureManager::ExportPictures(const PictureChoiceSet* record) const
{
    if (record == nullptr || record->m_SecondText.IsEmpty())
        return 0;
    bool all = true;
    for (INT_PTR i = 0; i < record->m_FirstTexts.GetSize(); ++i)
    {
        // CreateBitmap hands over a bitmap that this loop owns. SaveBitmap only reads it, so it is
        // deleted here after the save, whether that worked or not.
        HBITMAP bitmap = nullptr;
        int32_t number = m_store.FindByName(record->m_FirstTexts[i]);
        if (CreateBitmap(number, &bitmap) == 0)
        {
            all = false;
            continue;
        }
        PictureSaveRequest request;
        request.m_Path = record->m_SecondText + "\\" + record->m_FirstTexts[i] + ".bmp";
        request.m_FormatCode = PICTURE_FORMAT_TRUE_COLOUR;
        all = SaveBitmap(&request, bitmap) != 0 && all;
        ::DeleteObject(bitmap);
    }
    return all ? 1 : 0;
}

// Puts the path of Symbol.bmp from the temporary folder into the request's entry. It takes
// requests of exactly one entry, since there is one file to give.
LRESULT PictureManager::TakeSymbolEditorPicture(PictureImportRequest* request)
{
    if (request == nullptr || request->m_Entries.GetCount() != 1)
        return 0;
    char folder[MAX_PATH] = {};
    ::GetTempPathA(MAX_PATH, folder);
    // GetTempPathA ends its path with a backslash, so the subfolder follows directly.
    CString path = CString(folder) + "Zozever\\Symbol.bmp";
    if (::GetFileAttributesA(path) == INVALID_FILE_ATTRIBUTES)
        return 0;
    POSITION at = request->m_Entries.GetStartPosition();
    CString key;
    void* entry = nullptr;
    // The map has one association, so a single step reaches it; its key is not needed.
    request->m_Entries.GetNextAssoc(at, key, entry);
    if (entry == nullptr)
        return 0;
    static_cast<PictureImportEntry*>(entry)->m_FileName = path;
    return 1;
}
