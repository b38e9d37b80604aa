/*
 * Converts text and list settings between the editor's values and the codes a record stores: text
 * kinds, scales with their line height, list bottoms and font codes. Scales go to the project
 * manager slot as a pair of floats that it may rewrite in place, and the line height follows them
 * only in one conversion mode. The list bottoms are plain arithmetic on a line height, so they
 * match converted text only if the converted height is passed in. Nothing is kept between calls.
 */
#include "Records/AlarmPartSteps.h"

#include <algorithm>

#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/FontManager/PanelFontRequest.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Records/Project/ProjectSettings.h"
#include "SlotTable.h"

namespace
{
constexpr int32_t kLargestScale = 8;
constexpr uint32_t kModelConversion = 3;
constexpr int32_t kCellHeight = 16;
constexpr int32_t kLowestLine = 8;
constexpr int32_t kHighestLine = 160;
constexpr int32_t kLineGap = 3;

uint32_t KeptScale(uint32_t scale)
{
    // Zero passes because it stands for half size; anything above 8 becomes 1, not 8.
    return scale <= static_cast<uint32_t>(kLargestScale) ? scale : 1;
}

void ScaleForConversion(float pair[2])
{
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_SCALE_REAL_FOR_CONVERSION, 0, reinterpret_cast<LPARAM>(pair));
}

bool ModelConversionRuns()
{
    ProjectSettings settings;
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_SETTINGS, 0, reinterpret_cast<LPARAM>(&settings));
    return settings.m_ConversionScaleMode == kModelConversion;
}

int32_t LinesAtScale(float lines, uint8_t scale)
{
    // At half size a fraction of a line still counts, at whole scales it is dropped first: 2.5
    // lines give 20 at scale 0, but 2 * 2 * 16 = 64 at scale 2.
    return scale == 0 ? static_cast<int32_t>(lines * 0.5f * kCellHeight)
                      : static_cast<int32_t>(lines) * scale * kCellHeight;
}

// Whole lines of the old magnification kept at the new one; a line that grows past the panel's
// highest is given up one line at a time.
int16_t LineHeightByLines(int16_t lineHeight, float sentHeight, uint8_t newHeight)
{
    if (static_cast<float>(newHeight) == sentHeight)
        return lineHeight;
    float lines = lineHeight / (sentHeight * kCellHeight);
    int32_t result = 0;
    do
    {
        result = LinesAtScale(lines, newHeight);
        if (result < kLowestLine)
            result = newHeight * kCellHeight;
        // Six lines going to scale 2 give 192, over 160, so a second pass with five lines returns
        // 160. With newHeight at most 8, the one-line fallback is at most 128, which ends the
        // loop.
        lines -= 1.0f;
    } while (result > kHighestLine);
    return static_cast<int16_t>(result);
}
} // namespace

namespace AlarmPartSteps
{
uint8_t TextKindToFile(uint32_t editorKind)
{
    return editorKind == 2 ? 1 : editorKind == 3 ? 2 : 0;
}

uint32_t TextKindToEditor(uint8_t stored)
{
    return stored == 1 ? 2 : stored == 2 ? 3 : 1;
}

TextScales TextScalesFromEditor(uint32_t widthScale, uint32_t heightScale, int16_t lineHeight,
                                uint32_t lineHeightMode)
{
    const uint32_t width = KeptScale(widthScale);
    const uint32_t height = KeptScale(heightScale);
    const float sentHeight = height == 0 ? 0.5f : static_cast<float>(height);
    float pair[2] = {width == 0 ? 0.5f : static_cast<float>(width), sentHeight};
    ScaleForConversion(pair);
    TextScales scales;
    // Truncation turns 0.5 into 0, the stored code of half size.
    scales.width = static_cast<uint8_t>(std::min(static_cast<int32_t>(pair[0]), kLargestScale));
    scales.height = static_cast<uint8_t>(std::min(static_cast<int32_t>(pair[1]), kLargestScale));
    scales.lineHeight = lineHeight;
    if (!ModelConversionRuns())
        return scales;
    if (lineHeightMode == 0)
    {
        scales.lineHeight = LineHeightByLines(lineHeight, sentHeight, scales.height);
        return scales;
    }
    float line[2] = {pair[1], static_cast<float>(lineHeight)};
    ScaleForConversion(line);
    scales.lineHeight = static_cast<int16_t>(std::clamp(static_cast<int32_t>(line[1]), kLowestLine, kHighestLine));
    return scales;
}

int16_t ListBottomOfDisplay(int32_t top, int32_t bottom, int32_t lineHeight)
{
    const int32_t step = lineHeight + kLineGap;
    if (step <= 0)
        return static_cast<int16_t>(bottom);
    // With top 10, bottom 110 and line height 16 the step is 19, 99 / 19 gives 5 lines, and the
    // bottom is 4 * 19 + 16 + 10 + 1 = 103; the last line carries no gap.
    const int32_t lines = (bottom - top - 1) / step;
    return static_cast<int16_t>(std::max(0, (lines - 1) * step) + lineHeight + top + 1);
}

int16_t ListBottomOfLog(int32_t top, int32_t bottom, int32_t lineHeight, uint32_t heightScale)
{
    const int32_t step = lineHeight + kLineGap;
    if (step <= 0)
        return static_cast<int16_t>(bottom);
    const float scale = heightScale == 0 ? 0.5f : static_cast<float>(heightScale);
    const int32_t title = static_cast<int32_t>(scale * kCellHeight);
    return static_cast<int16_t>((bottom - top - title - 1) / step * step + title + top + 1);
}

uint8_t FontCodeFromEditor(int32_t fontNumber, bool byTextNumbers, uint8_t current)
{
    ScreenRecord request = PanelFontRequest::Make(PanelFontRequest::kOwnTexts, fontNumber, 0);
    uint8_t code = current;
    if (SendToSlot(SLOT_FONT_MANAGER, WM_FONT_DESCRIBE_FONT_TYPE, 0, reinterpret_cast<LPARAM>(&request)) == 1)
        code = PanelFontRequest::ReadFontType(request);
    // With text numbers on, the font manager's answer is dropped and the project's text kind alone
    // decides; current stands if that query does not return 1.
    if (!byTextNumbers)
        return code;
    int32_t textKind = 0;
    if (SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_TEXT_KIND, 0, reinterpret_cast<LPARAM>(&textKind)) == 1)
        return textKind != 0 ? 1 : 2;
    return current;
}

int32_t FontNumberOfCode(uint8_t fontCode, int32_t current)
{
    int32_t font = current;
    SendToSlot(SLOT_FONT_MANAGER, WM_FONT_FIND_NUMBER_OF_TYPE, fontCode, reinterpret_cast<LPARAM>(&font));
    return font;
}
} // namespace AlarmPartSteps
