/*
 * Checks a converted project's pictures at three places: in the picture manager, in the keys of
 * the converted "Picture.dat", and in the picture list the current serializer loads. Both picture
 * lists are filled through slot messages and indexed by picture number, so the golden pictures are
 * looked up by number, whatever their order. Every check appends readable lines to one shared
 * vector, and an empty vector means no difference was found. The manager and serializer checks
 * take no folder: they depend on the session's state, so the converted project has to be the one
 * in use when they run.
 */
#include "ConvertedPictures.h"

#include <windows.h>

#include <map>
#include <memory>

#include "Contracts/PictureManager/PictureDataRequest.h"
#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Records/Values/CPictureLibraryList.h"
#include "SlotTable.h"

namespace
{
// The picture manager's pictures by number.
std::map<int32_t, const CPictureEntry*> ByNumber(const CPictureLibraryList& libraries)
{
    // The map borrows the entries instead of copying them, so a caller must keep the library list
    // alive as long as the map. A number that occurs twice keeps its last entry and counts once.
    std::map<int32_t, const CPictureEntry*> pictures;
    for (int i = 0; i < libraries.m_Libraries.GetSize(); ++i)
    {
        const CPictureLibrary& library = *libraries.GetLibrary(i);
        for (int j = 0; j < library.m_Pictures.GetSize(); ++j)
            pictures[library.m_Pictures[j]->m_PictureNumber] = library.m_Pictures[j];
    }
    return pictures;
}

// Takes the entry by value because the message gets a writable pointer to it; the size is then
// read from that same copy after the call. A refused request or a null buffer gives an empty
// string, which the caller reports as differing rows if rows were expected.
std::string Rows(CPictureEntry entry)
{
    PictureDataRequest request;
    if (SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_GET_PICTURE_DATA, reinterpret_cast<WPARAM>(&entry),
                   reinterpret_cast<LPARAM>(&request)) == 0 ||
        request.m_Data == nullptr)
        return std::string();
    // Takes over the returned buffer, so it is freed with delete[] once the string has copied the
    // bytes.
    const std::unique_ptr<uint8_t[]> data(request.m_Data);
    return std::string(reinterpret_cast<const char*>(data.get()), static_cast<size_t>(entry.m_DataSize));
}

void ComparePictures(const std::vector<golden450::GoldenPicture>& pictures, std::vector<std::string>& found)
{
    CPictureLibraryList libraries;
    SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_GET_LIBRARY_LIST, 0, reinterpret_cast<LPARAM>(&libraries));
    const std::map<int32_t, const CPictureEntry*> held = ByNumber(libraries);
    // With distinct golden numbers, this count and the lookups below also expose extra pictures:
    // if three are expected and three held, one of them under a foreign number, then one golden
    // number is not found.
    if (held.size() != pictures.size())
        found.push_back("pictures: the picture manager holds " + std::to_string(held.size()) + ", not " +
                        std::to_string(pictures.size()));
    for (const golden450::GoldenPicture& picture : pictures)
    {
        const std::string place = "picture " + std::to_string(picture.number) + " \"" + picture.name + "\": ";
        const auto entry = held.find(picture.number);
        if (entry == held.end())
        {
            found.push_back(place + "not held by the picture manager");
            continue;
        }
        const CPictureEntry& e = *entry->second;
        // Rows are requested only when names and size agree, so a picture adds at most one line.
        if (e.m_PictureName != picture.name || e.m_LibraryName != picture.library ||
            e.m_Width != picture.width || e.m_Height != picture.height)
            found.push_back(place + "held as \"" + static_cast<LPCSTR>(e.m_PictureName) + "\" of \"" +
                            static_cast<LPCSTR>(e.m_LibraryName) + "\", " + std::to_string(e.m_Width) +
                            " by " + std::to_string(e.m_Height));
        else if (Rows(e) != picture.rows)
            found.push_back(place + "its rows differ");
    }
}

void ComparePictureDat(const SectionKeys& expected, const std::string& convertedFolder,
                       std::vector<std::string>& found)
{
    // The folder is joined as it stands, so it must end with a separator.
    const SectionKeys converted = ReadSectionKeys(convertedFolder + "Picture.dat", true);
    for (const auto& [section, keys] : expected)
    {
        const auto other = converted.find(section);
        // A section absent from the converted file reports each of its keys as missing; testing
        // for the end first keeps the iterator from being dereferenced.
        for (const auto& [key, value] : keys)
            if (other == converted.end() || other->second.count(key) == 0)
                found.push_back("Picture.dat: [" + section + "] " + key + " missing");
            else if (other->second.at(key) != value)
                found.push_back("Picture.dat: [" + section + "] " + key + " is \"" + other->second.at(key) +
                                "\", not \"" + value + "\"");
    }
    // The reverse pass looks only for additional keys, since shared ones had their values compared
    // above.
    for (const auto& [section, keys] : converted)
        for (const auto& [key, value] : keys)
            if (expected.count(section) == 0 || expected.at(section).count(key) == 0)
                found.push_back("Picture.dat: [" + section + "] " + key + " only in the converted project, \"" +
                                value + "\"");
}
// The converted "Picture.dat" read back as the reopened project reads it, through the current
// serializer: every picture by its number with its name, library and file type. The file stores the
// package's pictures as old bitmaps (13), which the current format reads as bitmaps (1); a file without
// the types would give 0.
void CompareReadBack(const std::vector<golden450::GoldenPicture>& pictures, std::vector<std::string>& found)
{
    constexpr int32_t kBitmapFileType = 1;
    CPictureLibraryList libraries;
    // Any result but 1 ends the check with a single line, instead of one "missing" line per
    // picture.
    if (SendToSlot(SLOT_CURRENT_SERIALIZER, WM_SER_LOAD_PICTURE_LIBRARY, 0,
                   reinterpret_cast<LPARAM>(&libraries)) != 1)
    {
        found.push_back("Picture.dat: the current serializer does not read it");
        return;
    }
    const std::map<int32_t, const CPictureEntry*> read = ByNumber(libraries);
    // Only the expected pictures are looked up, so an additional one in the file is not reported
    // here.
    for (const golden450::GoldenPicture& picture : pictures)
    {
        const std::string place = "Picture.dat read back: picture " + std::to_string(picture.number) + ": ";
        const auto entry = read.find(picture.number);
        if (entry == read.end())
            found.push_back(place + "missing");
        else if (entry->second->m_PictureName != picture.name ||
                 entry->second->m_LibraryName != picture.library ||
                 entry->second->m_FileType != kBitmapFileType)
            found.push_back(place + "\"" + static_cast<LPCSTR>(entry->second->m_PictureName) + "\" of \"" +
                            static_cast<LPCSTR>(entry->second->m_LibraryName) + "\", file type " +
                            std::to_string(entry->second->m_FileType));
    }
}
} // namespace

namespace ConvertedPictures
{
std::vector<std::string> Differences(const std::vector<golden450::GoldenPicture>& pictures,
                                     const SectionKeys& pictureDat, const std::string& convertedFolder)
{
    std::vector<std::string> found;
    ComparePictures(pictures, found);
    ComparePictureDat(pictureDat, convertedFolder, found);
    CompareReadBack(pictures, found);
    return found;
}

std::vector<std::string> HeldAndReadBack(const std::vector<golden450::GoldenPicture>& pictures)
{
    std::vector<std::string> found;
    ComparePictures(pictures, found);
    CompareReadBack(pictures, found);
    return found;
}
} // namespace ConvertedPictures
