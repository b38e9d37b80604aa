// The design side file's records: each figure kind's bytes against its layout table, the header
// fields it copies from the editor figure and the pairs it converts, and a whole design whose size
// is the bytes it writes, also when a figure kind has no record.
#include "SideFiles/CDesignFileRecord.h"

#include <gtest/gtest.h>

#include <memory>

#include "ArchiveImage.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "ExpectedBytes.h"
#include "Records/Designs/DesignArcRecord.h"
#include "Records/Designs/DesignDataRecord.h"
#include "Records/ScreenObjects/RectangleFigureRecord.h"
#include "ServiceDoubles.h"
#include "SideFiles/CDesignArcFileRecord.h"
#include "SideFiles/CDesignEllipseFileRecord.h"
#include "SideFiles/CDesignLineFileRecord.h"
#include "SideFiles/CDesignPolylineFileRecord.h"
#include "SideFiles/CDesignRectangleFileRecord.h"
#include "ArchiveLoadFails.h"
#include "Records/ScreenObjects/MultiPointFigureRecord.h"

namespace
{
std::string Store(CDesignFigureFileRecord& record)
{
    return ArchiveImage::Store([&](CArchive& ar) { record.Serialize(ar); });
}

std::string Store(CDesignFileRecord& design)
{
    return ArchiveImage::Store([&](CArchive& ar) { design.Serialize(ar); });
}

// The project is converted to another model: x doubles, y triples.
void ConvertTwiceAndThrice(ServiceDoubles& services)
{
    services.m_projects.SetScript(
        [](UINT message, WPARAM, LPARAM lParam) -> LRESULT
        {
            if (message != WM_PM_SCALE_FOR_CONVERSION)
                return 0;
            auto* pair = reinterpret_cast<int32_t*>(lParam);
            pair[0] *= 2;
            pair[1] *= 3;
            return 1;
        });
}

template <class Figure> void SetDesignFields(Figure& figure, bool extraWords)
{
    figure.m_DesignX = 5;
    figure.m_DesignY = 6;
    figure.m_DesignWidth = 21;
    figure.m_DesignHeight = extraWords ? 21 : 11;
    figure.m_DesignFlags = extraWords ? 0x84 : 0x80;
    figure.m_DesignAttributeA = 0xA1;
    figure.m_DesignAttributeB = 0xB2;
    figure.m_DesignAttributeC = 0xC3;
    figure.m_DesignExtraWord1 = -7;
    figure.m_DesignExtraWord2 = 8;
}

// The 24-byte header with the fields SetDesignFields gives, unconverted, and the extra words.
void ExpectHeader(ExpectedBytes& bytes, int32_t remaining, uint8_t figureClass, int16_t x, int16_t y,
                  int16_t remaining2, bool extraWords)
{
    bytes.I32(remaining).U8(2).U8(figureClass).U8(1).U8(1).I16(x).I16(y).I16(21);
    bytes.I16(extraWords ? 21 : 11).I16(remaining2).U8(extraWords ? 0x84 : 0x80).U8(0);
    bytes.U8(0xA1).U8(0xB2).U8(0).U8(0xC3);
    if (extraWords)
        bytes.I16(-7).I16(8);
}

ColouredFigureRecord Line(bool extraWords)
{
    ColouredFigureRecord line;
    SetDesignFields(line, extraWords);
    line.m_StartPoint = CPoint(30, 40);
    line.m_EndPoint = CPoint(-3, 4);
    return line;
}

RectangleFigureRecord Rectangle(bool extraWords)
{
    RectangleFigureRecord rectangle;
    SetDesignFields(rectangle, extraWords);
    rectangle.m_StartPoint = CPoint(-10, -20);
    rectangle.m_EndPoint = CPoint(100, 60);
    return rectangle;
}

EllipseFigureRecord Ellipse(bool extraWords)
{
    EllipseFigureRecord ellipse;
    SetDesignFields(ellipse, extraWords);
    ellipse.m_CentreX = 0x10032; // only the low 16 bits are stored
    ellipse.m_CentreY = 40;
    ellipse.m_ExtraX = 10;
    ellipse.m_ExtraY = 5;
    return ellipse;
}

DesignArcRecord Arc(bool extraWords)
{
    DesignArcRecord arc;
    SetDesignFields(arc, extraWords);
    arc.FigureRecord::m_StartPoint = CPoint(100, 200);
    arc.m_ExtraX = 10;
    arc.m_ExtraY = 5;
    arc.m_StartPoint = CPoint(110, 205);
    arc.m_EndPoint = CPoint(90, 195);
    return arc;
}

void ExpectLine(ExpectedBytes& bytes, bool extraWords)
{
    const int e = extraWords ? 4 : 0;
    ExpectHeader(bytes, 28 + e, 2, 5, 6, 14 + e, extraWords);
    bytes.I16(30).I16(40).I16(-3).I16(4);
}

void ExpectRectangle(ExpectedBytes& bytes, bool extraWords)
{
    const int e = extraWords ? 4 : 0;
    ExpectHeader(bytes, 32 + e, 4, 5, 6, 18 + e, extraWords);
    bytes.I32(0).I16(-10).I16(-20).I16(100).I16(60);
}

void ExpectEllipse(ExpectedBytes& bytes, bool extraWords)
{
    const int e = extraWords ? 4 : 0;
    ExpectHeader(bytes, 40 + e, 6, 5, 6, 26 + e, extraWords);
    bytes.U8(extraWords ? 1 : 4).U8(0).I16(0).I16(0x32).I16(40).I16(10).I16(5);
    bytes.I16(0).I16(0).I16(0).I16(0);
}

void ExpectArc(ExpectedBytes& bytes, bool extraWords)
{
    const int e = extraWords ? 4 : 0;
    // the header's position is the arc's start point; the centre is (size - 1) / 2 from the corner
    ExpectHeader(bytes, 40 + e, 6, 110, 205, 26 + e, extraWords);
    bytes.U8(extraWords ? 3 : 6).U8(0).I16(0).I16(110).I16(extraWords ? 210 : 205).I16(10).I16(5);
    bytes.I16(110).I16(205).I16(90).I16(195);
}

void ExpectNewHeader(ExpectedBytes& bytes, uint8_t figureClass)
{
    bytes.I32(0).U8(2).U8(figureClass).U8(1).U8(1).I16(0).I16(0).I16(0).I16(0).I16(0);
    bytes.U8(0).U8(0).U8(0).U8(0).U8(0).U8(0);
}
} // namespace

