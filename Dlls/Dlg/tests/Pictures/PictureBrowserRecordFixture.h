// The record a picture manager hands either build's browser: two libraries, "Pic_Lib" with "Tank"
// (300 x 100, BMP) and "Valve" (50 x 40, JPG, used by the project), "Pumps" with "Pump" (20 x 20, WMF),
// and every picture by name.
#pragma once
#include <string>
#include <vector>

#include <memory>

#include "Records/Values/IndexedTextRecord.h"
#include "Records/Values/PictureChoiceSet.h"

namespace PictureBrowserTests
{
struct Picture
{
    const char* library;
    const char* name;
    int32_t number;
    int32_t width;
    int32_t height;
    int32_t type;
    int32_t size;
    bool used;
};
// The sizes 1023 and 2047 lie one byte below a full KB, where rounding up would show. Tests refer
// to pictures by number, so keep 1, 2 and 3.
const Picture kPictures[] = {
    {"Pic_Lib", "Tank", 1, 300, 100, 1, 1023, false},
    {"Pic_Lib", "Valve", 2, 50, 40, 4, 2047, true},
    {"Pumps", "Pump", 3, 20, 20, 2, 4096, false},
};

struct BrowserRecord
{
    // Builds only the named libraries, in the given order, and skips pictures of the others: with
    // {"Pic_Lib"} alone, Find("Pump") gives null. A name missing from the table makes an empty
    // library.
    explicit BrowserRecord(int kind, const std::vector<const char*>& libraries = {"Pic_Lib", "Pumps"})
    {
        record.m_KindWord = kind;
        for (const char* name : libraries)
        {
            auto* library = new CPictureLibrary();
            library->m_LibraryName = name;
            for (const Picture& p : kPictures)
            {
                if (std::string(p.library) != name)
                    continue;
                auto* picture = new CPictureEntry();
                picture->m_NumberA = p.number;
                picture->m_PictureName = p.name;
                picture->m_Width = p.width;
                picture->m_Height = p.height;
                picture->m_FileType = p.type;
                picture->m_DataSize = p.size;
                picture->m_LibraryName = name;
                picture->m_Text = p.type == 4 ? "JPG" : "BMP";
                // Any entry in the references marks the picture as used; an empty record is
                // enough.
                if (p.used)
                    picture->m_References.Add(std::make_unique<IndexedTextRecord>());
                // The library takes over the entry, while m_Names keeps a plain pointer to the
                // same object. That pointer is valid only as long as the library holds the entry.
                library->m_Pictures.Add(TakeOwnership(picture));
                record.m_Names.SetAt(p.name, picture);
            }
            record.m_Libraries.Add(TakeOwnership(library));
        }
    }
    // Looks up the name given at construction, even after a rename has changed the entry. The
    // result is null for an unknown name and stays owned by the record.
    CPictureEntry* Find(const char* name) const
    {
        void* found = nullptr;
        record.m_Names.Lookup(name, found);
        return static_cast<CPictureEntry*>(found);
    }
    PictureChoiceSet record;
};

} // namespace PictureBrowserTests
