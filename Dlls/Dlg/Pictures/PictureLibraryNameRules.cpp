/*
 * Checks a library name byte by byte and then against reserved device names, and tells whether a
 * library holds no picture without the deleted mark.
 */
#include "Pictures/PictureLibraryNameRules.h"

#include <cstring>

#include "Records/Values/CPictureLibrary.h"

namespace
{
const char kRefusedBytes[] = "\n !\"#$%&'()*+,-./:;<=>?@[\\]^{|}~";
const char* const kDeviceNames[] = {"CON",  "PRN",  "AUX",  "NUL",  "COM1", "COM2", "COM3", "COM4",
                                    "COM5", "COM6", "COM7", "COM8", "COM9", "LPT1", "LPT2", "LPT3",
                                    "LPT4", "LPT5", "LPT6", "LPT7", "LPT8", "LPT9"};
constexpr unsigned char kDelete = 127;
} // namespace

bool PictureLibraryNameRules::IsValidName(const CString& name)
{
    for (int i = 0; i < name.GetLength(); ++i)
    {
        // Unsigned, because a signed 0xE4 would be -28 and fall below the blank. The range test
        // also stops a zero byte, which strchr would match at the list's end.
        const auto byte = static_cast<unsigned char>(name[i]);
        if (byte < ' ' || byte == kDelete || std::strchr(kRefusedBytes, byte) != nullptr)
            return false;
    }
    // The whole name is compared: con is refused, console passes.
    for (const char* device : kDeviceNames)
        if (name.CompareNoCase(device) == 0)
            return false;
    return true;
}

bool PictureLibraryNameRules::AllPicturesDeleted(const CPictureLibrary& library)
{
    for (INT_PTR p = 0; p < library.m_Pictures.GetSize(); ++p)
        if (!(static_cast<const CPictureEntry*>(library.m_Pictures.GetAt(p))->m_Flags & PictureEntryBase::kDeleted))
            return false;
    return true;
}