TEST(DesignFigureFileRecord, NewFiguresStoreTheirConstructionValues)
{
    ExpectedBytes line, polyline, rectangle, ellipse, arc;
    ExpectNewHeader(line, 2);
    line.I16(0).I16(0).I16(0).I16(0);
    ExpectNewHeader(polyline, 3);
    polyline.U8(2).U8(0).I16(0);
    ExpectNewHeader(rectangle, 4);
    rectangle.I32(0).I16(0).I16(0).I16(0).I16(0);
    ExpectNewHeader(ellipse, 6);
    ellipse.U8(1).U8(0).I16(0).I16(1).I16(1).I16(1).I16(1).I16(0).I16(0).I16(0).I16(0);
    ExpectNewHeader(arc, 6);
    arc.U8(2).U8(0).I16(0).I16(1).I16(1).I16(1).I16(1).I16(0).I16(0).I16(0).I16(0);
    const struct
    {
        int32_t kind;
        const ExpectedBytes& bytes;
    } cases[] = {{0, line}, {1, polyline}, {9, rectangle}, {10, ellipse}, {11, arc}};
    for (const auto& c : cases)
    {
        std::unique_ptr<CDesignFigureFileRecord> record(CDesignFileRecord::CreateFigure(c.kind));
        ASSERT_NE(nullptr, record) << c.kind;
        EXPECT_EQ(c.kind, record->GetKindCode());
        EXPECT_EQ(c.bytes.Bytes(), Store(*record)) << c.kind;
        EXPECT_EQ(c.bytes.Bytes().size(), record->GetRecordSize()) << c.kind;
        EXPECT_EQ(0u, record->GetKindTextId());
    }
    for (int32_t kind : {-1, 2, 8, 12})
        EXPECT_EQ(nullptr, CDesignFileRecord::CreateFigure(kind)) << kind;
}

