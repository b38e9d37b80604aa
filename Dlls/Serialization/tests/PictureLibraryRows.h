// Pictures given by table for the picture-library tests: a row a picture, the golden pictures and their
// card container, the picture manager's library list made of them (libraries in the order of their first
// picture), and its answer to a picture's data by number and name.
#pragma once
#include <windows.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CIniFile.h"
#include "Contracts/PictureManager/PictureDataRequest.h"
#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "ExpectedBytes.h"
#include "Records/ScreenObjects/CObjectGroupList.h"
#include "Records/Values/CPictureLibraryList.h"

namespace PictureLibraryRows
{
struct PictureRow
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
inline std::vector<PictureRow> GoldenPictures()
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

// The entry of a row; a vector picture (type 12) holds the one figure of the screen-object reference.
inline CPictureEntry* EntryOf(const PictureRow& row, uint32_t vectorLine = 0)
{
    auto* entry = new CPictureEntry();
    entry->m_PictureNumber = row.number;
    entry->m_PictureName = row.name;
    entry->m_FileType = row.type;
    entry->m_Width = row.width;
    entry->m_Height = row.height;
    entry->m_Flags = row.flags;
    entry->m_DataSize = static_cast<int32_t>(row.data.size());
    entry->m_LibraryName = row.library;
    entry->m_KeyColourFlag = row.keyFlag;
    entry->m_KeyColour = row.keyColour;
    if (row.type == 12)
    {
        entry->m_ObjectRecord = std::make_unique<ScreenObjectRecord>();
        entry->m_ObjectRecord->m_Objects.InsertAt(new CObjectGroupItem(vectorLine, 0, CString()), 0, -1);
    }
    return entry;
}

inline void FillList(CPictureLibraryList& list, const std::vector<PictureRow>& pictures, uint32_t vectorLine = 0)
{
    for (const PictureRow& row : pictures)
        LibraryOf(list, row.library).m_Pictures.Add(TakeOwnership(EntryOf(row, vectorLine)));
}

// The data of the entry's picture (wParam) into the request (lParam): 1, or 0 for none.
inline LRESULT AnswerPictureData(const std::vector<PictureRow>& pictures, WPARAM wParam, LPARAM lParam)
{
    const auto& entry = *reinterpret_cast<const CPictureEntry*>(wParam);
    for (const PictureRow& row : pictures)
        if (row.number == entry.m_PictureNumber && row.name == std::string(entry.m_PictureName))
        {
            auto& request = *reinterpret_cast<PictureDataRequest*>(lParam);
            request.m_Data = new uint8_t[row.data.size()];
            std::copy(row.data.begin(), row.data.end(), request.m_Data);
            return 1;
        }
    return 0;
}
// The picture manager's answers from the rows: its library list, and a picture's data (none while
// giveData is false). False for any other request, which the caller answers.
inline bool AnswerListOrData(const std::vector<PictureRow>& pictures, bool giveData, UINT message, WPARAM wParam,
                             LPARAM lParam, LRESULT& answer)
{
    if (message == WM_PIC_GET_LIBRARY_LIST)
    {
        FillList(*reinterpret_cast<CPictureLibraryList*>(lParam), pictures);
        answer = 1;
        return true;
    }
    if (message == WM_PIC_GET_PICTURE_DATA)
    {
        answer = giveData ? AnswerPictureData(pictures, wParam, lParam) : 0;
        return true;
    }
    return false;
}
// A "Picture.dat" of one library with one picture of one use (the line given), whose counts say the
// numbers given: a count above one names entries the file does not hold.
inline void WriteCountedPictureDat(const std::string& path, int libraries, int pictures, int uses,
                                   const char* useLine = "1,2,0,0,5,Part")
{
    ::DeleteFileA(path.c_str());
    CIniFile ini(path.c_str(), 1);
    ini.SetWholeFileMode(TRUE);
    ASSERT_TRUE(ini.Open(TRUE));
    ini.WriteInt("LCNT", libraries, "LIB");
    ini.WriteString("LASTLNM", "Lib", "LIB");
    ini.WriteInt("PCNT", pictures, "LIB1");
    ini.WriteString("LNM", "Lib", "LIB1");
    ini.WriteInt("PID", 4, "PIC1-1");
    ini.WriteString("PNAME", "Old", "PIC1-1");
    ini.WriteInt("OC", uses, "PIC1-1");
    ini.WriteString("1", useLine, "PIC1-1");
    ini.Save();
}
} // namespace PictureLibraryRows
