/*
 * Holds pictures as raw rows in a map by number and converts them between three forms: entries
 * handed in and listed, the row order of the files, and a section of the project's picture data.
 * Take fills the map one picture at a time, while Read replaces it as a whole. List gives each
 * entry the size of its rows, which is the length of the buffer Data allocates for it unless the
 * rows are empty. Store and Read must keep the same field order, since the section carries no
 * tags.
 */
#include "TakenPictures.h"

#include <algorithm>
#include <memory>

#include "Contracts/PictureManager/PictureDataRequest.h"
#include "PictureDataBytes.h"
#include "Records/Values/CPictureLibraryList.h"

namespace
{
constexpr int32_t kOldBitmapFileType = 13; // the rows of a library's bitmap, as the ".SBP" files hold them

// The file's name without its folder and extension.
CString NameOfPath(const CString& path)
{
    CString name = path.Mid(path.ReverseFind('\\') + 1);
    const int dot = name.ReverseFind('.');
    return dot < 0 ? name : name.Left(dot);
}

// Finds the library by its exact name or appends an empty one. The reference points into the list,
// which owns the library.
CPictureLibrary& LibraryNamed(CPictureLibraryList& libraries, const CString& name)
{
    for (int i = 0; i < libraries.m_Libraries.GetSize(); ++i)
        if (libraries.GetLibrary(i)->m_LibraryName == name)
            return *libraries.GetLibrary(i);
    auto library = std::make_unique<CPictureLibrary>();
    library->m_LibraryName = name;
    libraries.m_Libraries.Add(std::move(library));
    // The local pointer was moved from, so the new library is fetched from the end of the list.
    return *libraries.GetLibrary(libraries.m_Libraries.GetSize() - 1);
}
} // namespace

bool TakenPictures::Describe(int32_t number, CString& name, int32_t& width, int32_t& height) const
{
    const auto found = m_pictures.find(number);
    if (found == m_pictures.end())
        return false;
    name = found->second.name;
    width = found->second.width;
    height = found->second.height;
    return true;
}

void TakenPictures::Take(const CPictureEntry& entry, const std::string& rows)
{
    // Creates the entry or finds the one of that number; as all its fields are set below, nothing
    // of an earlier picture remains.
    Picture& picture = m_pictures[entry.m_PictureNumber];
    picture.name = NameOfPath(entry.m_PictureName);
    picture.library = entry.m_LibraryName;
    picture.flags = entry.m_Flags & ~PictureEntryBase::kCompressed;
    picture.width = entry.m_Width;
    picture.height = entry.m_Height;
    picture.rows = rows;
}

void TakenPictures::List(CPictureLibraryList& libraries) const
{
    for (const auto& [number, picture] : m_pictures)
    {
        auto entry = std::make_unique<CPictureEntry>();
        entry->m_PictureNumber = number;
        entry->m_PictureName = picture.name;
        entry->m_LibraryName = picture.library;
        entry->m_Flags = picture.flags;
        entry->m_Width = picture.width;
        entry->m_Height = picture.height;
        entry->m_FileType = kOldBitmapFileType;
        entry->m_DataSize = static_cast<int32_t>(picture.rows.size());
        // Libraries appear in the order of the lowest picture number naming them: with 4 in
        // "Pic_Lib" and 7 in "Plant", "Pic_Lib" comes first.
        LibraryNamed(libraries, picture.library).m_Pictures.Add(std::move(entry));
    }
}

bool TakenPictures::Data(const CPictureEntry& entry, PictureDataRequest& request) const
{
    const auto found = m_pictures.find(entry.m_PictureNumber);
    if (found == m_pictures.end())
        return false;
    const Picture& picture = found->second;
    // The length with padding comes from the rows themselves, not from the width: 8 bytes at
    // height 2 give 4. Height 0 is kept out of the division.
    const size_t rowLength =
        picture.height > 0 ? picture.rows.size() / static_cast<size_t>(picture.height) : 0;
    // The buffer passes to the request and is allocated with new[], so it has to be freed with
    // delete[].
    request.m_Data = new uint8_t[std::max<size_t>(picture.rows.size(), 1)];
    // Turns the row order: held as "EFG\0ABC\0" with height 2, the rows go out as "ABC\0EFG\0".
    for (int32_t row = 0; row < picture.height; ++row)
        std::copy_n(picture.rows.data() + rowLength * static_cast<size_t>(picture.height - 1 - row),
                    rowLength, request.m_Data + rowLength * static_cast<size_t>(row));
    return true;
}

void TakenPictures::Store(std::vector<uint8_t>& file) const
{
    using PictureDataBytes::AppendText;
    using PictureDataBytes::AppendValue;
    AppendValue(file, static_cast<uint32_t>(m_pictures.size()));
    for (const auto& [number, picture] : m_pictures)
    {
        AppendValue(file, static_cast<uint32_t>(number));
        AppendText(file, static_cast<LPCSTR>(picture.name));
        AppendText(file, static_cast<LPCSTR>(picture.library));
        AppendValue(file, picture.flags);
        AppendValue(file, static_cast<uint32_t>(picture.width));
        AppendValue(file, static_cast<uint32_t>(picture.height));
        AppendText(file, picture.rows);
    }
}

bool TakenPictures::Read(const std::vector<uint8_t>& file, size_t& offset)
{
    using PictureDataBytes::ReadText;
    using PictureDataBytes::ReadValue;
    // Position and pictures are read into locals and handed over at the end, so that a return
    // halfway leaves the held pictures and the caller's offset alone.
    size_t at = offset;
    uint32_t count = 0;
    if (!ReadValue(file, at, count))
        return false;
    std::map<int32_t, Picture> read;
    for (uint32_t i = 0; i < count; ++i)
    {
        uint32_t number = 0, width = 0, height = 0;
        std::string name, library;
        Picture picture;
        if (!ReadValue(file, at, number) || !ReadText(file, at, name) || !ReadText(file, at, library) ||
            !ReadValue(file, at, picture.flags) || !ReadValue(file, at, width) || !ReadValue(file, at, height) ||
            !ReadText(file, at, picture.rows))
            return false;
        picture.name = name.c_str();
        picture.library = library.c_str();
        picture.width = static_cast<int32_t>(width);
        picture.height = static_cast<int32_t>(height);
        // At height 2, 8 bytes pass and 7 fail. Height 0 passes only without rows. A height above
        // the signed range turns negative in the cast and fails both branches.
        const bool wholeRows = picture.height > 0 ? picture.rows.size() % static_cast<size_t>(picture.height) == 0
                                                  : picture.height == 0 && picture.rows.empty();
        if (picture.width < 0 || !wholeRows)
            return false;
        // A number that occurs twice in the section keeps its later picture.
        read[static_cast<int32_t>(number)] = picture;
    }
    m_pictures = read;
    offset = at;
    return true;
}