TEST(DesignFigureFileRecord, EachKindStoresItsEditorFigureWithAndWithoutTheExtraWords)
{
    ServiceDoubles services;
    for (bool extraWords : {false, true})
    {
        const ColouredFigureRecord line = Line(extraWords);
        const RectangleFigureRecord rectangle = Rectangle(extraWords);
        const EllipseFigureRecord ellipse = Ellipse(extraWords);
        const DesignArcRecord arc = Arc(extraWords);
        const struct
        {
            int32_t kind;
            const ColouredFigureRecord& editor;
            void (*expect)(ExpectedBytes&, bool);
            uint32_t size;
        } cases[] = {{0, line, ExpectLine, 32},
                     {9, rectangle, ExpectRectangle, 36},
                     {10, ellipse, ExpectEllipse, 44},
                     {11, arc, ExpectArc, 44}};
        for (const auto& c : cases)
        {
            std::unique_ptr<CDesignFigureFileRecord> record(CDesignFileRecord::CreateFigure(c.kind));
            record->FromEditorObject(c.editor);
            ExpectedBytes expected;
            c.expect(expected, extraWords);
            const uint32_t size = c.size + (extraWords ? 4 : 0);
            EXPECT_EQ(expected.Bytes(), Store(*record)) << c.kind << (extraWords ? " with" : " without");
            EXPECT_EQ(size, record->GetRecordSize()) << c.kind;

            std::unique_ptr<CDesignFigureFileRecord> loaded(CDesignFileRecord::CreateFigure(c.kind));
            ArchiveImage::Load(expected.Bytes(), [&](CArchive& ar) { loaded->Serialize(ar); });
            EXPECT_EQ(expected.Bytes(), Store(*loaded)) << c.kind;
        }
    }
}

TEST(DesignFigureFileRecord, CoordinatePairsAndSizesPassThroughTheConversionScale)
{
    ServiceDoubles services;
    ConvertTwiceAndThrice(services);
    CDesignLineFileRecord line;
    line.FromEditorObject(Line(false));
    EXPECT_EQ(10, line.m_Header.m_X);
    EXPECT_EQ(18, line.m_Header.m_Y);
    EXPECT_EQ(42, line.m_Header.m_Width);
    EXPECT_EQ(33, line.m_Header.m_Height);
    EXPECT_EQ(60, line.m_Line.m_Start.x);
    EXPECT_EQ(120, line.m_Line.m_Start.y);
    EXPECT_EQ(-6, line.m_Line.m_End.x);
    EXPECT_EQ(12, line.m_Line.m_End.y);

    CDesignEllipseFileRecord ellipse; // the centre and radii are stored as the editor holds them
    ellipse.FromEditorObject(Ellipse(false));
    EXPECT_EQ(0x32, ellipse.m_Ellipse.m_CentreX);
    EXPECT_EQ(10, ellipse.m_Ellipse.m_RadiusX);
    EXPECT_EQ(5, ellipse.m_Ellipse.m_RadiusY);

    CDesignArcFileRecord arc; // the centre from the converted size, unconverted itself
    arc.FromEditorObject(Arc(false));
    EXPECT_EQ(220, arc.m_Header.m_X);
    EXPECT_EQ(615, arc.m_Header.m_Y);
    EXPECT_EQ((42 - 1) / 2 + 100, arc.m_Arc.m_CentreX);
    EXPECT_EQ((33 - 1) / 2 + 200, arc.m_Arc.m_CentreY);
    EXPECT_EQ(20, arc.m_Arc.m_RadiusX);
    EXPECT_EQ(15, arc.m_Arc.m_RadiusY);
    EXPECT_EQ(180, arc.m_Arc.m_End.x);
    EXPECT_EQ(585, arc.m_Arc.m_End.y);

    CDesignRectangleFileRecord rectangle;
    rectangle.FromEditorObject(Rectangle(false));
    EXPECT_EQ(-20, rectangle.m_Corners.m_Left);
    EXPECT_EQ(-60, rectangle.m_Corners.m_Top);
    EXPECT_EQ(200, rectangle.m_Corners.m_Right);
    EXPECT_EQ(180, rectangle.m_Corners.m_Bottom);
}

