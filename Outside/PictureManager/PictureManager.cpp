/*
 * Answers picture requests by number, with 1 for success and 0 for refusal. Names and sizes come
 * from m_store first and then from m_taken, the pictures handed over as rows; drawing, choosing
 * and importing work on m_store alone, while the library list and picture data come from m_taken
 * as soon as it holds anything. Uses are counted in the store and also per screen, which is how a
 * screen's pictures are found. Saving writes pictures, taken rows, card marks and import options
 * in that order, and loading reads them in the same order before it replaces any state.
 */
#include "PictureManager.h"

#include "Records/Values/PictureChoiceSet.h"

#include "Contracts/PictureManager/PictureDataRequest.h"
#include "Contracts/PictureManager/PictureSaveRequest.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>
#include <utility>

#include "CPictureChoiceDlg.h"
#include "PictureDataBytes.h"
#include "Contracts/PictureManager/PictureFileData.h"
#include "Records/ScreenObjects/PartsRecord.h"
#include "Records/Values/CPictureLibrary.h"
#include "Records/Values/CPictureLibraryList.h"
#include "Records/ScreenObjects/PictureChoice.h"
#include "Records/ScreenObjects/PictureFigureRecord.h"
#include "Records/ScreenObjects/ScreenObjectRecord.h"
#include "Records/ScreenObjects/PictureImportEntry.h"
#include "Records/ScreenObjects/PictureImportRequest.h"

namespace
{
// Multiplies as double and cuts towards zero: 15 at zoom 0.5 gives 7, and -15 gives -7.
int32_t Scaled(int32_t coordinate, float zoom)
{
    return static_cast<int32_t>(static_cast<double>(coordinate) * zoom);
}
} // namespace

LRESULT PictureManager::GetName(const int32_t* number, CString* name) const
{
    if (number == nullptr || name == nullptr)
        return 0;
    int32_t width = 0, height = 0;
    return Describe(*number, *name, width, height) ? 1 : 0;
}

// widthAndHeight must point at two values: the width goes into the first, the height into the
// second.
LRESULT PictureManager::GetSize(int32_t number, int32_t* widthAndHeight) const
{
    CString name;
    return widthAndHeight != nullptr && Describe(number, name, widthAndHeight[0], widthAndHeight[1]) ? 1 : 0;
}

LRESULT PictureManager::Exists(int32_t number) const
{
    CString name;
    int32_t width = 0, height = 0;
    return Describe(number, name, width, height) ? 1 : 0;
}

// A picture's file number is its own number in 16 bits, and GetPictureOfFileNumber relies on that.
// The two agree for numbers up to 32767.
LRESULT PictureManager::GetFileNumber(int32_t number, int16_t* fileNumber) const
{
    if (fileNumber == nullptr || Exists(number) == 0)
        return 0;
    *fileNumber = static_cast<int16_t>(number);
    return 1;
}

LRESULT PictureManager::GetPictureOfFileNumber(int32_t fileNumber, int32_t* number) const
{
    if (number == nullptr || Exists(fileNumber) == 0)
        return 0;
    *number = fileNumber;
    return 1;
}

// The one lookup behind GetName, GetSize and Exists. A number known to both sources is answered
// from the store.
bool PictureManager::Describe(int32_t number, CString& name, int32_t& width, int32_t& height) const
{
    if (const StoredPicture* picture = m_store.Find(number))
    {
        name = picture->name;
        width = picture->width;
        height = picture->height;
        return true;
    }
    return m_taken.Describe(number, name, width, height);
}

// Counts a use in the store and, when the user is known, also under the screen the user belongs
// to. If the store refuses the number, no screen count is made.
LRESULT PictureManager::AddUse(const int32_t* number, const ScreenObjectRecord* user)
{
    if (number == nullptr || !m_store.AddUse(*number))
        return 0;
    // The brackets create a missing screen or picture at 0, so the first use counts as 1.
    if (user != nullptr)
        ++m_screenUses[user->m_OwnerKey][*number];
    return 1;
}

// Undoes AddUse in the same order. Once the store has released the use the answer is 1, even if no
// screen had counted it.
LRESULT PictureManager::ReleaseUse(int32_t number, const ScreenObjectRecord* user)
{
    if (!m_store.ReleaseUse(number))
        return 0;
    // Uses find rather than brackets, so that a release never creates an entry for a screen.
    auto screen = user != nullptr ? m_screenUses.find(user->m_OwnerKey) : m_screenUses.end();
    if (screen == m_screenUses.end())
        return 1;
    auto picture = screen->second.find(number);
    // The entry must go when its count reaches 0, because GetScreenPictures lists each entry
    // without looking at the count. After two uses and one release it stays with 1; the next
    // release erases it.
    if (picture != screen->second.end() && --picture->second == 0)
        screen->second.erase(picture);
    return 1;
}

