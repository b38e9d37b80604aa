// The records of the screen-object library: the figure records with their growable arrays, the
// exchange records with their deep and shared copies, and the members every object record keeps.
#include <gtest/gtest.h>

#include "Records/ScreenObjects/ArcFigureRecord.h"
#include "Records/ScreenObjects/ChildObjectRecord.h"
#include "Records/ScreenObjects/DesignRectList.h"
#include "Records/ScreenObjects/GroupMarkerRecord.h"
#include "Records/ScreenObjects/IdList.h"
#include "Records/Messages/LabelTable.h"
#include "Records/Messages/LabelUsageEntry.h"
#include "Records/ScreenObjects/MultiPointFigureRecord.h"
#include "Records/ScreenObjects/PictureFigureRecord.h"
#include "Records/ScreenObjects/PictureImportEntry.h"
#include "Records/ScreenObjects/PictureImportRequest.h"
#include "Records/ScreenObjects/RectangleFigureRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "Records/ScreenObjects/WindowsFontEntry.h"
#include "Records/Values/IndexedTextRecord.h"

namespace
{
MultiPointFigureRecord WithVertices(int count)
{
    MultiPointFigureRecord record;
    for (int i = 0; i < count; ++i)
        record.m_Vertices.Add(CPoint(i, 2 * i));
    record.m_VertexCount = static_cast<uint32_t>(count);
    return record;
}
} // namespace

TEST(ScreenEntityRecordsTest, NewFigureRecordsHoldTheirDefaults)
{
    RectangleFigureRecord rectangle;
    EXPECT_EQ(rectangle.m_CornerPoints.GetSize(), 8);
    EXPECT_EQ(rectangle.m_CornerPoints[7], CPoint(0, 0));
    EXPECT_EQ(rectangle.m_CornerSize, 10);
    EXPECT_EQ(rectangle.m_CornerKind, CORNER_SQUARE);
    EXPECT_EQ(PictureFigureRecord().m_TypeCode, TYPE_PICTURE);
    EXPECT_EQ(GroupMarkerRecord().m_TypeCode, TYPE_GROUP_MARKER);
    EXPECT_EQ(MultiPointFigureRecord().m_PointEditState, POINT_EDIT_NORMAL);
    EXPECT_EQ(ArcFigureRecord().m_PointEditState, POINT_EDIT_NORMAL);
    ChildObjectRecord child;
    EXPECT_EQ(child.m_OwnerTypeCode, -1);
    EXPECT_EQ(child.m_DisplayWord, 1);
    EXPECT_EQ(WindowsFontEntry().m_SizeByte, 12);
}

TEST(ScreenEntityRecordsTest, AssigningVerticesResizesTheArrayToTheSource)
{
    MultiPointFigureRecord target = WithVertices(10);
    target.CopyFrom(WithVertices(3));
    ASSERT_EQ(target.m_Vertices.GetSize(), 3);
    EXPECT_EQ(target.m_VertexCount, 3u);
    EXPECT_EQ(target.m_Vertices[2], CPoint(2, 4));

    target.CopyFrom(WithVertices(0));
    EXPECT_EQ(target.m_Vertices.GetSize(), 0);
    EXPECT_EQ(target.m_Vertices.GetData(), nullptr) << "an empty source frees the array";
}

TEST(ScreenEntityRecordsTest, EachLevelCopiesOnlyItsOwnMembers)
{
    MultiPointFigureRecord source = WithVertices(4);
    source.m_LineColour = 0x123456;
    source.m_PointEditState = POINT_EDIT_VERTICES;
    MultiPointFigureRecord target;
    target.ColouredFigureRecord::CopyFrom(source);
    EXPECT_EQ(target.m_LineColour, 0x123456u);
    EXPECT_EQ(target.m_Vertices.GetSize(), 0) << "the coloured-figure level leaves the vertices";
    EXPECT_EQ(target.m_PointEditState, POINT_EDIT_NORMAL);

    MultiPointFigureRecord copy(source);
    EXPECT_EQ(copy.m_Vertices.GetSize(), 4);
    EXPECT_EQ(copy.m_PointEditState, POINT_EDIT_VERTICES);
    copy.CopyFrom(copy);
    EXPECT_EQ(copy.m_Vertices.GetSize(), 4) << "copying onto itself changes nothing";
}

