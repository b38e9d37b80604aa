// What the drawing level makes a figure's geometric pen from, filled by CreateFigurePen from the
// figure record's line width and colour and the view's zoom (the zoom scales the dash lengths; the
// width stays unscaled). Built on the stack for one call.
#pragma once
#include <windows.h>

#include <cstdint>

#include "Records/DataRecord.h"

class CPen;

class PenRequest : public DataRecord
{
public:
    // construction
    PenRequest() = default;
    PenRequest(const PenRequest& source) : DataRecord(source) { CopyFrom(source); }
    PenRequest& operator=(const PenRequest& source) { return CopyFrom(source); }
    ~PenRequest() override;

    // operations
    virtual PenRequest& CopyFrom(const PenRequest& source);

    // attributes
    CPen* m_Pen = nullptr;
    int32_t m_LineWidth = 1;
    COLORREF m_LineColour = 0;
    float m_Zoom = 1.0f;
};