namespace
{
constexpr int32_t kBitmapFileType = 1;

// The headers take 14 and 40 bytes and each pixel 4, so a picture of 10 by 5 gives 54 + 200 = 254.
// Rows of 4-byte pixels need no padding.
uint32_t BitmapFileSize(const StoredPicture& picture)
{
    return sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER) +
           4u * static_cast<uint32_t>(picture.width) * static_cast<uint32_t>(picture.height);
}

// A 32-bit bitmap file of the picture: its rows bottom-up, as a file stores them.
std::vector<uint8_t> BitmapFile(const StoredPicture& picture)
{
    BITMAPFILEHEADER head = {};
    BITMAPINFOHEADER info = {};
    // The letters BM as a little-endian word, the mark of a bitmap file.
    head.bfType = 0x4D42;
    head.bfSize = BitmapFileSize(picture);
    head.bfOffBits = sizeof head + sizeof info;
    info.biSize = sizeof info;
    info.biWidth = picture.width;
    // A positive height declares the rows bottom-up, which the copying loop below has to match.
    info.biHeight = picture.height;
    info.biPlanes = 1;
    info.biBitCount = 32;
    info.biCompression = BI_RGB;
    std::vector<uint8_t> file(head.bfSize);
    std::memcpy(file.data(), &head, sizeof head);
    std::memcpy(file.data() + sizeof head, &info, sizeof info);
    uint8_t* pixels = file.data() + head.bfOffBits;
    const size_t rowBytes = 4u * static_cast<size_t>(picture.width);
    // The store keeps rows top-down, so they are turned over: with a height of 3, row 0 goes to
    // place 2 and row 2 to place 0.
    for (int32_t row = 0; row < picture.height; ++row)
        std::memcpy(pixels + rowBytes * static_cast<size_t>(picture.height - 1 - row),
                    picture.pixels.data() + static_cast<size_t>(row) * picture.width, rowBytes);
    return file;
}

