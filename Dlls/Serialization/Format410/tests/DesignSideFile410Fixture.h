// An installed serializer of the formats that write the part designs' side file, over the data-file
// doubles, with a representation manager listing design 9 (no figures, no name) before design 5 ("AB":
// a rectangle and a polyline in the first list, an ellipse and an arc in the second), and the golden
// file of those designs built from the layout tables: the 4.10 figures, or the 2.70 ones without extra
// words and with a polyline counting the bytes it writes.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "CDWordArray.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "DataFiles410Fixture.h"
#include "ExpectedBytes.h"
#include "Records/Designs/DesignArcRecord.h"
#include "Records/Designs/DesignDataRecord.h"
#include "Records/ScreenObjects/EllipseFigureRecord.h"
#include "Records/ScreenObjects/MultiPointFigureRecord.h"
#include "SlotTable.h"

class DesignSideFile410Fixture : public DataFiles410Fixture
{
protected:
    static constexpr uint32_t kRectangle = 9;
    static constexpr uint32_t kPolyline = 1;
    static constexpr uint32_t kEllipse = 10;
    static constexpr uint32_t kArc = 11;

    explicit DesignSideFile410Fixture(const char* library = "Rask\\RaskSerialization_410.dll")
        : DataFiles410Fixture(library)
    {
        m_database.SetScript(
            [](UINT message, WPARAM, LPARAM lParam) -> LRESULT
            {
                if (message != WM_PDB_GET_DESIGN_FILE_EXTENSION)
                    return 0;
                *reinterpret_cast<CString*>(lParam) = "dsg";
                return 1;
            });
        m_designs.SetScript([this](UINT message, WPARAM wParam, LPARAM lParam)
                            { return Answer(message, wParam, lParam); });
        m_process.Table().RegisterSlot(SLOT_REPRESENTATION, m_designs.Handle());
    }
    ~DesignSideFile410Fixture() override { Unregister(SLOT_REPRESENTATION); }

    // Design 5, then design 9: the 4.10 figures, or format 2.70's.
    static std::string TwoDesignsFile(bool format270 = false)
    {
        const int32_t polylineSize = format270 ? 40 : 44;
        ExpectedBytes bytes;
        // Directory: 8 x 2 + 4, design 5 at 0, design 9 after design 5's bytes.
        bytes.I32(20).I16(5).I16(0).I32(0).I16(9).I16(0).I32(148 + polylineSize);
        // Design 5: number, 1, 2, width, height, two records in list A, two in list B.
        bytes.I16(5).U8(1).U8(2).I16(40).I16(20).U8(2).U8(2).I16(0);
        // The rectangle: 36 bytes, lengths 32 and 18, then its reserved words and corners.
        DesignHead(bytes, 4, 1, 2, 30, 10, 32, 18, 0).U8(0).U8(0).I16(0).I16(1).I16(2).I16(30).I16(11);
        if (format270)
        {
            // The polyline of 3 points: 40 bytes, lengths counting them (size - 4 and size - 18); the
            // flag of the extra words is kept as given, with no words after the header.
            DesignHead(bytes, 3, 0, 0, 21, 6, 36, 22, 0x04);
        }
        else
        {
            // The polyline of 3 points with the optional words: 44 bytes, lengths 4n + 28 and 4n + 14.
            DesignHead(bytes, 3, 0, 0, 21, 6, 40, 26, 0x04).I16(7).I16(8);
        }
        bytes.U8(2).U8(0).I16(3).I16(0).I16(0).I16(10).I16(5).I16(20).I16(0);
        // The ellipse: wider than high, so subtype 4; 44 bytes, lengths 40 and 26, no arc values.
        DesignHead(bytes, 6, 46, 58, 8, 4, 40, 26, 0);
        bytes.U8(4).U8(0).I16(0).I16(50).I16(60).I16(4).I16(2).I16(0).I16(0).I16(0).I16(0);
        // The arc: square, so subtype 3; its head starts at the first arc values; the centre is half the
        // size (rounded down) from the corner (100, 50).
        DesignHead(bytes, 6, 3, 4, 11, 11, 40, 26, 0);
        bytes.U8(3).U8(0).I16(0).I16(105).I16(55).I16(5).I16(5).I16(3).I16(4).I16(6).I16(7);
        bytes.Raw("AB").U32(0).I16(2).I32(300); // the name padded to 6, the code and the value
        // Design 9: no records, an empty name of two zero bytes.
        bytes.I16(9).U8(1).U8(2).I16(0).I16(0).U8(0).U8(0).I16(0).U16(0).I16(1).I32(-1);
        return bytes.Bytes();
    }

