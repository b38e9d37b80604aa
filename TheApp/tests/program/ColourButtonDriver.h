// A colour button of an installed sheet driven as a user does: the colour it shows read from its pixels,
// and another colour chosen in the palette a click on it opens.
#pragma once

#include "SetAndReopenTest.h"

#include <map>

#include "Contracts/ResourceLibrary/SevaCommandPageIds.h"
#include "Contracts/ResourceLibrary/SevaSmallChooserIds.h"

struct ColourButtonDriver : SetAndReopenTest
{
    // the full palette's cell of colour number 12
    static constexpr int kPaletteCell = IDC_PALETTE_FIRST_CELL + 12;
    static constexpr int kSwatches = IDC_SWATCH_SWATCH_LAST - IDC_SWATCH_SWATCH_FIRST + 1;

    // The colour most of the pixels show: the fill of a colour button.
    static uint32_t MostShown(const Pixels& pixels)
    {
        std::map<uint32_t, int> counts;
        for (uint32_t pixel : pixels.rgb)
            ++counts[pixel & 0xFFFFFF];
        uint32_t shown = 0;
        int most = 0;
        for (const auto& count : counts)
            if (count.second > most)
            {
                most = count.second;
                shown = count.first;
            }
        return shown;
    }

    static uint32_t Rgb(COLORREF colour)
    {
        return (GetRValue(colour) << 16) | (GetGValue(colour) << 8) | GetBValue(colour);
    }

    // The colour the button holds, read once the button has painted itself: until then the display still
    // shows, where the button is, what was there before its page was shown (the screen behind a new
    // sheet, white; another page's controls; the page's face), which may stay for several looks on a
    // busy machine. The button is made to paint again, and its pixels are taken only while its own
    // frame shows (raised or pushed: its top left and bottom right corners unlike) around one colour that
    // is not the face, the same at three looks in a row.
    static uint32_t PaintedColour(HWND button)
    {
        const uint32_t face = Rgb(GetSysColor(COLOR_BTNFACE));
        ProgramUnderTest::WaitUntil([&] { return IsWindowVisible(button) != FALSE; }, kDialogLimit);
        RedrawWindow(button, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE);
        uint32_t shown = face;
        int same = 0;
        ProgramUnderTest::WaitUntil(
            [&]
            {
                const Pixels pixels = ShownPixels(button);
                const bool framed = pixels.width > 4 && pixels.height > 4 &&
                                    pixels.At(0, 0) != pixels.At(pixels.width - 1, pixels.height - 1);
                const uint32_t now = framed ? MostShown(pixels) : face;
                same = now == shown && now != face ? same + 1 : 0;
                shown = now;
                return same >= 2;
            },
            kDialogLimit);
        return shown;
    }

    // The colour button clicked and, in the palette it opens, a colour other than the button's chosen: the
    // full palette's colour 12, or on a black and white model the other swatch; the colour that choice
    // shows goes to `chosen` when given.
    static void ChooseOtherColour(ProgramUnderTest& program, HWND sheet, HWND button, uint32_t* chosen = nullptr)
    {
        const uint32_t before = PaintedColour(button);
        PostMessageA(button, BM_CLICK, 0, 0);
        ChooseInPalette(program, sheet, before, chosen);
    }

    // The same with the real mouse, on the page's button once it is shown and enabled.
    static void ClickAndChooseOtherColour(ProgramUnderTest& program, HWND sheet, HWND page, int button,
                                          uint32_t* chosen = nullptr)
    {
        const uint32_t before = PaintedColour(GetDlgItem(page, button));
        ASSERT_NO_FATAL_FAILURE(ClickEnabled(page, button));
        ChooseInPalette(program, sheet, before, chosen);
    }

    // In the palette a click on a colour button opens, a colour other than `before` chosen.
    static void ChooseInPalette(ProgramUnderTest& program, HWND sheet, uint32_t before, uint32_t* chosen)
    {
        HWND palette = nullptr;
        ASSERT_TRUE(ProgramUnderTest::WaitUntil(
            [&] { return (palette = program.FindDialog()) != nullptr && palette != sheet; }, kDialogLimit))
            << "the colour palette";
        ProgramUnderTest::WaitUntil([&] { return IsWindowVisible(palette) != FALSE; }, kDialogLimit);
        SendMessageA(palette, WM_NULL, 0, 0);
        HWND choice = GetDlgItem(palette, kPaletteCell);
        if (choice == nullptr || !IsWindowVisible(choice))
        {
            choice = nullptr;
            for (int id = IDC_SWATCH_SWATCH_FIRST; id < IDC_SWATCH_SWATCH_FIRST + kSwatches && choice == nullptr; ++id)
            {
                HWND swatch = GetDlgItem(palette, id);
                // each swatch read once it has painted itself: a swatch not yet painted shows the face
                if (swatch != nullptr && IsWindowVisible(swatch) && PaintedColour(swatch) != before)
                    choice = swatch;
            }
        }
        ASSERT_NE(nullptr, choice) << "a colour other than the button's";
        if (chosen != nullptr)
            *chosen = PaintedColour(choice);
        PostMessageA(choice, BM_CLICK, 0, 0);
        ASSERT_TRUE(ProgramUnderTest::WaitUntil([&] { return !IsWindow(palette); }, kDialogLimit));
    }
};