// Written beside first and then moved over the path, so that a failed write keeps an old file.
bool WriteWhole(const CString& path, const uint8_t* data, uint32_t size)
{
    const CString written = path + ".new";
    HANDLE file = CreateFileA(written, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    DWORD count = 0;
    // A size of 0 makes an empty file without touching data, which may then be null. A short write
    // counts as a failure.
    const bool whole = size == 0 || (WriteFile(file, data, size, &count, nullptr) && count == size);
    // The file is opened without sharing, so it must be closed before it can be moved or deleted.
    CloseHandle(file);
    if (!whole || !MoveFileExA(written, path, MOVEFILE_REPLACE_EXISTING))
    {
        DeleteFileA(written);
        return false;
    }
    return true;
}

// The whole file's bytes; false when it cannot be read.
bool ReadWhole(const CString& path, std::vector<uint8_t>& bytes)
{
    HANDLE file = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    const DWORD size = GetFileSize(file, nullptr);
    bytes.assign(size == INVALID_FILE_SIZE ? 0 : size, 0);
    DWORD count = 0;
    // An empty file counts as read, with no bytes; only a failed size query or a short read
    // answers false.
    const bool whole = size != INVALID_FILE_SIZE &&
                       (size == 0 || (ReadFile(file, bytes.data(), size, &count, nullptr) && count == size));
    CloseHandle(file);
    return whole;
}

// Answers 0 for an unknown format code, which SaveBitmap takes as a refusal.
int BitDepthOfFormat(int32_t formatCode)
{
    // Indexed by the distance from PICTURE_FORMAT_FIRST, so the codes must stay consecutive and
    // the table needs one depth for each: the third code gives 8.
    static const int kDepths[] = {1, 4, 8, 24};
    if (formatCode < PICTURE_FORMAT_FIRST || formatCode > PICTURE_FORMAT_LAST)
        return 0;
    return kDepths[formatCode - PICTURE_FORMAT_FIRST];
}

// The file of a bitmap at a bit depth, with the colour table the system chooses for it.
std::vector<uint8_t> BitmapFileOf(HBITMAP bitmap, int depth)
{
    // The bitmap must not be selected into a device context, or GetDIBits cannot read it. Each
    // failure gives an empty vector.
    BITMAP shape = {};
    if (bitmap == nullptr || ::GetObjectA(bitmap, sizeof shape, &shape) == 0 || shape.bmWidth <= 0 ||
        shape.bmHeight <= 0)
        return {};
    // Depths 1, 4 and 8 have tables of 2, 16 and 256 colours; 24 bits store the colour in the
    // pixel and need none.
    const uint32_t colours = depth <= 8 ? 1u << depth : 0u;
    // Rows are padded to whole 4-byte units: 10 pixels of 24 bits are 240 bits, (240 + 31) / 32 is
    // 8 units, so 32 bytes.
    const uint32_t rowBytes = ((static_cast<uint32_t>(shape.bmWidth) * depth + 31) / 32) * 4;
    const uint32_t pixelBytes = rowBytes * static_cast<uint32_t>(shape.bmHeight);
    const uint32_t infoBytes = sizeof(BITMAPINFOHEADER) + colours * sizeof(RGBQUAD);
    std::vector<uint8_t> file(sizeof(BITMAPFILEHEADER) + infoBytes + pixelBytes);
    // Points into the vector, so that GetDIBits writes the colour table straight into its place in
    // the file. The vector must not be resized while info is in use.
    auto* info = reinterpret_cast<BITMAPINFO*>(file.data() + sizeof(BITMAPFILEHEADER));
    info->bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info->bmiHeader.biWidth = shape.bmWidth;
    info->bmiHeader.biHeight = shape.bmHeight;
    info->bmiHeader.biPlanes = 1;
    info->bmiHeader.biBitCount = static_cast<WORD>(depth);
    info->bmiHeader.biCompression = BI_RGB;
    HDC screen = ::GetDC(nullptr);
    const int rows = ::GetDIBits(screen, bitmap, 0, static_cast<UINT>(shape.bmHeight),
                                 file.data() + sizeof(BITMAPFILEHEADER) + infoBytes, info, DIB_RGB_COLORS);
    ::ReleaseDC(nullptr, screen);
    // Fewer rows than asked for would leave part of the picture blank, so it counts as a failure.
    if (rows != shape.bmHeight)
        return {};
    info->bmiHeader.biSizeImage = pixelBytes;
    info->bmiHeader.biClrUsed = colours;
    BITMAPFILEHEADER head = {};
    head.bfType = 0x4D42;
    head.bfSize = static_cast<DWORD>(file.size());
    head.bfOffBits = sizeof(BITMAPFILEHEADER) + infoBytes;
    std::memcpy(file.data(), &head, sizeof head);
    return file;
}

// Gives the library that entries are added to, making it when the list is empty. The list owns it,
// and entries already in it stay.
CPictureLibrary* FirstLibrary(CPictureLibraryList& libraries)
{
    if (libraries.m_Libraries.GetSize() == 0)
        libraries.m_Libraries.Add(std::make_unique<CPictureLibrary>());
    return libraries.GetLibrary(0);
}
} // namespace

// Lists each picture in use on a screen once, however often it is used there. The key is the
// m_OwnerKey that AddUse counted under.
LRESULT PictureManager::GetScreenPictures(uint32_t screenKey, CPictureLibraryList* libraries) const
{
    if (libraries == nullptr)
        return 0;
    CPictureLibrary* library = FirstLibrary(*libraries);
    auto screen = m_screenUses.find(screenKey);
    // A screen with no counted uses is not an error: the caller gets the library with nothing
    // added.
    if (screen == m_screenUses.end())
        return 1;
    for (const auto& [number, uses] : screen->second)
    {
        // The screen counts are separate from the store, so a counted number may no longer be held
        // there; it is left out.
        const StoredPicture* picture = m_store.Find(number);
        if (picture == nullptr)
            continue;
        auto* entry = new CPictureEntry;
        entry->m_PictureNumber = number;
        entry->m_PictureName = picture->name;
        entry->m_FileType = kBitmapFileType;
        library->m_Pictures.Add(TakeOwnership(entry));
    }
    return 1;
}