    LRESULT Answer(UINT message, WPARAM wParam, LPARAM lParam)
    {
        auto* design = reinterpret_cast<DesignDataRecord*>(lParam);
        switch (message)
        {
        case WM_REP_LIST_USED_DESIGNS:
            reinterpret_cast<CDWordArray*>(wParam)->Add(9);
            reinterpret_cast<CDWordArray*>(wParam)->Add(5);
            return m_listAnswer;
        case WM_REP_GET_DESIGN_RECORD:
            return DescribeDesign(static_cast<int>(wParam), *design);
        case WM_REP_GET_DESIGN_FIGURES:
            if (wParam == 5)
                FillFigures(*design);
            design->m_NumberB = wParam == 5 ? 2 : 1;
            return 1;
        case WM_REP_SET_DESIGN_USE:
            m_restored.emplace_back(static_cast<uint32_t>(wParam), static_cast<int32_t>(lParam));
            return 1;
        default:
            return 0;
        }
    }

    RecordingWindow m_designs;
    LRESULT m_listAnswer = 1;
    std::vector<std::pair<uint32_t, int32_t>> m_restored;

private:
    static void SetHead(ColouredFigureRecord& figure, int16_t x, int16_t y, int16_t width, int16_t height,
                        uint8_t flags)
    {
        figure.m_DesignX = x;
        figure.m_DesignY = y;
        figure.m_DesignWidth = width;
        figure.m_DesignHeight = height;
        figure.m_DesignFlags = flags;
        figure.m_DesignAttributeA = 0x11;
        figure.m_DesignAttributeB = 0x22;
        figure.m_DesignAttributeC = 0x33;
        figure.m_DesignExtraWord1 = 7;
        figure.m_DesignExtraWord2 = 8;
    }
    static LRESULT DescribeDesign(int number, DesignDataRecord& design)
    {
        if (number == 9)
        {
            design.m_NumberA = -1;
            return 1;
        }
        design.m_ValueA = 40;
        design.m_ValueB = 20;
        design.m_Text = "AB";
        design.m_NumberA = 300;
        design.m_ByteA = 2;
        design.m_ByteB = 2;
        design.m_FirstKinds.Add(kRectangle);
        design.m_FirstKinds.Add(kPolyline);
        design.m_SecondKinds.Add(kEllipse);
        design.m_SecondKinds.Add(kArc);
        return 1;
    }
    static void FillFigures(DesignDataRecord& design)
    {
        auto* rectangle = static_cast<ColouredFigureRecord*>(design.m_FirstFigures[0]);
        SetHead(*rectangle, 1, 2, 30, 10, 0);
        rectangle->m_StartPoint = CPoint(1, 2);
        rectangle->m_EndPoint = CPoint(30, 11);
        // Three counted vertices in an array of four: only the counted ones are stored.
        auto* polyline = static_cast<MultiPointFigureRecord*>(design.m_FirstFigures[1]);
        SetHead(*polyline, 0, 0, 21, 6, 0x04);
        for (const CPoint& point : {CPoint(0, 0), CPoint(10, 5), CPoint(20, 0), CPoint(99, 99)})
            polyline->m_Vertices.Add(point);
        polyline->m_VertexCount = 3;
        auto* ellipse = static_cast<EllipseFigureRecord*>(design.m_SecondFigures[0]);
        SetHead(*ellipse, 46, 58, 8, 4, 0);
        ellipse->m_CentreX = 50;
        ellipse->m_CentreY = 60;
        ellipse->m_ExtraX = 4;
        ellipse->m_ExtraY = 2;
        auto* arc = static_cast<DesignArcRecord*>(design.m_SecondFigures[1]);
        SetHead(*arc, 0, 0, 11, 11, 0);
        arc->FigureRecord::m_StartPoint = CPoint(100, 50);
        arc->m_ExtraX = 5;
        arc->m_ExtraY = 5;
        arc->m_StartPoint = CPoint(3, 4);
        arc->m_EndPoint = CPoint(6, 7);
    }
    static ExpectedBytes& DesignHead(ExpectedBytes& bytes, uint8_t shape, int16_t x, int16_t y, int16_t width,
                                     int16_t height, int32_t remaining, int16_t tail, uint8_t flags)
    {
        return bytes.I32(remaining)
            .U8(2)
            .U8(shape)
            .U8(1)
            .U8(1)
            .I16(x)
            .I16(y)
            .I16(width)
            .I16(height)
            .I16(tail)
            .U8(flags)
            .U8(0)
            .U8(0x11)
            .U8(0x22)
            .U8(0)
            .U8(0x33);
    }
};
