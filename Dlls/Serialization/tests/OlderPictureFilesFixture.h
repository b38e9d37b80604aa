// The picture-file tests of the older formats whose pictures go through the 4.10 transfer-file worker:
// the format's installed library in slot 19 over PictureFileSlots, a picture manager double of the
// test's rows (their libraries, with an objects picture holding the figure of m_vectorLine; a
// picture's data unless m_giveData is off; the rows it is given to keep) and the steps the tests take:
// the list of the rows, requests 1033 and 1035, the packed file written from bytes and expanded.
#pragma once
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "CString.h"
#include "Contracts/PictureManager/PictureFileData.h"
#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "MessageBoxAnswerer.h"
#include "PictureFileSlots.h"
#include "PictureLibraryRows.h"
#include "Records/Values/CPictureLibraryList.h"
#include "SideFiles/CPictureLibraryCodec.h"
#include "TempFolder.h"

class OlderPictureFilesFixture : public ::testing::Test
{
protected:
    // The rows a picture was stored from: its path, its rows and its number.
    struct StoredRows
    {
        std::string path;
        std::string rows;
        int32_t number;
    };

    OlderPictureFilesFixture(const char* library, std::map<UINT, const char*> extensions,
                             PictureFileSlots::Answer database = nullptr)
        : m_packedEnding(extensions.at(WM_PDB_GET_PACKED_CONTAINER_EXTENSION)),
          m_slots{m_process, m_project, library, extensions,
                  [this](UINT message, WPARAM wParam, LPARAM lParam)
                  { return AnswerPictureRequest(message, wParam, lParam); },
                  nullptr, database}
    {
    }

    LRESULT AnswerPictureRequest(UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == WM_PIC_GET_LIBRARY_LIST)
        {
            PictureLibraryRows::FillList(*reinterpret_cast<CPictureLibraryList*>(lParam), m_pictures, m_vectorLine);
            return 1;
        }
        LRESULT answer = 0;
        if (PictureLibraryRows::AnswerListOrData(m_pictures, m_giveData, message, wParam, lParam, answer))
            return answer;
        if (message == WM_PIC_STORE_PICTURE_ROWS)
        {
            const auto& entry = *reinterpret_cast<const CPictureEntry*>(wParam);
            const auto& rows = *reinterpret_cast<const PictureFileData*>(lParam);
            m_stored.push_back({static_cast<LPCSTR>(entry.m_PictureName),
                                std::string(reinterpret_cast<const char*>(rows.m_Data), rows.m_Size),
                                entry.m_PictureNumber});
            return 1;
        }
        return 0;
    }

    CPictureLibraryList ListOf(const std::vector<PictureLibraryRows::PictureRow>& pictures) const
    {
        CPictureLibraryList list;
        list.m_LastLibraryName = "Pumps";
        PictureLibraryRows::FillList(list, pictures, m_vectorLine);
        return list;
    }
    LRESULT Save(const CPictureLibraryList& list)
    {
        return SendToSlot(SLOT_SERIALIZER, WM_SER_SAVE_PICTURE_LIBRARY, 0, reinterpret_cast<LPARAM>(&list));
    }
    LRESULT Load(CPictureLibraryList& list)
    {
        return SendToSlot(SLOT_SERIALIZER, WM_SER_LOAD_PICTURE_LIBRARY, 0, reinterpret_cast<LPARAM>(&list));
    }
    std::string ProjectFile(const char* ending) const { return m_project.File(std::string("Line.") + ending); }
    std::string Expanded(const std::string& packed)
    {
        const std::string target = m_scratch.File("expanded.bin");
        EXPECT_EQ(CPictureLibraryCodec().ExpandFile(packed.c_str(), target.c_str()), 1);
        return TempFolder::Read(target);
    }
    // The bytes packed into the project's packed picture file.
    void WritePacked(const std::string& bytes)
    {
        m_scratch.Write("plain.bin", bytes);
        ASSERT_EQ(CPictureLibraryCodec().CompressFile(m_scratch.File("plain.bin").c_str(),
                                                      ProjectFile(m_packedEnding).c_str()),
                  1);
    }
    static const CPictureEntry& Picture(const CPictureLibraryList& list, int library, int picture)
    {
        return *static_cast<const CPictureEntry*>(list.GetLibrary(library)->m_Pictures.GetAt(picture));
    }
    static bool Exists(const std::string& path) { return ::GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }
    std::string LastBox() const { return m_boxes.Count() ? m_boxes.Last().text : ""; }

    std::vector<PictureLibraryRows::PictureRow> m_pictures;
    bool m_giveData = true;
    uint32_t m_vectorLine = 0; // the screen-object library's reference of an objects picture's figure
    std::vector<StoredRows> m_stored;

    const char* m_packedEnding;
    SlotTableProcess m_process;
    TempFolder m_project, m_scratch;
    MessageBoxAnswerer m_boxes;
    PictureFileSlots m_slots;
};
