// The Scale page's control tables and code conversions, a base of CScalePPage so that each of its
// files reads them by name.
#pragma once
#include <cstdint>
#include <initializer_list>

#include "Contracts/ResourceLibrary/SevaScalePageIds.h"
#include "Contracts/StringResources/TextNumbers.h"

class ScalePageControls
{
protected:
    static constexpr int kRealType = 6;
    static constexpr int kDeviceDataSource = 2;
    static constexpr int kNoScaleAppearance = 1;
    static constexpr uint8_t kSizedByCodes = 1;
    static constexpr uint8_t kFontKinds[3] = {1, 34, 66};
    // the font-list entry whose name stands for the kind-1 font
    static constexpr int kKindOneNameEntry = 12;
    static constexpr uint32_t kGridLines = 1;
    static constexpr uint32_t kLimitLines = 2;
    static constexpr int kLineStyles = 6;
    static constexpr char kDefaultDigits[] = "6";
    static constexpr char kDefaultDecimals[] = "3";

    // a control and a number for it: an entry to select, a message to refuse its text with
    struct ControlNumber
    {
        int control;
        int number;
    };
    // the font entry a second scale or its labels switched off fall back to
    static constexpr int kFallbackFont = 0;

    static inline const int kLineStyleTexts[kLineStyles] = {
        TXT_UI_SCALE_LINE_STYLE_0, TXT_UI_SCALE_LINE_STYLE_1, TXT_UI_SCALE_LINE_STYLE_2,
        TXT_UI_SCALE_LINE_STYLE_3, TXT_UI_SCALE_LINE_STYLE_4, TXT_UI_SCALE_LINE_STYLE_5};

    // The controls of one scale that both scales have, first scale first.
    struct ScaleControls
    {
        int visible, main, mainSpin, sub, subSpin, colour, labels, labelColour, line, lineMode, lineStyle,
            lineColour;
        int digits, digitsSpin, decimalsSet, decimals, decimalsSpin, digitsCaption, decimalsCaption;
    };
    static constexpr ScaleControls kScales[2] = {
        {IDC_SCALE1_VISIBLE, IDC_SCALE1_MAIN, IDC_SCALE1_MAIN_SPIN, IDC_SCALE1_SUB, IDC_SCALE1_SUB_SPIN,
         IDC_SCALE1_COLOUR, IDC_SCALE1_LABELS, IDC_SCALE1_LABEL_COLOUR, IDC_SCALE1_LINE, IDC_SCALE1_LINE_MODE,
         IDC_SCALE1_LINE_STYLE, IDC_SCALE1_LINE_COLOUR, IDC_SCALE1_DIGITS, IDC_SCALE1_DIGITS_SPIN,
         IDC_SCALE1_DECIMALS_SET, IDC_SCALE1_DECIMALS, IDC_SCALE1_DECIMALS_SPIN, IDC_SCALE1_DIGITS_CAPTION,
         IDC_SCALE1_DECIMALS_CAPTION},
        {IDC_SCALE2_VISIBLE, IDC_SCALE2_MAIN, IDC_SCALE2_MAIN_SPIN, IDC_SCALE2_SUB, IDC_SCALE2_SUB_SPIN,
         IDC_SCALE2_COLOUR, IDC_SCALE2_LABELS, IDC_SCALE2_LABEL_COLOUR, IDC_SCALE2_LINE, IDC_SCALE2_LINE_MODE,
         IDC_SCALE2_LINE_STYLE, IDC_SCALE2_LINE_COLOUR, IDC_SCALE2_DIGITS, IDC_SCALE2_DIGITS_SPIN,
         IDC_SCALE2_DECIMALS_SET, IDC_SCALE2_DECIMALS, IDC_SCALE2_DECIMALS_SPIN, IDC_SCALE2_DIGITS_CAPTION,
         IDC_SCALE2_DECIMALS_CAPTION},
    };

    // the colour buttons in the order of CScalePPage::Colour
    static constexpr int kColourButtons[6] = {IDC_SCALE1_COLOUR,       IDC_SCALE1_LINE_COLOUR,
                                              IDC_SCALE2_COLOUR,       IDC_SCALE2_LINE_COLOUR,
                                              IDC_SCALE1_LABEL_COLOUR, IDC_SCALE2_LABEL_COLOUR};

