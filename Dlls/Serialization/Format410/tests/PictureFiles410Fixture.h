// The picture files of the formats that share the 4.10 picture worker through an installed serializer:
// the pictures of the goldens (out of number order, one without a library, one packed, one kept on the
// card), the 4.10 transfer files of them from their layout tables, and the fixture with the doubles
// of the picture manager (its library list from the rows and each picture's data by number), the
// project manager (the card setting) and the project database (the extensions, colours and version).
#pragma once
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "CString.h"
#include "Contracts/PictureManager/PictureDataRequest.h"
#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "ExpectedBytes.h"
#include "MessageBoxAnswerer.h"
#include "PictureFileSlots.h"
#include "PictureFiles410Golden.h"
#include "Records/Project/ProjectSettings.h"
#include "Records/ScreenObjects/CObjectGroupList.h"
#include "Records/Values/CPictureLibraryList.h"
#include "SideFiles/CPictureLibraryCodec.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"
#include "TempFolder.h"

struct PictureRow
{
    int32_t number;
    const char* name;
    const char* library;
    int32_t rowLength, rowCount;
    uint32_t flags;
    std::string data;
    int32_t fileType = 0; // 12: a vector picture of the one line figure the fixture names
    int32_t keyColourFlag = 0;
    uint32_t keyColour = 0;
};

constexpr uint32_t kCard = PictureEntryBase::kStoredInConfiguration;
constexpr uint32_t kPacked = PictureEntryBase::kCompressed;

// Out of number order, one without a library, one packed, one kept on the card.
inline std::vector<PictureRow> GoldenPictures()
{
    return {
        {30, "Tank", "Plant", 3, 2, 0, "ABCDEFGH"},
        {10, "Logo", "", 2, 1, kPacked, std::string("xy\0\0", 4)},
        {20, "Card", "Plant", 1, 1, kCard, std::string("c\0\0\0", 4)},
    };
}


inline std::string GoldenTransfer()
{
    return ExpectedBytes()
        .U32(36).U32(0x12345678).U16(9).U16(0)
        .U16(10).U8(0).U8(0).U32(0)
        .U16(20).U8(1).U8(0).U32(32)
        .U16(30).U8(0).U8(0).U32(56)
        .U32(32).U32(16).Raw(Header(4, 2, 1, 1)).Raw(std::string("xy\0\0", 4)).PaddedText("Logo")
        .U32(56).U32(4).U32(0).PaddedText("Plant\\Card")
        .U32(96).U32(20).Raw(Header(8, 3, 2, 0)).Raw("ABCDEFGH").PaddedText("Plant\\Tank")
        .Bytes();
}

inline std::string GoldenCardTransfer()
{
    return ExpectedBytes()
        .U32(36).U32(0x12345678).U16(23).U16(0)
        .U16(10).U8(0).U8(0).U32(0)
        .U16(20).U8(1).U8(0).U32(20)
        .U16(30).U8(0).U8(0).U32(56)
        .U32(20).U32(4).U32(0).PaddedText("Logo")
        .U32(56).U32(16).Raw(Header(4, 1, 1, 0)).Raw(std::string("c\0\0\0", 4)).PaddedText("Plant\\Card")
        .U32(80).U32(4).U32(0).PaddedText("Plant\\Tank")
        .Bytes();
}

const std::map<UINT, const char*> kExtensions = {{WM_PDB_GET_PICTURE_CONTAINER_EXTENSION, "ptf"},
                                                 {WM_PDB_GET_CARD_CONTAINER_EXTENSION, "pcf"},
                                                 {WM_PDB_GET_PACKED_CONTAINER_EXTENSION, "ptz"},
                                                 {WM_PDB_GET_PACKED_CARD_CONTAINER_EXTENSION, "pcz"}};

// A vector picture's figures: colour numbers as the low byte of their colours both ways, and the
// current format's version for the objects file of an import.
inline LRESULT AnswerColoursAndVersion(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_PDB_RGB_TO_COLOUR || message == WM_PDB_COLOUR_TO_RGB)
        *reinterpret_cast<uint32_t*>(lParam) =
            message == WM_PDB_RGB_TO_COLOUR ? wParam & 0xFF : static_cast<uint32_t>(wParam) * 0x010101u;
    else if (message == WM_PDB_GET_VERSION)
        *reinterpret_cast<float*>(lParam) = 4.7f;
    else
        return 0;
    return 1;
}

