// An installed serializer in its slot for its objects file (1083, 1084): the serializer tests' doubles
// of the services and the figure library, recording windows in the representation and grid-frame slots,
// the project database giving the format's version.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Contracts/Serializer/ObjectFileRequest.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "FigureLibraryDouble.h"
#include "InstallationFolder.h"
#include "MessageBoxAnswerer.h"
#include "Module.h"
#include "ObjectsFileBytes.h"
#include "RecordingWindow.h"
#include "ServiceDoubles.h"
#include "SlotTable.h"
#include "TempFolder.h"

class ObjectsFileFixture : public ::testing::Test
{
protected:
    ObjectsFileFixture(const char* library, float formatVersion)
    {
        m_services.m_formatVersion = formatVersion;
        m_services.m_process.Table().RegisterSlot(SLOT_REPRESENTATION, m_representation.Handle());
        m_services.m_process.Table().RegisterSlot(SLOT_GRID_FRAME, m_grid.Handle());
        m_serializer = AfxLoadLibrary(InstalledFile(library).c_str());
        EXPECT_NE(m_serializer, nullptr);
    }
    ~ObjectsFileFixture() override
    {
        if (m_serializer != nullptr)
            AfxFreeLibrary(m_serializer);
        for (int slot : {SLOT_REPRESENTATION, SLOT_GRID_FRAME})
            m_services.m_process.Table().RegisterSlot(slot, nullptr);
    }

    static LRESULT Send(UINT request, const std::string& path, ObjectFileRequest& objects)
    {
        CString text = path.c_str();
        return SendToSlot(SLOT_SERIALIZER, request, reinterpret_cast<WPARAM>(&text),
                          reinterpret_cast<LPARAM>(&objects));
    }
    // A line written is the file's layout with the format's version bytes given, and reads back as the
    // same line relative to the exported corner.
    void ExpectALineFileOfVersion(const std::string& versionBytes)
    {
        ObjectFileRequest request = Selection(Line(10, 20, 30, 20));
        const std::string path = m_folder.File("Line.NMF");
        ASSERT_EQ(Send(WM_SER_EXPORT_OBJECTS_FILE, path, request), 1);
        const std::string golden = ExpectedBytes()
                                       .Raw(Block(LineRecord(10, 20, 21, 1, 0, 0, 20, 0), 1, 21, 1))
                                       .Raw(versionBytes)
                                       .PaddedText(path.c_str())
                                       .I32(0)
                                       .Bytes();
        EXPECT_EQ(TempFolder::Read(path), golden);

        ObjectFileRequest imported;
        ASSERT_EQ(Send(WM_SER_IMPORT_OBJECTS_FILE, path, imported), 1);
        const std::vector<const FigureRecord*> created = m_library.Created();
        ASSERT_EQ(created.size(), 1u);
        EXPECT_EQ(created[0]->m_TypeCode, TYPE_LINE);
        EXPECT_EQ(created[0]->m_StartPoint, CPoint(0, 0));
        EXPECT_EQ(created[0]->m_EndPoint, CPoint(20, 0));
        EXPECT_EQ(m_boxes.Count(), 0u);
    }

    // The figures given, written as one set to the path and read back as the same kinds in the same
    // order, with no message.
    void ExpectTheFiguresWrittenAndReadBack(const std::vector<std::unique_ptr<FigureRecord>>& figures,
                                            const std::string& path)
    {
        ObjectFileRequest request;
        for (const std::unique_ptr<FigureRecord>& figure : figures)
            request.m_Objects.InsertAt(new CObjectGroupItem(m_library.Add(*figure), 0, CString()), 0, -1);
        ASSERT_EQ(Send(WM_SER_EXPORT_OBJECTS_FILE, path, request), 1) << (m_boxes.Count() ? m_boxes.Last().text : "");
        ObjectFileRequest imported;
        ASSERT_EQ(Send(WM_SER_IMPORT_OBJECTS_FILE, path, imported), 1);
        const std::vector<const FigureRecord*> created = m_library.Created();
        ASSERT_EQ(created.size(), figures.size());
        for (size_t i = 0; i < created.size(); ++i)
            EXPECT_EQ(created[i]->m_TypeCode, figures[i]->m_TypeCode) << i;
        EXPECT_EQ(m_boxes.Count(), 0u);
    }
    // A line's file cut to no bytes, 20 and 40 creates no object and stays as it was; the check given
    // then looks at each cut file.
    void ExpectCutFilesRefused(const std::function<void(const std::string& cut, size_t length)>& check = nullptr)
    {
        ObjectFileRequest request = Selection(Line(10, 20, 30, 20));
        const std::string path = m_folder.File("Whole.NMF");
        ASSERT_EQ(Send(WM_SER_EXPORT_OBJECTS_FILE, path, request), 1);
        const std::string whole = TempFolder::Read(path);
        for (size_t length : {0, 20, 40})
        {
            const std::string cut = m_folder.Write("Cut.NMF", whole.substr(0, length));
            ObjectFileRequest imported;
            EXPECT_EQ(Send(WM_SER_IMPORT_OBJECTS_FILE, cut, imported), 0) << length;
            EXPECT_TRUE(m_library.Created().empty()) << length;
            if (check)
                check(cut, length);
            EXPECT_EQ(TempFolder::Read(cut), whole.substr(0, length)) << length;
        }
    }

    ObjectFileRequest Selection(const FigureRecord& figure)
    {
        ObjectFileRequest request;
        request.m_Objects.InsertAt(new CObjectGroupItem(m_library.Add(figure), 0, CString()), 0, -1);
        return request;
    }

    ServiceDoubles m_services;
    FigureLibraryDouble m_library{m_services.m_process};
    RecordingWindow m_representation;
    RecordingWindow m_grid;
    MessageBoxAnswerer m_boxes;
    TempFolder m_folder;
    HINSTANCE m_serializer = nullptr;
};