TEST(DesignFigureFileRecord, ARectanglesNegativeCornersComeBackToTheEditorAndCopiesAreEqual)
{
    ServiceDoubles services;
    CDesignRectangleFileRecord saved;
    saved.FromEditorObject(Rectangle(true));
    CDesignRectangleFileRecord loaded;
    ArchiveImage::Load(Store(saved), [&](CArchive& ar) { loaded.Serialize(ar); });
    RectangleFigureRecord back;
    loaded.ToEditorObject(back);
    EXPECT_EQ(9, back.m_TypeCode);
    EXPECT_EQ(CPoint(-10, -20), back.m_StartPoint);
    EXPECT_EQ(CPoint(100, 60), back.m_EndPoint);

    CDesignRectangleFileRecord copy;
    copy.AssignFrom(loaded);
    EXPECT_EQ(Store(loaded), Store(copy));
    CDesignArcFileRecord arc, arcCopy;
    arc.FromEditorObject(Arc(true));
    arcCopy.AssignFrom(arc);
    EXPECT_EQ(Store(arc), Store(arcCopy));
}

TEST(DesignFileRecord, ADesignStoresItsHeaderFiguresPaddedNameAndTrailers)
{
    ServiceDoubles services;
    DesignDataRecord design;
    design.m_DesignKey = 0x10007; // the low 16 bits are the design number
    design.m_ValueA = 0x1234;
    design.m_ValueB = 0xFFFE;
    design.m_Text = "Valve";
    design.m_NumberA = 0x01020304;
    design.m_NumberB = -1;
    design.m_ByteA = 3;
    design.m_FirstKinds.Add(0);
    design.m_FirstFigures.Add(new ColouredFigureRecord(Line(false)));
    design.m_FirstKinds.Add(9);
    design.m_FirstFigures.Add(new RectangleFigureRecord(Rectangle(true)));
    design.m_FirstKinds.Add(10);
    design.m_FirstFigures.Add(new EllipseFigureRecord(Ellipse(false)));
    design.m_ByteB = 1;
    design.m_SecondKinds.Add(11);
    design.m_SecondFigures.Add(new DesignArcRecord(Arc(true)));

    CDesignFileRecord record;
    record.FromDesign(design);
    ExpectedBytes expected;
    expected.I16(7).U8(1).U8(2).I16(0x1234).I16(-2).U8(3).U8(1).I16(0);
    ExpectLine(expected, false);
    ExpectRectangle(expected, true);
    ExpectEllipse(expected, false);
    ExpectArc(expected, true);
    expected.Raw("Valve").U8(0).I16(-1).I32(0x01020304); // 4 - (5 + 2) % 4 zeros
    EXPECT_EQ(expected.Bytes(), Store(record));
    EXPECT_EQ(expected.Bytes().size(), record.GetSize());
    EXPECT_EQ(7, record.m_IndexEntry.m_DesignNumber);
    EXPECT_EQ(0, record.m_IndexEntry.m_Offset);

    CDesignFileRecord unread; // the file is only written: loading changes nothing
    ArchiveImage::Load(expected.Bytes(), [&](CArchive& ar) { unread.Serialize(ar); });
    EXPECT_EQ(0, unread.m_Figures1.GetSize());
    EXPECT_TRUE(unread.m_Name.IsEmpty());
}

TEST(DesignFileRecord, FiguresWithoutARecordAreNeitherCountedNorSized)
{
    ServiceDoubles services;
    DesignDataRecord design;
    design.m_ByteA = 4; // one more than the lists hold
    for (uint32_t kind : {5u, 0u, 2u})
    {
        design.m_FirstKinds.Add(kind);
        design.m_FirstFigures.Add(new ColouredFigureRecord(Line(false)));
    }
    design.m_ByteB = 2;
    design.m_SecondKinds.Add(10);
    design.m_SecondFigures.Add(nullptr);
    design.m_SecondKinds.Add(10);
    design.m_SecondFigures.Add(new EllipseFigureRecord(Ellipse(false)));

    CDesignFileRecord record;
    record.FromDesign(design);
    ASSERT_EQ(1, record.m_Figures1.GetSize());
    ASSERT_EQ(1, record.m_Figures2.GetSize());
    const std::string bytes = Store(record);
    EXPECT_EQ(1, bytes[8]) << "first count";
    EXPECT_EQ(1, bytes[9]) << "second count";
    EXPECT_EQ(bytes.size(), record.GetSize());
    EXPECT_EQ(12u + 32u + 44u + 2u + 6u, record.GetSize());

    record.FromDesign(DesignDataRecord()); // a second fill replaces the figures of the first
    EXPECT_EQ(0, record.m_Figures1.GetSize());
    EXPECT_EQ(12u + 2u + 6u, record.GetSize());
}

