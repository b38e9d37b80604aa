// Walks outlines pixel by pixel along the major axis and lifts and lowers the pen after fixed
// numbers of pixels, so that dashes keep their length on any device. The pattern runs on from one
// LineTo to the next (around the corners of an outline); only MoveTo and SetPattern restart it.
#pragma once
#include <cstdint>
#include <vector>

class CDC;

class CDashStroker
{
public:
    // construction
    CDashStroker(CDC* dc, const int32_t* pattern, uint32_t count);

    // operations
    void SetPattern(const int32_t* pattern, uint32_t count);
    void Reset();
    void MoveTo(int x, int y);
    void LineTo(int x, int y);

private:
    void StepTo(int x, int y);
    void AdvancePhase();

    CDC* m_dc;
    int32_t m_phase = 0;
    uint32_t m_count = 0;
    int32_t m_remaining = 0;
    std::vector<int32_t> m_pattern;
    int32_t m_x = 0;
    int32_t m_y = 0;
};
