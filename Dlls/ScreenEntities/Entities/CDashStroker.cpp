/*
 * Draws lines as dashes and gaps counted in pixels. Even phases are dashes and odd ones gaps;
 * m_remaining holds the pixels left in the present phase. MoveTo sets the start, and m_x, m_y and
 * the phase carry over between LineTo calls.
 */
#include "Entities/CDashStroker.h"

#include <cstdlib>

#include "CDC.h"

CDashStroker::CDashStroker(CDC* dc, const int32_t* pattern, uint32_t count) : m_dc(dc)
{
    SetPattern(pattern, count);
}

void CDashStroker::SetPattern(const int32_t* pattern, uint32_t count)
{
    m_pattern.clear();
    m_count = pattern != nullptr ? count : 0;
    if (m_count != 0)
        m_pattern.assign(pattern, pattern + m_count);
    Reset();
}

void CDashStroker::Reset()
{
    m_phase = 0;
    if (m_count != 0)
        m_remaining = m_pattern[0];
}

void CDashStroker::MoveTo(int x, int y)
{
    Reset();
    m_x = x;
    m_y = y;
    m_dc->MoveTo(x, y);
}

void CDashStroker::LineTo(int x, int y)
{
    if (m_count == 0)
    {
        m_dc->LineTo(x, y);
        m_x = x;
        m_y = y;
        return;
    }
    StepTo(x, y);
}

void CDashStroker::AdvancePhase()
{
    m_phase = static_cast<int32_t>((static_cast<uint32_t>(m_phase) + 1) % m_count);
    m_remaining = m_pattern[m_phase];
    if (m_phase % 2 == 1)
        m_dc->LineTo(m_x, m_y); // a dash ends
    else
        m_dc->MoveTo(m_x, m_y); // a gap ends
}

void CDashStroker::StepTo(int x, int y)
{
    int dx = x - m_x;
    int dy = y - m_y;
    bool majorIsX = std::abs(dx) >= std::abs(dy);
    int n = majorIsX ? std::abs(dx) : std::abs(dy);
    int m = majorIsX ? std::abs(dy) : std::abs(dx);
    int stepX = dx < 0 ? -1 : 1;
    int stepY = dy < 0 ? -1 : 1;
    // Error term of the minor axis: for dx 4 and dy 2 it runs 4, 2, 0, and y steps at pixels 2 and
    // 4.
    int err = n;
    for (int i = 0; i < n; ++i)
    {
        err -= m;
        if (err <= 0)
        {
            (majorIsX ? m_y : m_x) += majorIsX ? stepY : stepX;
            err += n;
        }
        (majorIsX ? m_x : m_y) += majorIsX ? stepX : stepY;
        if (--m_remaining <= 0)
        {
            AdvancePhase();
            // AdvancePhase has just brought the pen to the end point.
            if (i == n - 1)
                return;
        }
    }
    // Draws the unfinished dash up to the corner; its remaining length continues in the next
    // LineTo.
    if (m_phase % 2 == 0)
        m_dc->LineTo(m_x, m_y);
}
