/*
 * Lays the bars out in one pass over the bar array, in which a null entry ends a row, and moves
 * their windows while measuring. Each bar's place follows from the running position, from where
 * its window stands now and from the available length. A bar that no longer fits adds an entry to
 * the array, so asking for the size also changes state.
 */
#include "Frame/CDockBarEx.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CDockBarEx, CDockBar)

namespace
{
constexpr int kBorder = 2;
}

CDockBarEx::CDockBarEx() : CDockBar(FALSE)
{
    m_cxLeftBorder = m_cxRightBorder = m_cyTopBorder = m_cyBottomBorder = 0;
}

CSize CDockBarEx::CalcFixedLayout(BOOL stretch, BOOL horz)
{
    // endRow only ever raises these values, so a stretched length stays 32767 however short the
    // rows are.
    CSize fixed(stretch && horz ? 32767 : 0, stretch && !horz ? 32767 : 0);
    CSize available = m_rectLayout.Size();
    if (m_rectLayout.IsRectEmpty())
    {
        CRect client;
        ::GetClientRect(::GetParent(m_hWnd), &client);
        available = client.Size();
    }
    const BOOL horizontal = IsHorizontal();
    // Starting at -2 and taking 2 off after each bar makes borders overlap: two bars of 100 by 26
    // in a row stand at x -2 to 98 and 96 to 196, and the row gives a size of 194 by 22.
    CPoint position(-kBorder, -kBorder);
    int rowThickness = 0;
    BOOL wrap = FALSE;
    auto endRow = [&]()
    {
        // A row whose bars are all hidden has no thickness and takes no space.
        if (rowThickness == 0)
            return;
        if (horizontal)
        {
            position.y += rowThickness - kBorder;
            fixed.cx = std::max<LONG>(fixed.cx, position.x);
            fixed.cy = std::max<LONG>(fixed.cy, position.y);
            position.x = -kBorder;
        }
        else
        {
            position.x += rowThickness - kBorder;
            fixed.cx = std::max<LONG>(fixed.cx, position.x);
            fixed.cy = std::max<LONG>(fixed.cy, position.y);
            position.y = -kBorder;
        }
        rowThickness = 0;
    };
    for (int index = 0; index < GetEntryCount(); ++index)
    {
        CControlBar* bar = GetEntry(index);
        if (bar == nullptr)
        {
            endRow();
            continue;
        }
        if (!bar->IsVisible())
            continue;
        const DWORD style = bar->GetBarStyle();
        DWORD mode = LM_VERTDOCK;
        if ((style & CBRS_SIZE_DYNAMIC) != 0 && (style & CBRS_FLOATING) != 0)
            mode = LM_HORZ | LM_MRUWIDTH;
        else if ((style & CBRS_ORIENT_HORZ) != 0)
            mode = LM_HORZ | LM_HORZDOCK;
        const CSize size = bar->CalcDynamicLayout(-1, mode);
        CRect candidate(position.x, position.y, position.x + size.cx, position.y + size.cy);
        CRect current;
        bar->GetWindowRect(&current);
        ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<POINT*>(&current), 2);
        // along the row: x for a horizontal dock bar, y for a vertical one
        auto start = [horizontal](const CRect& r) { return horizontal ? r.left : r.top; };
        auto end = [horizontal](const CRect& r) { return horizontal ? r.right : r.bottom; };
        auto shift = [horizontal](CRect& r, int by)
        {
            if (horizontal)
                r.OffsetRect(by, 0);
            else
                r.OffsetRect(0, by);
        };
        const int length = horizontal ? available.cx : available.cy;
        // A bar standing further along than the packed position keeps its place, which preserves
        // gaps between bars.
        if (start(current) > start(candidate) && !m_bFloating)
            shift(candidate, start(current) - start(candidate));
        // The pull back stops at the running position, so the previous bar is not covered. With
        // length 500 and position 96, a bar at 450 to 550 moves by max(-48, -354) to 402 to 502.
        if (end(candidate) > length && !m_bFloating)
            shift(candidate,
                  std::max(length + kBorder - end(candidate),
                           static_cast<int>(horizontal ? position.x : position.y) - start(candidate)));
        if (wrap)
        {
            // The bar's window still stands at its old place in the previous row, so the shift
            // made from it above is cancelled here.
            wrap = FALSE;
            shift(candidate, -kBorder - start(candidate));
        }
        else if (start(candidate) >= length - kBorder && index > 0 && GetEntry(index - 1) != nullptr)
        {
            InsertSeparator(index);
            wrap = TRUE;
            endRow();
            continue; // the same bar again, first of the next row
        }
        if (candidate != current)
            bar->SetWindowPos(nullptr, candidate.left, candidate.top, candidate.Width(), candidate.Height(),
                              SWP_NOZORDER | SWP_NOACTIVATE);
        if (horizontal)
        {
            position.x = candidate.left + size.cx - kBorder;
            rowThickness = std::max(rowThickness, static_cast<int>(size.cy));
        }
        else
        {
            position.y = candidate.top + size.cy - kBorder;
            rowThickness = std::max(rowThickness, static_cast<int>(size.cx));
        }
    }
    endRow();
    return fixed;
}