TEST(DesignFileRecord, TheNameIsPaddedSoThatNameZerosAndTrailerWordFillWholeWords)
{
    const char* names[] = {"", "A", "AB", "ABC", "ABCD", "ABCDEFG"};
    for (const char* name : names)
    {
        CDesignFileRecord record;
        record.m_Name = name;
        const std::string bytes = Store(record);
        const size_t nameAndPadding = bytes.size() - 12 - 6;
        EXPECT_EQ(0u, (nameAndPadding + 2) % 4) << '"' << name << '"';
        EXPECT_LE(strlen(name) + 1, nameAndPadding) << '"' << name << '"';
        EXPECT_EQ(bytes.size(), record.GetSize()) << '"' << name << '"';
    }
}

namespace
{
MultiPointFigureRecord DesignPolyline(bool extraWords)
{
    MultiPointFigureRecord polyline;
    SetDesignFields(polyline, extraWords);
    for (const CPoint& point : {CPoint(1, 2), CPoint(-3, 4), CPoint(70000, 6)})
        polyline.m_Vertices.Add(point);
    polyline.m_VertexCount = 3;
    return polyline;
}

// The polyline's header words count the whole record without the extra words, and the bytes from its
// data-length word on, as its layout gives them: (4 x 3 + 8) + 20 and (4 x 3 + 8) + 6.
void ExpectPolyline(ExpectedBytes& bytes, bool extraWords)
{
    ExpectHeader(bytes, 40, 3, 5, 6, 26, extraWords);
    bytes.U8(2).U8(0).I16(3).I16(1).I16(2).I16(-3).I16(4).I16(4464).I16(6);
}
} // namespace

TEST(DesignPolylineFileRecord, StoresItsPointsAndAnswersExactlyTheBytesItWrites)
{
    ServiceDoubles services;
    for (bool extraWords : {false, true})
    {
        CDesignPolylineFileRecord record;
        record.FromEditorObject(DesignPolyline(extraWords));
        ExpectedBytes expected;
        ExpectPolyline(expected, extraWords);
        const std::string bytes = Store(record);
        EXPECT_EQ(expected.Bytes(), bytes) << extraWords;
        EXPECT_EQ(bytes.size(), record.GetRecordSize()) << extraWords;

        CDesignPolylineFileRecord loaded;
        ArchiveImage::Load(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
        EXPECT_EQ(bytes, Store(loaded));
        MultiPointFigureRecord back;
        loaded.ToEditorObject(back);
        EXPECT_EQ(1, back.m_TypeCode);
        ASSERT_EQ(3, back.m_Vertices.GetSize());
        EXPECT_EQ(CPoint(-3, 4), back.m_Vertices[1]);
    }
}

TEST(DesignPolylineFileRecord, ANegativeCountOrMissingPointsFailTheLoad)
{
    ServiceDoubles services;
    CDesignPolylineFileRecord record;
    record.FromEditorObject(DesignPolyline(false));
    const std::string bytes = Store(record);
    std::string negative = bytes;
    negative[26] = static_cast<char>(0xFF);
    negative[27] = static_cast<char>(0xFF);
    for (const std::string& damaged : {negative, bytes.substr(0, bytes.size() - 1)})
    {
        CDesignPolylineFileRecord loaded;
        EXPECT_TRUE(ArchiveLoadFails(damaged, [&](CArchive& ar) { loaded.Serialize(ar); })) << damaged.size();
    }
}

// Inside a design the polyline's size is what it writes, so the design's size, and with it the next
// design's index offset, is the bytes written.
TEST(DesignFileRecord, ADesignWithAPolylineIsAsLongAsItsBytes)
{
    ServiceDoubles services;
    DesignDataRecord design;
    design.m_DesignKey = 3;
    design.m_Text = "Pipe";
    design.m_ByteA = 2;
    design.m_FirstKinds.Add(1);
    design.m_FirstFigures.Add(new MultiPointFigureRecord(DesignPolyline(true)));
    design.m_FirstKinds.Add(0);
    design.m_FirstFigures.Add(new ColouredFigureRecord(Line(false)));

    CDesignFileRecord record;
    record.FromDesign(design);
    ExpectedBytes figures;
    ExpectPolyline(figures, true);
    ExpectLine(figures, false);
    const std::string bytes = Store(record);
    EXPECT_EQ(bytes.size(), record.GetSize());
    EXPECT_EQ(figures.Bytes(), bytes.substr(12, figures.Bytes().size()));
}
