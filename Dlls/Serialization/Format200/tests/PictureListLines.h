// A picture library list as lines, for comparing whole lists in the picture tests of the formats that
// share the 2.00 store: "[library]", then "number name RxN/S library" a picture.
#pragma once
#include <string>
#include <vector>

#include "Records/Values/CPictureLibraryList.h"

inline std::vector<std::string> ListedPictures(const CPictureLibraryList& list)
{
    std::vector<std::string> lines;
    for (int i = 0; i < list.m_Libraries.GetSize(); ++i)
    {
        const CPictureLibrary& library = *list.GetLibrary(i);
        lines.push_back("[" + std::string(library.m_LibraryName) + "]");
        for (int j = 0; j < library.m_Pictures.GetSize(); ++j)
        {
            const CPictureEntry& picture = *library.m_Pictures[j];
            lines.push_back(std::to_string(picture.m_PictureNumber) + " " + std::string(picture.m_PictureName) +
                            " " + std::to_string(picture.m_Width) + "x" + std::to_string(picture.m_Height) + "/" +
                            std::to_string(picture.m_DataSize) + " " + std::string(picture.m_LibraryName));
        }
    }
    return lines;
}