class PictureFiles410Fixture : public ::testing::Test
{
protected:
    explicit PictureFiles410Fixture(const char* library = "Rask\\RaskSerialization_410.dll")
        : m_slots{m_process,
                  m_project,
                  library,
                  kExtensions,
                  [this](UINT message, WPARAM wParam, LPARAM lParam)
                  { return AnswerPictureRequest(message, wParam, lParam); },
                  [this](UINT message, WPARAM wParam, LPARAM lParam)
                  { return AnswerProjectRequest(message, wParam, lParam); },
                  &AnswerColoursAndVersion}
    {
    }

    LRESULT AnswerProjectRequest(UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == WM_PM_GET_FLAG_32)
            *reinterpret_cast<int32_t*>(lParam) = m_cardFlag;
        else if (message == WM_PM_READ_OTHER_PROJECT_SETTINGS)
        {
            m_settingsReadFrom = static_cast<LPCSTR>(*reinterpret_cast<const CString*>(wParam));
            reinterpret_cast<ProjectSettings*>(lParam)->m_CardContainerFlag = static_cast<uint32_t>(m_cardFlag);
        }
        else
            return 0;
        return 1;
    }

    // The picture manager double: its library list from the rows and a picture's data block by number.
    LRESULT AnswerPictureRequest(UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == WM_PIC_GET_LIBRARY_LIST)
        {
            FillList(*reinterpret_cast<CPictureLibraryList*>(lParam), m_pictures);
            return 1;
        }
        if (message == WM_PIC_GET_PICTURE_DATA)
        {
            const auto& entry = *reinterpret_cast<const CPictureEntry*>(wParam);
            auto& request = *reinterpret_cast<PictureDataRequest*>(lParam);
            for (const PictureRow& row : m_pictures)
                if (row.number == entry.m_PictureNumber && m_giveData)
                {
                    request.m_Data = new uint8_t[row.data.size()];
                    std::copy(row.data.begin(), row.data.end(), request.m_Data);
                }
            return request.m_Data != nullptr ? 1 : 0;
        }
        return 0;
    }

    void FillList(CPictureLibraryList& list, const std::vector<PictureRow>& pictures) const
    {
        std::map<std::string, CPictureLibrary*> libraries;
        for (const PictureRow& row : pictures)
        {
            CPictureLibrary*& library = libraries[row.library];
            if (library == nullptr)
            {
                library = new CPictureLibrary();
                library->m_LibraryName = row.library;
                list.m_Libraries.Add(TakeOwnership(library));
            }
            auto* entry = new CPictureEntry();
            entry->m_PictureNumber = row.number;
            entry->m_PictureName = row.name;
            entry->m_LibraryName = row.library;
            entry->m_Width = row.rowLength;
            entry->m_Height = row.rowCount;
            entry->m_Flags = row.flags;
            entry->m_DataSize = static_cast<int32_t>(row.data.size());
            entry->m_FileType = row.fileType;
            entry->m_KeyColourFlag = row.keyColourFlag;
            entry->m_KeyColour = row.keyColour;
            if (row.fileType == 12)
            {
                entry->m_ObjectRecord = std::make_unique<ScreenObjectRecord>();
                entry->m_ObjectRecord->m_Objects.InsertAt(new CObjectGroupItem(m_vectorLine, 0, CString()), 0, -1);
            }
            library->m_Pictures.Add(TakeOwnership(entry));
        }
    }

    LRESULT Save()
    {
        CPictureLibraryList list;
        list.m_LastLibraryName = "Plant";
        FillList(list, m_pictures);
        return SendToSlot(SLOT_SERIALIZER, WM_SER_SAVE_PICTURE_LIBRARY, 0, reinterpret_cast<LPARAM>(&list));
    }
    std::string ProjectFile(const char* ending) const { return m_project.File(std::string("Line.") + ending); }
    static bool Exists(const std::string& path) { return ::GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }
    std::string Expanded(const std::string& packed) const
    {
        const std::string target = m_project.File("expanded.bin");
        EXPECT_EQ(CPictureLibraryCodec().ExpandFile(packed.c_str(), target.c_str()), 1);
        return TempFolder::Read(target);
    }
    std::string ShownTexts() const
    {
        std::string texts;
        for (const auto& box : m_boxes.Boxes())
            texts += box.text + ";";
        return texts;
    }

    std::vector<PictureRow> m_pictures = GoldenPictures();
    int32_t m_cardFlag = 1;
    bool m_giveData = true;
    uint32_t m_vectorLine = 0; // the screen-object library's reference of a vector picture's figure
    std::string m_settingsReadFrom;

    SlotTableProcess m_process;
    TempFolder m_project;
    MessageBoxAnswerer m_boxes;
    PictureFileSlots m_slots;
};