LRESULT PictureManager::GetLibraryList(CPictureLibraryList* libraries) const
{
    if (libraries == nullptr)
        return 0;
    // Taken pictures replace the store's list altogether; the two are never mixed. GetPictureData
    // makes the same choice, so an entry is answered from the source it was listed from.
    if (!m_taken.IsEmpty())
    {
        m_taken.List(*libraries);
        return 1;
    }
    CPictureLibrary* library = FirstLibrary(*libraries);
    for (int32_t number : m_store.Numbers())
    {
        // Not tested for null, since the number was just given by the same store.
        const StoredPicture* picture = m_store.Find(number);
        auto* entry = new CPictureEntry;
        entry->m_PictureNumber = number;
        entry->m_PictureName = picture->name;
        entry->m_FileType = kBitmapFileType;
        entry->m_Width = picture->width;
        entry->m_Height = picture->height;
        entry->m_LibraryName = library->m_LibraryName;
        // The size of the file that GetPictureData builds for this entry.
        entry->m_DataSize = static_cast<int32_t>(BitmapFileSize(*picture));
        entry->m_Flags = CardFlags(*picture);
        library->m_Pictures.Add(TakeOwnership(entry));
    }
    // The libraries made since hold no pictures of the store.
    for (size_t extra = 1; extra < m_libraryNames.size(); ++extra)
    {
        auto* empty = new CPictureLibrary;
        empty->m_LibraryName = m_libraryNames[extra];
        libraries->m_Libraries.Add(TakeOwnership(empty));
    }
    return 1;
}

LRESULT PictureManager::GetPictureData(const CPictureEntry* entry, PictureDataRequest* request) const
{
    if (!m_taken.IsEmpty())
        return entry != nullptr && request != nullptr && m_taken.Data(*entry, *request) ? 1 : 0;
    const StoredPicture* picture = entry != nullptr ? m_store.Find(entry->m_PictureNumber) : nullptr;
    if (picture == nullptr || request == nullptr)
        return 0;
    std::vector<uint8_t> file = BitmapFile(*picture);
    // The buffer is made with new[] and handed to the request, so whoever releases it must use
    // delete[]. Its length is not passed along; it equals the m_DataSize that GetLibraryList gives
    // for the picture.
    request->m_Data = new uint8_t[file.size()];
    std::copy(file.begin(), file.end(), request->m_Data);
    return 1;
}

LRESULT PictureManager::StorePictureFile(const CString* path, const PictureFileData* data) const
{
    // Null data is accepted only with a size of 0, which stores an empty file.
    if (path == nullptr || path->IsEmpty() || data == nullptr || (data->m_Data == nullptr && data->m_Size > 0))
        return 0;
    return WriteWhole(*path, data->m_Data, data->m_Size) ? 1 : 0;
}

// Checks the rows against the entry's size, writes them to the file and then keeps them in
// m_taken, from where they are listed and saved with the project.
LRESULT PictureManager::StorePictureRows(const CPictureEntry* entry, const PictureFileData* rows)
{
    if (entry == nullptr || rows == nullptr || entry->m_Width < 0 || entry->m_Height < 0)
        return 0;
    // One byte a pixel, with rows padded to 4 bytes: a width of 10 gives 12, so a height of 5
    // needs exactly 60 bytes. In 64 bits the product of two 32-bit sizes cannot overflow.
    const uint64_t paddedRow = (static_cast<uint64_t>(entry->m_Width) + 3) & ~uint64_t{3};
    if (rows->m_Size != paddedRow * static_cast<uint64_t>(entry->m_Height))
        return 0;
    // The entry's name serves as the path of the file.
    const CString path = entry->m_PictureName;
    // The file comes first, so a failed write leaves m_taken as it was.
    if (StorePictureFile(&path, rows) == 0)
        return 0;
    m_taken.Take(*entry, rows->m_Size > 0 ? std::string(reinterpret_cast<const char*>(rows->m_Data), rows->m_Size)
                                          : std::string());
    return 1;
}

LRESULT PictureManager::SaveBitmap(const PictureSaveRequest* request, HBITMAP bitmap)
{
    // A depth of 0 stands for a missing request as well as an unknown format, so past the next
    // test request is not null.
    const int depth = request != nullptr ? BitDepthOfFormat(request->m_FormatCode) : 0;
    if (depth == 0 || request->m_Path.IsEmpty())
        return 0;
    const std::vector<uint8_t> file = BitmapFileOf(bitmap, depth);
    if (file.empty())
        return 0;
    return WriteWhole(request->m_Path, file.data(), static_cast<uint32_t>(file.size())) ? 1 : 0;
}