    // The groups of the template, each with its captions.
    static inline const std::initializer_list<int> kGroupA = {IDC_SCALE1_CAPTION,
                                                              IDC_SCALE1_MAIN_CAPTION,
                                                              IDC_SCALE1_SUB_CAPTION,
                                                              IDC_SCALE1_COLOUR_CAPTION,
                                                              IDC_SCALE1_VISIBLE,
                                                              IDC_SCALE1_MAIN,
                                                              IDC_SCALE1_MAIN_SPIN,
                                                              IDC_SCALE1_SUB,
                                                              IDC_SCALE1_SUB_SPIN,
                                                              IDC_SCALE1_COLOUR,
                                                              IDC_SCALE1_LABELS};
    // the first labels' colour, shown with group A where the build has value-label colours
    static inline const std::initializer_list<int> kFirstLabelColour = {IDC_SCALE1_LABEL_COLOUR_CAPTION,
                                                                        IDC_SCALE1_LABEL_COLOUR};
    static inline const std::initializer_list<int> kGroupB = {IDC_SCALE1_LINE_CAPTION,
                                                              IDC_SCALE1_LINE_MODE_CAPTION,
                                                              IDC_SCALE1_LINE_STYLE_CAPTION,
                                                              IDC_SCALE1_LINE_COLOUR_CAPTION,
                                                              IDC_SCALE1_LINE,
                                                              IDC_SCALE1_LINE_MODE,
                                                              IDC_SCALE1_LINE_STYLE,
                                                              IDC_SCALE1_LINE_COLOUR};
    static inline const std::initializer_list<int> kFirstFormat = {
        IDC_SCALE1_DIGITS_CAPTION, IDC_SCALE1_DECIMALS_CAPTION, IDC_SCALE1_DIGITS,
        IDC_SCALE1_DIGITS_SPIN,    IDC_SCALE1_DECIMALS_SET,     IDC_SCALE1_DECIMALS,
        IDC_SCALE1_DECIMALS_SPIN};
    static inline const std::initializer_list<int> kGroupCScale = {
        IDC_SCALE2_CAPTION,  IDC_SCALE2_MAIN_CAPTION, IDC_SCALE2_SUB_CAPTION, IDC_SCALE2_COLOUR_CAPTION,
        IDC_SCALE2_VISIBLE,  IDC_SCALE2_MAIN,         IDC_SCALE2_MAIN_SPIN,   IDC_SCALE2_SUB,
        IDC_SCALE2_SUB_SPIN, IDC_SCALE2_COLOUR,       IDC_SCALE2_LABELS};
    static inline const std::initializer_list<int> kSecondLabelColour = {
        IDC_SCALE2_LABELS_FRAME, IDC_SCALE2_LABEL_COLOUR_CAPTION, IDC_SCALE2_LABEL_COLOUR};
    static inline const std::initializer_list<int> kSecondFormat = {
        IDC_SCALE2_DIGITS_CAPTION, IDC_SCALE2_DECIMALS_CAPTION, IDC_SCALE2_DIGITS,
        IDC_SCALE2_DIGITS_SPIN,    IDC_SCALE2_DECIMALS_SET,     IDC_SCALE2_DECIMALS,
        IDC_SCALE2_DECIMALS_SPIN};
    static inline const std::initializer_list<int> kFontControls = {
        IDC_SCALE_FONT, IDC_SCALE_POINT_SIZE, IDC_SCALE_POINT_SIZE_SPIN, IDC_SCALE_FONT_CAPTION,
        IDC_SCALE_SIZE_CAPTION};
    // The template's option and two size codes of a magnified label font, never offered: the trend
    // chart's screen file keeps of its scale font the font number and a point size alone (the option
    // and magnifications of its font block are the frame font's, which the cursor page edits).
    static inline const std::initializer_list<int> kUnkeptFontControls = {
        IDC_SCALE_FONT_OPTION, IDC_SCALE_FONT_OPTION_CAPTION, IDC_SCALE_SIZE_CODE_1, IDC_SCALE_SIZE_CODE_2,
        IDC_SCALE_SIZE_TIMES_CAPTION};
    static inline const std::initializer_list<int> kGroupD = {IDC_SCALE2_LINE_CAPTION,
                                                              IDC_SCALE2_LINE_MODE_CAPTION,
                                                              IDC_SCALE2_LINE_STYLE_CAPTION,
                                                              IDC_SCALE2_LINE_COLOUR_CAPTION,
                                                              IDC_SCALE2_LINE,
                                                              IDC_SCALE2_LINE_MODE,
                                                              IDC_SCALE2_LINE_STYLE,
                                                              IDC_SCALE2_LINE_COLOUR};

    static int LineModeIndex(uint32_t code) { return code == kLimitLines ? 1 : 0; }

    static uint32_t LineModeCode(int index) { return index == 1 ? kLimitLines : kGridLines; }

    static int LineStyleIndex(uint32_t code)
    {
        return code >= 1 && code < kLineStyles ? static_cast<int>(code) : 0;
    }

    static bool InRange(int value, int lowest, int highest) { return value >= lowest && value <= highest; }
};
