#include "Format470/RecordTextTables.h"

#include "Contracts/Serializer/SerializerTexts.h"

namespace
{
const CodeTextEntry kPatternRows[] = {
    {1, TXT_UI_SER_PATTERN_1},   {2, TXT_UI_SER_PATTERN_2},  {3, TXT_UI_SER_PATTERN_3},
    {4, TXT_UI_SER_PATTERN_4},   {5, TXT_UI_SER_PATTERN_5},  {6, TXT_UI_SER_PATTERN_6},
    {7, TXT_UI_SER_PATTERN_7},   {8, TXT_UI_SER_PATTERN_8},  {9, TXT_UI_SER_PATTERN_9},
    {10, TXT_UI_SER_PATTERN_10}, {11, TXT_UI_SER_PATTERN_11}};
const CodeTextEntry kTwoStateRows[] = {{0, TXT_UI_SER_STATE_OFF}, {1, TXT_UI_SER_STATE_ON}};
const CodeTextEntry kFontTypeRows[] = {
    {1, TXT_UI_SER_FONT_TYPE_1}, {2, TXT_UI_SER_FONT_TYPE_2}, {3, TXT_UI_SER_FONT_TYPE_3},
    {4, TXT_UI_SER_FONT_TYPE_4}, {5, TXT_UI_SER_FONT_TYPE_5}, {6, TXT_UI_SER_FONT_TYPE_6},
    {7, TXT_UI_SER_FONT_TYPE_7}, {8, TXT_UI_SER_FONT_TYPE_8}, {16, TXT_UI_SER_FONT_TYPE_16}};
const CodeTextEntry kCharsetRows[] = {
    {128, TXT_UI_SER_CHARSET_128}, {129, TXT_UI_SER_CHARSET_129}, {130, TXT_UI_SER_CHARSET_130},
    {134, TXT_UI_SER_CHARSET_134}, {136, TXT_UI_SER_CHARSET_136}, {161, TXT_UI_SER_CHARSET_161},
    {162, TXT_UI_SER_CHARSET_162}, {163, TXT_UI_SER_CHARSET_163}, {177, TXT_UI_SER_CHARSET_177},
    {178, TXT_UI_SER_CHARSET_178}, {186, TXT_UI_SER_CHARSET_186}, {204, TXT_UI_SER_CHARSET_204},
    {222, TXT_UI_SER_CHARSET_222}, {238, TXT_UI_SER_CHARSET_238}};
const CodeTextEntry kLineWidthRows[] = {{1, TXT_UI_SER_LINE_WIDTH_1},
                                   {2, TXT_UI_SER_LINE_WIDTH_2},
                                   {3, TXT_UI_SER_LINE_WIDTH_3},
                                   {5, TXT_UI_SER_LINE_WIDTH_5}};
const CodeTextEntry kLineStyleRows[] = {{0, TXT_UI_SER_LINE_STYLE_0}, {1, TXT_UI_SER_LINE_STYLE_1},
                                   {2, TXT_UI_SER_LINE_STYLE_2}, {3, TXT_UI_SER_LINE_STYLE_3},
                                   {4, TXT_UI_SER_LINE_STYLE_4}, {5, TXT_UI_SER_LINE_STYLE_5}};

// Codes not listed have no text.
constexpr int kNoText = 0;
} // namespace

const CodeTextTable kPatternTexts = MakeCodeTextTable(kPatternRows, kNoText);
const CodeTextTable kTwoStateTexts = MakeCodeTextTable(kTwoStateRows, kNoText);
const CodeTextTable kFontTypeTexts = MakeCodeTextTable(kFontTypeRows, kNoText);
const CodeTextTable kCharsetTexts = MakeCodeTextTable(kCharsetRows, kNoText);
const CodeTextTable kLineWidthTexts = MakeCodeTextTable(kLineWidthRows, kNoText);
const CodeTextTable kLineStyleTexts = MakeCodeTextTable(kLineStyleRows, kNoText);
