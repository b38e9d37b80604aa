// An off-screen copy of a device context: drawing goes into a compatible bitmap in the target's own
// coordinates, and the drawing rectangle is copied to the same place in the target when it goes, so
// the target is painted in one copy. An empty rectangle stands for the target's clip box.
#pragma once
#include "CBitmap.h"
#include "CDC.h"
#include "CRect.h"

class CMemoryDC : public CDC
{
public:
    explicit CMemoryDC(CDC& target, const CRect& rect = CRect(0, 0, 0, 0));
    ~CMemoryDC() override;
    CMemoryDC(const CMemoryDC&) = delete;
    CMemoryDC& operator=(const CMemoryDC&) = delete;

    const CRect& DrawingRect() const { return m_rect; }

private:
    CDC& m_target;
    CBitmap m_bitmap;
    CRect m_rect;
    HGDIOBJ m_previous = nullptr;
};