TEST(ScreenEntityRecordsTest, AVertexCountBeyondTheArrayIsBoundedByIt)
{
    MultiPointFigureRecord record = WithVertices(3);
    record.m_VertexCount = 1000;
    EXPECT_EQ(record.UsableVertexCount(), 3);
    record.m_VertexCount = 2;
    EXPECT_EQ(record.UsableVertexCount(), 2);
}

TEST(ScreenEntityRecordsTest, ArcAndRectangleCopiesCarryTheirPoints)
{
    ArcFigureRecord arc;
    arc.m_ArcStart = CPoint(100, 30);
    arc.m_ArcEnd = CPoint(50, 0);
    arc.m_PointEditState = POINT_EDIT_VERTICES;
    ArcFigureRecord arcCopy(arc);
    EXPECT_EQ(arcCopy.m_ArcStart, CPoint(100, 30));
    EXPECT_EQ(arcCopy.m_ArcEnd, CPoint(50, 0));
    EXPECT_EQ(arcCopy.m_PointEditState, POINT_EDIT_VERTICES);

    RectangleFigureRecord rectangle;
    rectangle.m_CornerKind = CORNER_CUT;
    rectangle.m_CornerPoints.SetSize(2);
    rectangle.m_CornerPoints[1] = CPoint(9, 9);
    RectangleFigureRecord target;
    target = rectangle;
    EXPECT_EQ(target.m_CornerKind, CORNER_CUT);
    ASSERT_EQ(target.m_CornerPoints.GetSize(), 2);
    EXPECT_EQ(target.m_CornerPoints[1], CPoint(9, 9));
}

TEST(ScreenEntityRecordsTest, AGroupMarkerRecordCarriesItsItem)
{
    GroupMarkerRecord marker;
    marker.m_MarkerItem = CObjectGroupItem(100, 3, "group");
    GroupMarkerRecord copy(marker);
    EXPECT_EQ(copy.m_MarkerItem.GetReference(), 100u);
    EXPECT_EQ(copy.m_MarkerItem.GetName(), CString("group"));
    EXPECT_EQ(copy.m_TypeCode, TYPE_GROUP_MARKER);
}

TEST(ScreenEntityRecordsTest, ACopiedLabelTableOutlivesItsSource)
{
    LabelTable copy;
    {
        LabelTable source;
        source.m_Number = 4;
        auto* text = new TextFontRecord();
        text->m_Text = "alarm";
        text->m_OwnFont = new MessageFont();
        text->m_OwnFont->m_CodePage = 932;
        source.m_TextFonts[7] = text;
        auto* label = new IndexedTextRecord();
        label->m_Text = "label";
        source.m_Labels.Add(TakeOwnership(label));
        auto* use = new LabelUsageEntry();
        use->m_Name = "lamp";
        source.m_Usage.Add(TakeOwnership(use));
        source.m_Kind = LABEL_CHANGED;
        copy = source;
        EXPECT_NE(copy.m_TextFonts[7], text);
    }
    EXPECT_EQ(copy.m_Number, 4);
    ASSERT_EQ(copy.m_TextFonts.GetCount(), 1);
    TextFontRecord* text = copy.m_TextFonts[7];
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->m_Text, CString("alarm"));
    ASSERT_NE(text->m_OwnFont, nullptr);
    EXPECT_EQ(text->m_OwnFont->m_CodePage, 932);
    ASSERT_EQ(copy.m_Labels.GetSize(), 1);
    EXPECT_EQ(static_cast<IndexedTextRecord*>(copy.m_Labels[0])->m_Text, CString("label"));
    EXPECT_EQ(copy.m_Kind, LABEL_CHANGED);
    ASSERT_EQ(copy.m_Usage.GetSize(), 1);
    EXPECT_EQ(static_cast<LabelUsageEntry*>(copy.m_Usage[0])->m_Name, CString("lamp"));

    copy.Clear();
    EXPECT_EQ(copy.m_TextFonts.GetCount(), 0);
    EXPECT_EQ(copy.m_Labels.GetSize(), 0);
    EXPECT_EQ(copy.m_Usage.GetSize(), 0);
}

