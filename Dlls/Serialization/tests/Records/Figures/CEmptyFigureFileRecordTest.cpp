// The record of kind 16: it reads and writes no byte and gives the editor nothing.
#include "Records/Figures/CEmptyFigureFileRecord.h"

#include <gtest/gtest.h>

#include "ArchiveImage.h"
#include "Format470/ScreenRecordClasses.h"
#include "Records/ScreenObjects/FigureRecord.h"

TEST(EmptyFigureFileRecord, ConsumesNoBytesAndChangesNothingInTheEditorsRecord)
{
    const ScreenRecordClass* row = FindScreenRecordClass(16);
    ASSERT_NE(nullptr, row);
    std::unique_ptr<CFileRecord> record(row->m_MakeRecord());
    EXPECT_EQ(16, record->GetKindCode());
    EXPECT_EQ(0u, record->GetRecordSize());
    EXPECT_EQ("", ArchiveImage::Store([&](CArchive& ar) { record->Serialize(ar); }));

    // Loaded from the middle of a stream it leaves the next byte where it was.
    ArchiveImage::Load("\x07",
                       [&](CArchive& ar)
                       {
                           record->Serialize(ar);
                           uint8_t next = 0;
                           ar >> next;
                           EXPECT_EQ(7, next);
                       });
    FigureRecord figure;
    figure.m_StartPoint = CPoint(3, 4);
    figure.m_ObjectName = "kept";
    record->ToEditorObject(figure);
    record->FromEditorObject(figure);
    EXPECT_EQ(CPoint(3, 4), figure.m_StartPoint);
    EXPECT_EQ(CString("kept"), figure.m_ObjectName);
    EXPECT_EQ(0u, record->GetRecordSize());
}