// Builds the whole file in memory and writes it in one go. The order of the parts is the file
// format: a change here needs the same change in LoadProjectPictures.
LRESULT PictureManager::SaveProjectPictures(const CString& path) const
{
    using PictureDataBytes::Append;
    using PictureDataBytes::AppendValue;
    if (path.IsEmpty())
        return 0;
    std::vector<uint8_t> file;
    const std::vector<int32_t> numbers = m_store.Numbers();
    AppendValue(file, static_cast<uint32_t>(numbers.size()));
    for (int32_t number : numbers)
    {
        const StoredPicture* picture = m_store.Find(number);
        const std::vector<uint8_t> bitmap = BitmapFile(*picture);
        // Each picture is its number, name length, name, bitmap length and bitmap. A picture of 1
        // by 1 named A takes 4 + 4 + 1 + 4 + 58 = 71 bytes.
        AppendValue(file, static_cast<uint32_t>(number));
        AppendValue(file, static_cast<uint32_t>(picture->name.GetLength()));
        Append(file, static_cast<LPCSTR>(picture->name), static_cast<size_t>(picture->name.GetLength()));
        AppendValue(file, static_cast<uint32_t>(bitmap.size()));
        Append(file, bitmap.data(), bitmap.size());
    }
    // These three parts are always written, even when empty, because the reader takes an early end
    // of the file for an older file. A new part can therefore only go at the end.
    m_taken.Store(file);
    StoreCardMarks(file);
    StoreImportOptions(file);
    return WriteWhole(path, file.data(), static_cast<uint32_t>(file.size())) ? 1 : 0;
}

void PictureManager::StoreCardMarks(std::vector<uint8_t>& file) const
{
    std::vector<int32_t> marked;
    for (int32_t number : m_store.Numbers())
        if (m_store.Find(number)->onCard)
            marked.push_back(number);
    // The count is written even when it is 0, so that the import options after it are found.
    PictureDataBytes::AppendValue(file, static_cast<uint32_t>(marked.size()));
    for (int32_t number : marked)
        PictureDataBytes::AppendValue(file, static_cast<uint32_t>(number));
}

// A file written before the pictures had marks ends after the pictures taken as rows: none is marked.
bool PictureManager::ReadCardMarks(const std::vector<uint8_t>& file, size_t& at, std::vector<int32_t>& marked)
{
    if (at == file.size())
        return true;
    uint32_t count = 0;
    // Checks the count against the bytes left, so the reads in the loop cannot fail and a damaged
    // count is refused before any number is collected. With 12 bytes left, at most 3 marks are
    // accepted.
    if (!PictureDataBytes::ReadValue(file, at, count) || count > (file.size() - at) / sizeof(uint32_t))
        return false;
    for (uint32_t i = 0; i < count; ++i)
    {
        uint32_t number = 0;
        PictureDataBytes::ReadValue(file, at, number);
        marked.push_back(static_cast<int32_t>(number));
    }
    return true;
}

// Takes the defaults from a new record, so they stay the same as those the browser's record starts
// with.
PictureManager::ImportOptions PictureManager::DefaultImportOptions()
{
    const PictureChoiceSet fresh;
    return {fresh.m_NumberH, fresh.m_NumberI};
}

void PictureManager::StoreImportOptions(std::vector<uint8_t>& file) const
{
    PictureDataBytes::AppendValue(file, static_cast<uint32_t>(m_importOptions.a));
    PictureDataBytes::AppendValue(file, static_cast<uint32_t>(m_importOptions.b));
}

// A file written before the options were kept ends after the card marks: the defaults.
bool PictureManager::ReadImportOptions(const std::vector<uint8_t>& file, size_t& at, ImportOptions& options)
{
    // Set before anything is read, so that a file ending here still yields valid options.
    options = DefaultImportOptions();
    if (at == file.size())
        return true;
    uint32_t a = 0;
    uint32_t b = 0;
    if (!PictureDataBytes::ReadValue(file, at, a) || !PictureDataBytes::ReadValue(file, at, b))
        return false;
    // Assigned only after both values were read; half a pair is never taken.
    options = {static_cast<int32_t>(a), static_cast<int32_t>(b)};
    return true;
}

// Reads everything into locals first and touches the members only when the whole file made sense,
// so a damaged file leaves the pictures, marks and options in place.
LRESULT PictureManager::LoadProjectPictures(const CString& path)
{
    std::vector<uint8_t> file;
    // A path that does not exist is a project without picture data and answers 1; a file that
    // exists but cannot be read answers 0.
    if (!ReadWhole(path, file))
        return GetFileAttributesA(path) == INVALID_FILE_ATTRIBUTES ? 1 : 0;
    size_t at = 0;
    std::vector<OwnPicture> own;
    if (!ReadOwnPictures(file, at, own))
        return 0;
    TakenPictures taken;
    std::vector<int32_t> marked;
    ImportOptions options = DefaultImportOptions();
    // A file may end right after the stored pictures; then there are no taken pictures and no
    // marks, and the options are the defaults. The calls must stay in this order, as each starts
    // where the one before left off.
    if (at != file.size() &&
        (!taken.Read(file, at) || !ReadCardMarks(file, at, marked) || !ReadImportOptions(file, at, options)))
        return 0;
    m_taken = taken;
    m_importOptions = options;
    m_store.KeepInstalledOnly();
    for (const OwnPicture& picture : own)
        m_store.TakeBitmapFile(picture.number, picture.name, picture.bitmap);
    // Marks come after the pictures, since a marked number may belong to one that has only just
    // entered the store.
    for (int32_t number : marked)
        m_store.MarkForCard(number, true);
    return 1;
}

