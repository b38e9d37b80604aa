/*
 * Reads and writes "Picture.dat", which holds the picture libraries, their pictures and each
 * picture's uses as numbered sections and keys. The writer goes from list to library to picture,
 * builds a new file beside the old one and swaps it in at the end; the reader takes the same path
 * back, its counts bounded by what the file really holds. Sections and use keys count from 1 while
 * the lists count from 0. A layout decides which optional keys exist, so a file must be read with
 * the layout it was written in, or keys are passed over.
 */
#include "SideFiles/PictureLibraryFiles.h"

#include <algorithm>
#include <cstdlib>
#include <map>

#include "CException.h"
#include "CIniFile.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/Serializer/SerializerTexts.h"
#include "MessageBox.h"
#include "Records/Values/CPictureLibraryList.h"
#include "SideFiles/HeldEntryNumbers.h"
#include "SlotTable.h"
#include "UiText.h"

namespace
{
constexpr int32_t kScrambled = 1;
constexpr int32_t kPictureFileTypeBitmap = 1;
constexpr int32_t kPictureFileTypeOldBitmap = 13; // read as a bitmap
constexpr int kUsageNumbers = 5;                  // the fields before the part name

const char kFileName[] = "Picture.dat";
const char kListSection[] = "LIB";

CString LibrarySection(int library)
{
    CString section;
    section.Format("LIB%d", library);
    return section;
}

CString PictureSection(int library, int picture)
{
    CString section;
    section.Format("PIC%d-%d", library, picture);
    return section;
}

CString Number(int value)
{
    CString text;
    text.Format("%d", value);
    return text;
}

// A library's and a picture's names become folder and file names: a name component holds no more.
constexpr int kLongestName = 255;

using HeldEntryNumbers::NumberAfter;

// The highest library and, by library, the highest picture the file's sections name ("LIB<i>",
// "PIC<i>-<j>"): a count the file gives is read no further than its highest entry there.
struct HeldEntries
{
    int libraries = 0;
    std::map<int, int> pictures;

    // Goes once over the section names, in whatever order they come: "LIB3" raises the library
    // count to at least 3, "PIC2-5" raises library 2's picture count to at least 5. A name without
    // a dash can only count as a library.
    explicit HeldEntries(CIniFile& ini)
    {
        for (const CString& name : ini.HeldSectionNames())
        {
            libraries = std::max(libraries, NumberAfter(name, "LIB"));
            const int dash = name.Find('-');
            if (dash < 0)
                continue;
            const int library = NumberAfter(name.Left(dash), "PIC");
            const int picture = NumberAfter(name.Mid(dash + 1), "");
            if (library > 0 && picture > 0)
                pictures[library] = std::max(pictures[library], picture);
        }
    }
    int PicturesOf(int library) const
    {
        // Looked up with find, since the map's operator[] would add an entry and cannot be used in
        // a const method.
        const auto found = pictures.find(library);
        return found != pictures.end() ? found->second : 0;
    }
};

CString NameOfField(const CString& name)
{
    return name.GetLength() > kLongestName ? name.Left(kLongestName) : name;
}

// The screen number, the two further numbers and the object number of a use, in file order.
uint32_t& UsageNumber(IndexedTextRecord& use, int field)
{
    // The field runs from 0 to 3; the parser passes its own field less one, because a use line
    // begins with the screen kind, which is converted rather than copied.
    uint32_t* numbers[4] = {&use.m_ScreenNumber, &use.m_field2[0], &use.m_field2[1], &use.m_ObjectNumber};
    return *numbers[field];
}
} // namespace

const PictureLibraryFiles::Layout PictureLibraryFiles::kLayout470 = {kDatLayout470, {true, true, true, true, 0}};
// Format 4.50: "Picture.dat" without the key-colour key, its old bitmaps kept as type 13; containers of
// names without extension, the colour-key word 0xFA000000 after every picture until an import reads
// another, raster headers of the picture's packed flag.
const PictureLibraryFiles::Layout PictureLibraryFiles::kLayout450 = {kDatLayout450, kPackage450};
// Pairs the "Picture.dat" keys of 4.70 with the containers of 4.50.
const PictureLibraryFiles::Layout PictureLibraryFiles::kRaskLayout470 = {kDatLayout470, kPackage450};

// Only the layout's address is kept, so a layout passed here must outlive the object.
PictureLibraryFiles::PictureLibraryFiles(const Layout& layout)
    : m_layout(&layout), m_colourKeyWord(layout.package.firstColourKeyWord)
{
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_FOLDER, 0, reinterpret_cast<LPARAM>(&m_folder));
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_NAME, 0, reinterpret_cast<LPARAM>(&m_baseName));
    SetContainerPaths();
}

// Kind 0 is stored as 1 and kind 1 as 7; any other kind is stored as 0, which DecodeScreenKind
// reads back as -1.
int32_t PictureLibraryFiles::EncodeScreenKind(int32_t kind)
{
    return kind == 0 ? 1 : kind == 1 ? 7 : 0;
}

