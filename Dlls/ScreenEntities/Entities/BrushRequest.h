// What the drawing level makes a figure's fill brush from, filled by CreateFillBrush from the figure
// record's line colour (the pattern's foreground), fill background colour and fill pattern (1 is no
// fill). Built on the stack for one call.
#pragma once
#include <windows.h>

#include <cstdint>

#include "Records/DataRecord.h"

class CBrush;

class BrushRequest : public DataRecord
{
public:
    // construction
    BrushRequest() = default;
    BrushRequest(const BrushRequest& source) : DataRecord(source) { CopyFrom(source); }
    BrushRequest& operator=(const BrushRequest& source) { return CopyFrom(source); }
    ~BrushRequest() override;

    // operations
    virtual BrushRequest& CopyFrom(const BrushRequest& source);

    // attributes
    CBrush* m_Brush = nullptr;
    COLORREF m_Foreground = 0;
    COLORREF m_Background = 0;
    int32_t m_FillPattern = 1;
};