// The stored pictures are the installation's and the project's own (imported into it): the
// installation's are stepped over, the project's collected.
bool PictureManager::ReadOwnPictures(const std::vector<uint8_t>& file, size_t& at, std::vector<OwnPicture>& own) const
{
    using PictureDataBytes::ReadValue;
    using PictureDataBytes::Skip;
    uint32_t count = 0;
    if (!ReadValue(file, at, count))
        return false;
    for (uint32_t i = 0; i < count; ++i)
    {
        uint32_t number = 0, nameLength = 0, bitmapLength = 0;
        if (!ReadValue(file, at, number) || !ReadValue(file, at, nameLength))
            return false;
        // Remembers where the name starts, because at moves on; name and bitmap are copied only
        // once both lengths are known to fit.
        const size_t nameAt = at;
        if (!Skip(file, at, nameLength) || !ReadValue(file, at, bitmapLength))
            return false;
        const size_t bitmapAt = at;
        if (!Skip(file, at, bitmapLength))
            return false;
        // Tested after the whole record was passed, so at stands at the next picture in either
        // case.
        if (!m_store.IsInstalled(static_cast<int32_t>(number)))
            own.push_back({static_cast<int32_t>(number),
                           CString(reinterpret_cast<const char*>(file.data() + nameAt), static_cast<int>(nameLength)),
                           std::vector<uint8_t>(file.begin() + static_cast<ptrdiff_t>(bitmapAt),
                                                file.begin() + static_cast<ptrdiff_t>(at))});
    }
    return true;
}

// Matches the pictures of the first library to the store by name and gives their entries the
// store's numbers. An unknown name makes the answer 0, but the others are still numbered.
LRESULT PictureManager::TakeScreenPictures(CPictureLibraryList* libraries) const
{
    if (libraries == nullptr || libraries->m_Libraries.GetSize() == 0 || libraries->GetLibrary(0) == nullptr)
        return 0;
    const CPictureLibrary& library = *libraries->GetLibrary(0);
    bool allKnown = true;
    for (int i = 0; i < library.m_Pictures.GetSize(); ++i)
    {
        auto* entry = static_cast<CPictureEntry*>(library.m_Pictures[i]);
        // A null entry gets 0, the same as a name not found, and is passed over with it.
        const int32_t number = entry != nullptr ? m_store.FindByName(entry->m_PictureName) : 0;
        if (number == 0)
        {
            allKnown = false;
            continue;
        }
        entry->m_PictureNumber = number;
    }
    return allKnown ? 1 : 0;
}

LRESULT PictureManager::ExchangeView(EditorViewOptions* view)
{
    if (view == nullptr)
        return 0;
    // Swapping hands the previous view back to the caller, who can restore it by calling again
    // with the same object. Draw takes its zoom from the view set here.
    std::swap(m_view, *view);
    return 1;
}

LRESULT PictureManager::Draw(HDC dc, const PictureFigureRecord* record) const
{
    if (dc == nullptr || record == nullptr)
        return 0;
    const float zoom = m_view.m_Zoom;
    // The points may be any two opposite corners, so they are sorted before scaling. Start (100,
    // 20) and end (40, 80) at zoom 0.5 give left 20, top 10, right 50 and bottom 40.
    const RECT rect = {Scaled(std::min(record->m_StartPoint.x, record->m_EndPoint.x), zoom),
                       Scaled(std::min(record->m_StartPoint.y, record->m_EndPoint.y), zoom),
                       Scaled(std::max(record->m_StartPoint.x, record->m_EndPoint.x), zoom),
                       Scaled(std::max(record->m_StartPoint.y, record->m_EndPoint.y), zoom)};
    return DrawInto(dc, record->m_PictureNumber, rect);
}

