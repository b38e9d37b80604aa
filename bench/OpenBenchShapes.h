// The screens of the screen-open benchmark, alike for the generator that writes them into a project
// and for the benchmark that draws the same shapes straight: base screens 1, 2 and 3 of 800 x 600 dots
// holding 100, 1,000 and 5,000 figures, rectangles and ellipses in turn at places of a fixed sequence.
// The generator gives every figure a dark blue line 2 dots wide and a patterned light blue fill.
#pragma once
#include <windows.h>

#include <cstdint>
#include <vector>

struct OpenBenchShape
{
    bool ellipse;
    RECT box;
};

constexpr int kOpenBenchSizes[] = {100, 1000, 5000};
constexpr int kOpenBenchWidth = 800;
constexpr int kOpenBenchHeight = 600;
constexpr int kOpenBenchLineWidth = 2;
constexpr COLORREF kOpenBenchLineColour = RGB(0, 0, 160);
constexpr COLORREF kOpenBenchFillColour = RGB(200, 220, 255);

// The figures of the screen of that many objects; the same every time.
inline std::vector<OpenBenchShape> OpenBenchShapes(int count)
{
    std::vector<OpenBenchShape> shapes;
    uint32_t seed = static_cast<uint32_t>(count);
    auto next = [&seed](uint32_t range)
    {
        seed = seed * 1103515245u + 12345u;
        return static_cast<LONG>((seed >> 8) % range);
    };
    for (int i = 0; i < count; ++i)
    {
        const LONG x = next(kOpenBenchWidth - 80);
        const LONG y = next(kOpenBenchHeight - 60);
        const LONG width = 10 + next(70);
        const LONG height = 8 + next(50);
        shapes.push_back({i % 2 == 1, {x, y, x + width, y + height}});
    }
    return shapes;
}