int32_t PictureLibraryFiles::DecodeScreenKind(int32_t code)
{
    return code == 1 ? 0 : code == 7 ? 1 : -1;
}

CString PictureLibraryFiles::UsageLine(const IndexedTextRecord& use)
{
    CString line;
    // The text stands last because it may hold commas: kind 1, the numbers 12, 3, 4 and 5 and the
    // text "a,b" give "7,12,3,4,5,a,b".
    line.Format("%d,%d,%d,%d,%d,%s", EncodeScreenKind(use.m_Index), static_cast<int>(use.m_ScreenNumber),
                static_cast<int>(use.m_field2[0]), static_cast<int>(use.m_field2[1]),
                static_cast<int>(use.m_ObjectNumber), static_cast<LPCSTR>(use.m_Text));
    return line;
}

// A line may end early, and the fields it lacks keep the values the record had. "1,20" sets kind 0
// and screen number 20 and stops; an empty line still sets the kind, to -1.
void PictureLibraryFiles::ParseUsageLine(const CString& line, IndexedTextRecord& use)
{
    int start = 0;
    for (int field = 0; field <= kUsageNumbers && start <= line.GetLength(); ++field)
    {
        // No comma is searched for in the last field, so it takes the rest of the line and the
        // loop ends.
        const int comma = field < kUsageNumbers ? line.Find(',', start) : -1;
        const CString piece = comma < 0 ? line.Mid(start) : line.Mid(start, comma - start);
        if (field == 0)
            use.m_Index = DecodeScreenKind(atoi(piece));
        else if (field < kUsageNumbers)
            UsageNumber(use, field - 1) = static_cast<uint32_t>(atoi(piece));
        else
            use.m_Text = piece; // a part name keeps its commas
        if (comma < 0)
            break;
        start = comma + 1;
    }
}

CString PictureLibraryFiles::StoredLastLibraryName(const CString& folder) const
{
    const CString path = folder + kFileName;
    // A missing file and one that fails to open both give an empty name.
    if (::GetFileAttributesA(path) == INVALID_FILE_ATTRIBUTES)
        return CString();
    CIniFile ini(path, kScrambled);
    ini.SetWholeFileMode(TRUE);
    try
    {
        ini.Open(FALSE);
    }
    catch (CException* error)
    {
        error->Delete();
        return CString();
    }
    return ini.GetString("LASTLNM", "", kListSection);
}