// The design's first picture is the record's DesignB, the second word of its design block.
LRESULT PictureManager::DrawDesign(HDC dc, const PartsRecord* record) const
{
    if (dc == nullptr || record == nullptr)
        return 0;
    // Unlike Draw, this uses the record's coordinates without the zoom.
    const RECT rect = {std::min(record->m_StartPoint.x, record->m_EndPoint.x),
                       std::min(record->m_StartPoint.y, record->m_EndPoint.y),
                       std::max(record->m_StartPoint.x, record->m_EndPoint.x),
                       std::max(record->m_StartPoint.y, record->m_EndPoint.y)};
    return DrawInto(dc, static_cast<int32_t>(record->m_DesignNumbers[1]), rect);
}

LRESULT PictureManager::DrawInto(HDC dc, int32_t number, RECT rect) const
{
    const StoredPicture* picture = m_store.Find(number);
    if (picture == nullptr)
        return 0;
    const int32_t left = rect.left;
    const int32_t top = rect.top;
    const int32_t right = rect.right;
    const int32_t bottom = rect.bottom;
    // An empty rectangle draws nothing and answers 0, even for a known picture.
    if (right <= left || bottom <= top)
        return 0;
    BITMAPINFO format = {};
    format.bmiHeader.biSize = sizeof format.bmiHeader;
    format.bmiHeader.biWidth = picture->width;
    // The negative height declares top-down rows, as the store keeps them; a positive one would
    // draw the picture upside down.
    format.bmiHeader.biHeight = -picture->height;
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    format.bmiHeader.biCompression = BI_RGB;
    // This mode drops surplus lines instead of combining their colours. The context is the
    // caller's, so its mode is put back below.
    int previousMode = SetStretchBltMode(dc, COLORONCOLOR);
    int lines = StretchDIBits(dc, left, top, right - left, bottom - top, 0, 0, picture->width,
                              picture->height, picture->pixels.data(), &format, DIB_RGB_COLORS, SRCCOPY);
    SetStretchBltMode(dc, previousMode);
    return lines > 0 ? 1 : 0;
}

// An empty result means that the store is empty, in which case no dialog opens, or that the dialog
// was not confirmed.
std::vector<int32_t> PictureManager::ChooseInList(int32_t current, bool several) const
{
    if (m_store.Numbers().empty())
        return {};
    CPictureChoiceDlg dialog(m_store, current, several);
    if (dialog.DoModal() != IDOK)
        return {};
    return dialog.Chosen();
}

LRESULT PictureManager::Choose(PictureChoice* choice) const
{
    if (choice == nullptr)
        return 0;
    const std::vector<int32_t> chosen = ChooseInList(choice->m_PictureNumber, false);
    if (chosen.empty() || m_store.Find(chosen.front()) == nullptr)
        return 0;
    choice->m_PictureNumber = chosen.front();
    return 1;
}

// Appends the choice to the record's lists, where ChoosePictureList clears them first.
LRESULT PictureManager::ChooseForSet(PictureChoiceSet* chosen) const
{
    if (chosen == nullptr)
        return 0;
    const std::vector<int32_t> numbers = ChooseInList(0, false);
    const StoredPicture* picture = numbers.empty() ? nullptr : m_store.Find(numbers.front());
    if (picture == nullptr)
        return 0;
    chosen->m_SecondTexts.Add(picture->name);
    chosen->m_Numbers.Add(static_cast<DWORD>(numbers.front()));
    return 1;
}

LRESULT PictureManager::BeginBatch()
{
    ++m_batchDepth;
    return 1;
}

// Batches nest, so each begin needs its own end. An end without a begin answers 0 and keeps the
// depth from going below 0.
LRESULT PictureManager::EndBatch()
{
    if (m_batchDepth == 0)
        return 0;
    --m_batchDepth;
    return 1;
}

