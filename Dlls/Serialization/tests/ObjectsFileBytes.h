// The bytes of objects-file blocks as the file's layout and the line record's layout give them, and
// the line figures they are made from, for the tests of the file and of the files that embed it.
#pragma once
#include <string>

#include "ExpectedBytes.h"
#include "Records/ScreenObjects/ColouredFigureRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"

inline ColouredFigureRecord Line(int x1, int y1, int x2, int y2)
{
    ColouredFigureRecord line;
    line.m_TypeCode = TYPE_LINE;
    line.m_StartPoint = CPoint(x1, y1);
    line.m_EndPoint = CPoint(x2, y2);
    line.m_LineColour = 4;  // colour numbers 4 and 9 as the project database's double gives them
    line.m_SecondColour = 9;
    line.m_StyleWords[0] = 1;
    return line;
}

// A line record: its 20-byte attribute block (kind 2, line 2, style 1, width 1, the start point, the
// extent with both edges, data length 14, shape 0, option 1, colours 4 and 9, reserved 0, pattern 0)
// and its two points as the file keeps them.
inline std::string LineRecord(int left, int top, int width, int height, int sx, int sy, int ex, int ey)
{
    return ExpectedBytes()
        .U8(2).U8(2).U8(1).U8(1)
        .I16(left).I16(top).I16(width).I16(height).I16(14)
        .U8(0).U8(1).U8(4).U8(9).U8(0).U8(0)
        .I16(sx).I16(sy).I16(ex).I16(ey)
        .Bytes();
}

// The head and block information of a block of records over an extent.
inline std::string Block(const std::string& records, int count, int width, int height)
{
    return ExpectedBytes()
        .I16(0).U8(1).U8(2).I16(width).I16(height).U8(1).U8(0).I16(1)
        .I32(static_cast<int32_t>(records.size()) + 16).I32(4).I16(0).I16(0).I16(width).I16(height)
        .I16(count).I16(0)
        .Raw(records)
        .Bytes();
}

// A stand-alone file: the block, version 4.70 as V1 V2 V0 0, the name text and the trailer 0.
inline std::string StandAlone(const std::string& block, const std::string& name)
{
    return ExpectedBytes().Raw(block).U8(0x70).U8(0x00).U8(0x04).U8(0).PaddedText(name.c_str()).I32(0).Bytes();
}

