// An installed serializer in its slot for its objects file (1083, 1084): the serializer tests' doubles
// of the services and the figure library, recording windows in the representation and grid-frame slots,
// the project database giving the format's version.
#pragma once
#include <gtest/gtest.h>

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
