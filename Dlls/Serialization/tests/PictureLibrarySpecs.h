// Pictures given by table for the picture-library tests: a spec a picture, the golden pictures and their
// card container, the picture manager's library list made of them (libraries in the order of their first
// picture), and its answer to a picture's data by number and name.
#pragma once
#include <windows.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Contracts/PictureManager/PictureDataRequest.h"
#include "ExpectedBytes.h"
#include "Records/ScreenObjects/CObjectGroupList.h"
#include "Records/Values/CPictureLibraryList.h"

namespace PictureLibrarySpecs
{
struct PictureSpec
{
    int32_t number;
    const char* name;
    int32_t type;
    int32_t width, height;
    uint32_t flags;
    std::string data;
    const char* library;
    int32_t keyFlag = 0;
    uint32_t keyColour = 0;
};

// A JPEG, a compressed bitmap kept on the card, and a bitmap with the key colour, given out of number
// order and in two libraries.
inline std::vector<PictureSpec> GoldenPictures()
{
    return {
        {7, "Pump", 1, 4, 2, 0, "BMpump", "Pumps", 1, 0xFF04FF},
        {3, "Logo", 4, 2, 2, 0, "\xFF\xD8jpg", "Pumps"},
        {5, "Card", 1, 8, 1, PictureEntryBase::kStoredInConfiguration | PictureEntryBase::kCompressed, "BMc",
         "Cards"},
    };
}

// The card container of the golden pictures, which formats 4.70 and 4.50 write alike: the picture kept
// on the card in full (its packed flag in its header), every other a zero word; names without extension.
inline std::string GoldenCardContainer()
{
    return ExpectedBytes()
        .U32(36).U32(0x12345678).U16(23).U16(0)
        .I16(3).U8(0).U8(0).U32(0)
        .I16(5).U8(1).U8(0).U32(20)
        .I16(7).U8(0).U8(0).U32(51)
        .U32(20).U32(4).U32(0).PaddedText("Logo")
        .U32(51).U32(15).U32(3).I16(8).I16(1).U8(1).U8(0).I16(0).Raw("BMc").PaddedText("Card")
        .U32(71).U32(4).U32(0).PaddedText("Pump")
        .Bytes();
}

inline CPictureLibrary& LibraryOf(CPictureLibraryList& list, const char* name)
{
    for (int i = 0; i < list.m_Libraries.GetSize(); ++i)
        if (list.GetLibrary(i)->m_LibraryName == name)
            return *list.GetLibrary(i);
    auto* library = new CPictureLibrary();
    library->m_LibraryName = name;
    list.m_Libraries.Add(TakeOwnership(library));
    return *library;
}

// The entry of a spec; a vector picture (type 12) holds the one figure of the screen-object reference.
inline CPictureEntry* EntryOf(const PictureSpec& spec, uint32_t vectorLine = 0)
{
    auto* entry = new CPictureEntry();
    entry->m_PictureNumber = spec.number;
    entry->m_PictureName = spec.name;
    entry->m_FileType = spec.type;
    entry->m_Width = spec.width;
    entry->m_Height = spec.height;
    entry->m_Flags = spec.flags;
    entry->m_DataSize = static_cast<int32_t>(spec.data.size());
    entry->m_LibraryName = spec.library;
    entry->m_KeyColourFlag = spec.keyFlag;
    entry->m_KeyColour = spec.keyColour;
    if (spec.type == 12)
    {
        entry->m_ObjectRecord = std::make_unique<ScreenObjectRecord>();
        entry->m_ObjectRecord->m_Objects.InsertAt(new CObjectGroupItem(vectorLine, 0, CString()), 0, -1);
    }
    return entry;
}

inline void FillList(CPictureLibraryList& list, const std::vector<PictureSpec>& pictures, uint32_t vectorLine = 0)
{
    for (const PictureSpec& spec : pictures)
        LibraryOf(list, spec.library).m_Pictures.Add(TakeOwnership(EntryOf(spec, vectorLine)));
}

// The data of the entry's picture (wParam) into the request (lParam): 1, or 0 for none.
inline LRESULT AnswerPictureData(const std::vector<PictureSpec>& pictures, WPARAM wParam, LPARAM lParam)
{
    const auto& entry = *reinterpret_cast<const CPictureEntry*>(wParam);
    for (const PictureSpec& spec : pictures)
        if (spec.number == entry.m_PictureNumber && spec.name == std::string(entry.m_PictureName))
        {
            auto& request = *reinterpret_cast<PictureDataRequest*>(lParam);
            request.m_Data = new uint8_t[spec.data.size()];
            std::copy(spec.data.begin(), spec.data.end(), request.m_Data);
            return 1;
        }
    return 0;
}
} // namespace PictureLibrarySpecs