LRESULT PictureLibraryFiles::WritePictureDat(const CString& folder, const CPictureLibraryList& list,
                                             const DatLayout& layout) const
{
    const CString target = folder + kFileName;
    const CString written = target + ".new";
    try
    {
        ::DeleteFileA(written);
        // The file object lives inside the try block, so it is destroyed before the file is moved
        // or, after an exception, deleted.
        CIniFile ini(written, kScrambled);
        ini.SetWholeFileMode(TRUE);
        // A refused open is turned into an exception so that it takes the same clean-up as a
        // failed write.
        if (!ini.Open(TRUE))
            AfxThrowFileException(CFileException::genericException, -1, written);
        ini.WriteInt("LCNT", list.m_Libraries.GetSize(), kListSection);
        ini.WriteString("LASTLNM", list.m_LastLibraryName, kListSection);
        for (int i = 0; i < list.m_Libraries.GetSize(); ++i)
        {
            const CPictureLibrary& library = *list.GetLibrary(i);
            const CString section = LibrarySection(i + 1);
            ini.WriteInt("PCNT", library.m_Pictures.GetSize(), section);
            ini.WriteString("LNM", library.m_LibraryName, section);
            ini.Save();
            for (int j = 0; j < library.m_Pictures.GetSize(); ++j)
            {
                WritePicture(ini, *static_cast<const CPictureEntry*>(library.m_Pictures.GetAt(j)), i + 1, j + 1,
                             layout);
                ini.Save();
            }
        }
        ini.Save();
    }
    catch (CException* error)
    {
        error->Delete();
        ::DeleteFileA(written);
        AfxMessageBox(MessageBoxText(TXT_MSG_SER_DISK_FULL), MB_OK | MB_ICONERROR);
        return 0;
    }
    // The old file stays in place up to this call; if the move fails, the new file is deleted and
    // the answer is 0.
    if (!::MoveFileExA(written, target, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
    {
        ::DeleteFileA(written);
        AfxMessageBox(MessageBoxText(TXT_MSG_SER_DISK_FULL), MB_OK | MB_ICONERROR);
        return 0;
    }
    return 1;
}

void PictureLibraryFiles::WritePicture(CIniFile& ini, const CPictureEntry& picture, int library, int index,
                                       const DatLayout& layout)
{
    const CString section = PictureSection(library, index);
    ini.WriteInt("PID", picture.m_PictureNumber, section);
    ini.WriteString("PNAME", picture.m_PictureName, section);
    if (layout.keepsTypeAndCard)
        ini.WriteInt("PFILETYPE", picture.m_FileType, section);
    ini.WriteInt("OC", picture.m_References.GetSize(), section);
    if (layout.keyColourKey)
        ini.WriteInt("%d", picture.m_KeyColourFlag, section); // the key is these two characters
    if (layout.keepsPackedFlag)
        ini.WriteInt("COMPRESS", (picture.m_Flags & PictureEntryBase::kCompressed) != 0 ? 1 : 0, section);
    // Written only when the flag is set; the reader takes a missing key as 0.
    if (layout.keepsTypeAndCard && !layout.typeWithoutCard &&
        (picture.m_Flags & PictureEntryBase::kStoredInConfiguration) != 0)
        ini.WriteInt("STOREINCF", 1, section);
    for (int k = 0; k < picture.m_References.GetSize(); ++k)
        ini.WriteString(Number(k + 1),
                        UsageLine(*static_cast<const IndexedTextRecord*>(picture.m_References.GetAt(k))), section);
}

// Libraries are appended to the list, which is not emptied first. The answer is 1 on every path,
// also when the file fails to open and nothing is added.
LRESULT PictureLibraryFiles::ReadPictureDat(const CString& folder, CPictureLibraryList& list,
                                            const DatLayout& layout) const
{
    const CString path = folder + kFileName;
    if (::GetFileAttributesA(path) == INVALID_FILE_ATTRIBUTES)
        return 1; // no pictures yet
    CIniFile ini(path, kScrambled);
    ini.SetWholeFileMode(TRUE);
    try
    {
        ini.Open(FALSE);
    }
    catch (CException* error)
    {
        error->Delete();
        return 1;
    }
    // Every entry a count names is read, one the file lacks with its keys' defaults, but no further than
    // the highest entry the file holds: a damaged count costs no more than the file's own size.
    const HeldEntries held(ini);
    // A count of 5000 in a file whose highest library section is "LIB3" reads 3 libraries; a
    // negative count reads none.
    const int libraries = std::min(ini.GetInt("LCNT", 0, kListSection), held.libraries);
    list.m_LastLibraryName = NameOfField(ini.GetString("LASTLNM", "", kListSection));
    for (int i = 1; i <= libraries; ++i)
    {
        const CString section = LibrarySection(i);
        auto* library = new CPictureLibrary();
        library->m_LibraryName = NameOfField(ini.GetString("LNM", "", section));
        // The list owns the library from here on, while the pointer is still used to fill it.
        list.m_Libraries.Add(TakeOwnership(library));
        const int pictures = std::min(ini.GetInt("PCNT", 0, section), held.PicturesOf(i));
        for (int j = 1; j <= pictures; ++j)
            library->m_Pictures.Add(TakeOwnership(ReadPicture(ini, library->m_LibraryName, i, j, layout)));
    }
    return 1;
}

CPictureEntry* PictureLibraryFiles::ReadPicture(CIniFile& ini, const CString& libraryName, int library,
                                                int index, const DatLayout& layout)
{
    const CString section = PictureSection(library, index);
    auto* picture = new CPictureEntry();
    // Each picture carries its library's name, which the file stores once, in the library's
    // section.
    picture->m_LibraryName = libraryName;
    picture->m_PictureNumber = ini.GetInt("PID", 0, section);
    picture->m_PictureName = NameOfField(ini.GetString("PNAME", "", section));
    if (layout.keepsTypeAndCard)
        picture->m_FileType = ini.GetInt("PFILETYPE", 0, section);
    // The record then holds type 1, so a later write stores 1 where the file had 13.
    if (layout.oldBitmapTypeAsBitmap && picture->m_FileType == kPictureFileTypeOldBitmap)
        picture->m_FileType = kPictureFileTypeBitmap;
    const int uses = ini.GetInt("OC", 0, section);
    if (layout.keyColourKey)
        picture->m_KeyColourFlag = ini.GetInt("%d", 0, section);
    if (layout.keepsPackedFlag && ini.GetInt("COMPRESS", 0, section) != 0)
        picture->m_Flags |= PictureEntryBase::kCompressed;
    if (layout.keepsTypeAndCard && !layout.typeWithoutCard && ini.GetInt("STOREINCF", 0, section) != 0)
        picture->m_Flags |= PictureEntryBase::kStoredInConfiguration;
    // The same bound for uses: with "OC" 50 and highest key 7, seven lines are read, and a number
    // missing among them still gives a use, with kind -1.
    const int heldUses = std::min(uses, HeldEntryNumbers::HighestKey(ini, section));
    for (int k = 1; k <= heldUses; ++k)
    {
        auto* use = new IndexedTextRecord();
        ParseUsageLine(ini.GetString(Number(k), "", section), *use);
        picture->m_References.Add(TakeOwnership(use));
    }
    return picture;
}