// Imports each entry's file into the store and writes the outcome back into the entry. A failed
// entry makes the answer 0 without stopping the rest.
LRESULT PictureManager::Import(PictureImportRequest* request)
{
    if (request == nullptr || request->m_Entries.IsEmpty())
        return 0;
    bool all = true;
    for (POSITION at = request->m_Entries.GetStartPosition(); at;)
    {
        CString name;
        void* value = nullptr;
        // Moves at on before the entry is used and sets it to null after the last one, which ends
        // the loop.
        request->m_Entries.GetNextAssoc(at, name, value);
        auto* entry = static_cast<PictureImportEntry*>(value);
        if (entry == nullptr)
        {
            all = false;
            continue;
        }
        // the browser's entry of a picture it replaces names that picture
        const bool replacing = (static_cast<uint32_t>(entry->m_Flags) & PictureEntryBase::kReplaced) != 0;
        // The entry's old number is passed only for a replacement; otherwise 0 is passed and the
        // number the entry came with is ignored. A result of 0 marks the import as failed.
        entry->m_PictureNumber =
            m_store.Import(entry->m_FileName, entry->m_PictureName, replacing ? entry->m_PictureNumber : 0);
        all = all && entry->m_PictureNumber != 0;
        // The browser shows the imported picture's size and kind from the entry, as it lists it later.
        if (const StoredPicture* picture = m_store.Find(entry->m_PictureNumber))
        {
            entry->m_SecondWord = picture->width;
            entry->m_ThirdWord = picture->height;
            entry->m_Words[0] = BrowserDataSize(*picture);
            entry->m_LastText = kBrowserTypeText;
            // A kind that the entry already has is kept; 0 counts as not set.
            if (entry->m_FileKind == 0)
                entry->m_FileKind = kBitmapFileType;
        }
    }
    return all ? 1 : 0;
}

LRESULT PictureManager::FindByName(const char* name, int32_t* number) const
{
    if (name == nullptr || number == nullptr)
        return 0;
    *number = m_store.FindByName(name);
    // An unknown name leaves 0 in number, so the output is written on failure too.
    return *number != 0 ? 1 : 0;
}

// fallBack is written only when the store lacks the number, so the caller must set its starting
// value.
LRESULT PictureManager::CheckUsable(int32_t number, int32_t* fallBack) const
{
    const bool usable = m_store.Find(number) != nullptr;
    if (!usable && fallBack != nullptr)
        *fallBack = 1;
    return usable ? 1 : 0;
}

// Makes a bitmap with a copy of the picture's pixels. The caller owns it and must release it with
// DeleteObject, as ExportPictures does.
LRESULT PictureManager::CreateBitmap(int32_t number, HBITMAP* bitmap) const
{
    const StoredPicture* picture = m_store.Find(number);
    if (picture == nullptr || bitmap == nullptr || picture->width <= 0 || picture->height <= 0)
        return 0;
    BITMAPINFO format = {};
    format.bmiHeader.biSize = sizeof format.bmiHeader;
    format.bmiHeader.biWidth = picture->width;
    format.bmiHeader.biHeight = -picture->height;
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    format.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP made = CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (made == nullptr || bits == nullptr)
        return 0;
    // One copy is enough, since 32-bit rows have no padding and both sides are top-down. The
    // section has room for exactly width times height pixels, and the store's picture must not
    // hold more.
    std::copy(picture->pixels.begin(), picture->pixels.end(), static_cast<uint32_t*>(bits));
    *bitmap = made;
    return 1;
}

// Fills in what the store knows about the entries. Entries it does not know stay as they are, and
// the answer is still 1.
LRESULT PictureManager::CompleteLibrary(CPictureLibrary* library) const
{
    if (library == nullptr)
        return 0;
    for (int i = 0; i < library->m_Pictures.GetSize(); ++i)
    {
        auto* entry = static_cast<CPictureEntry*>(library->m_Pictures[i]);
        const StoredPicture* picture =
            entry != nullptr ? m_store.Find(static_cast<int32_t>(entry->m_PictureNumber)) : nullptr;
        if (picture == nullptr)
            continue;
        // A name given by the caller is kept, while the size and the file name are always set from
        // the store.
        if (entry->m_PictureName.IsEmpty())
            entry->m_PictureName = picture->name;
        entry->m_Width = picture->width;
        entry->m_Height = picture->height;
        entry->m_SecondText = picture->name + ".bmp";
    }
    return 1;
}

// One save is tracked at a time; a second begin replaces the key of the first.
LRESULT PictureManager::BeginScreenSave(uint32_t screenKey)
{
    m_savingScreen = screenKey;
    m_saving = true;
    return 1;
}

LRESULT PictureManager::EndScreenSave(const ScreenObjectRecord* saved)
{
    // Only the screen whose save was begun can end it. After a begin for 7, a record of screen 8
    // answers 0 and the save stays open; one of screen 7 closes it, and a repeat answers 0.
    if (saved == nullptr || !m_saving || saved->m_OwnerKey != m_savingScreen)
        return 0;
    m_saving = false;
    return 1;
}

LRESULT PictureManager::BeginHandOver()
{
    ++m_handOverDepth;
    return 1;
}

LRESULT PictureManager::EndHandOver()
{
    // Counted like the batches: after two begins, two ends answer 1 and a third answers 0.
    if (m_handOverDepth == 0)
        return 0;
    --m_handOverDepth;
    return 1;
}
