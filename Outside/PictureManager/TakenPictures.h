// The pictures a project's transfer files hand the manager as rows (a package's or transfer file's
// bitmaps read back): kept by number with their library, flags and size, and from the first one on the
// containers' source in place of the sample folder's pictures, so that the project's files written
// again hold the pictures they were read from. The rows come bottom row first, each padded to a
// multiple of 4 (the order a reader puts them in); they are handed out again in the files' stored
// order, top row first, whole with their padding.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "CString.h"

class CPictureEntry;
class CPictureLibraryList;
struct PictureDataRequest;

class TakenPictures
{
public:
    // Attributes
    bool IsEmpty() const { return m_pictures.empty(); }
    // The name and size of a picture taken under the number; false for a number not taken.
    bool Describe(int32_t number, CString& name, int32_t& width, int32_t& height) const;

    // Operations
    // The entry's picture (its name the path of its ".SBP" file) with its rows, replacing one of its
    // number. The rows are held unpacked, so the picture is kept without the packed flag.
    void Take(const CPictureEntry& entry, const std::string& rows);
    // Every picture, in number order, into the library of its name (appended where the list has none):
    // number, name (its file's name without folder and extension), library, flags, width, height, type
    // 13 and the size of its rows.
    void List(CPictureLibraryList& libraries) const;
    // The rows of the entry's picture, top row first, in a new buffer of the request; false, and no
    // buffer, for a number not taken.
    bool Data(const CPictureEntry& entry, PictureDataRequest& request) const;

    // The pictures as the project's picture data keeps them, appended to the file's bytes: their count,
    // then each picture's number, name, library, flags, width, height and rows (bottom row first), a
    // text or the rows as their length and bytes (32-bit fields, little-endian).
    void Store(std::vector<uint8_t>& file) const;
    // The pictures of such a section from the offset on, in place of those held, the offset advanced
    // past it; false, and nothing changed, for a section that runs past the bytes or whose rows are not
    // its height of whole rows.
    bool Read(const std::vector<uint8_t>& file, size_t& at);

private:
    struct Picture
    {
        CString name;
        CString library;
        uint32_t flags = 0;
        int32_t width = 0;
        int32_t height = 0;
        std::string rows; // bottom row first
    };
    std::map<int32_t, Picture> m_pictures;
};