TEST(ScreenEntityRecordsTest, ATextFontTableReplacesAnEntryUnderTheSameNumber)
{
    TextFontTable source;
    source.m_TextFonts[1] = new TextFontRecord();
    source.m_TextFonts[1]->m_Text = "new";
    TextFontTable target;
    target.m_TextFonts[1] = new TextFontRecord();
    target.m_TextFonts[2] = new TextFontRecord();
    target = source;
    EXPECT_EQ(target.m_TextFonts.GetCount(), 2);
    EXPECT_EQ(target.m_TextFonts[1]->m_Text, CString("new"));
    EXPECT_EQ(target.m_TextFonts.GetHashTableSize(), 19u);
}

TEST(ScreenEntityRecordsTest, AnImportRequestSharesItsEntriesAndAnEntryCopiesItsRecord)
{
    PictureImportEntry entry;
    entry.m_PictureName = "valve_%";
    PictureImportRequest request;
    request.m_Entries.SetAt("valve_%", &entry);
    request.m_TransparentColour = PictureImportRequest::kNamedTransparentColour;
    PictureImportRequest copy(request);
    void* shared = nullptr;
    ASSERT_TRUE(copy.m_Entries.Lookup("valve_%", shared));
    EXPECT_EQ(shared, &entry);
    EXPECT_EQ(copy.m_TransparentColour, 0xFF04FFu);

    PictureImportEntry withRecord;
    withRecord.m_AttachedRecord = new ScreenObjectRecord();
    withRecord.m_AttachedRecord->m_ObjectName = "pump";
    PictureImportEntry deep(withRecord);
    ASSERT_NE(deep.m_AttachedRecord, nullptr);
    EXPECT_NE(deep.m_AttachedRecord, withRecord.m_AttachedRecord);
    EXPECT_EQ(deep.m_AttachedRecord->m_ObjectName, CString("pump"));
    deep = entry;
    EXPECT_EQ(deep.m_AttachedRecord, nullptr) << "a source without a record removes the target's";
    EXPECT_EQ(deep.m_PictureName, CString("valve_%"));
}

TEST(ScreenEntityRecordsTest, IdListAndDesignAreasCopyEveryEntry)
{
    IdList list;
    list.m_Numbers.Add(30);
    list.m_Numbers.Add(40);
    list.m_Index[30] = 0;
    list.m_Index[40] = 1;
    IdList copy;
    copy.m_Index[99] = 5;
    copy = list;
    EXPECT_EQ(copy.m_Numbers.GetSize(), 2);
    int32_t position = -1;
    EXPECT_TRUE(copy.m_Index.Lookup(40, position));
    EXPECT_EQ(position, 1);
    EXPECT_FALSE(copy.m_Index.Lookup(99, position)) << "the index is emptied first";

    DesignRectList areas;
    DesignRectItem knob;
    knob.m_ElementNumber = 3;
    knob.m_Right = 20;
    areas.m_Items.Add(knob);
    DesignRectList areasCopy(areas);
    ASSERT_EQ(areasCopy.m_Items.GetSize(), 1);
    EXPECT_EQ(areasCopy.m_Items[0].m_Right, 20);
    areasCopy.m_Items[0].Clear();
    EXPECT_EQ(areasCopy.m_Items[0].m_ElementNumber, 0);
}

TEST(ScreenEntityRecordsTest, EveryObjectRecordKeepsItsNameAndTheManagersNumbers)
{
    ColouredFigureRecord record;
    EXPECT_EQ(record.m_PictureImportFlag, -1);
    EXPECT_EQ(record.m_RegisteredNumber, 0);
    record.m_ObjectName = "name";
    record.m_ObjectComment = "comment";
    record.m_DesignPictureFiles[1] = "b.bmp";
    record.m_ReturnedScriptNumber = 12;
    record.m_RecordCopyFlag = 1;
    record.m_RegisteredNumber = 77;
    record.m_ListTypeCodes.Add(9);
    ColouredFigureRecord copy(record);
    EXPECT_EQ(copy.m_ObjectName, CString("name"));
    EXPECT_EQ(copy.m_ObjectComment, CString("comment"));
    EXPECT_EQ(copy.m_DesignPictureFiles[1], CString("b.bmp"));
    EXPECT_EQ(copy.m_ReturnedScriptNumber, 12);
    EXPECT_EQ(copy.m_RecordCopyFlag, 1);
    EXPECT_EQ(copy.m_RegisteredNumber, 77);
    EXPECT_EQ(copy.m_ListTypeCodes.GetSize(), 1);
}
