#include "Format470/RecordTextTables.h"

namespace
{
const CodeText kPatternRows[] = {{1, 20211}, {2, 20187}, {3, 20212}, {4, 20213},  {5, 20214}, {6, 20215},
                                 {7, 20216}, {8, 20217}, {9, 20218}, {10, 20219}, {11, 20220}};
const CodeText kTwoStateRows[] = {{0, 20222}, {1, 20223}};
const CodeText kFontTypeRows[] = {{1, 20224}, {2, 20225}, {3, 20226}, {4, 20227}, {5, 20228},
                                  {6, 20229}, {7, 20315}, {8, 20316}, {16, 20296}};
const CodeText kCharsetRows[] = {{128, 20298}, {129, 20299}, {130, 20300}, {134, 20301}, {136, 20302},
                                 {161, 20303}, {162, 20304}, {163, 20305}, {177, 20306}, {178, 20307},
                                 {186, 20308}, {204, 20309}, {222, 20310}, {238, 20311}};
const CodeText kLineWidthRows[] = {{1, 20207}, {2, 20208}, {3, 20209}, {5, 20210}};
const CodeText kLineStyleRows[] = {{0, 20196}, {1, 20197}, {2, 20198}, {3, 20199}, {4, 20200}, {5, 20201}};

template <int N> constexpr CodeTextTable TableOf(const CodeText (&rows)[N])
{
    return {rows, N};
}
} // namespace

const CodeTextTable kPatternTexts = TableOf(kPatternRows);
const CodeTextTable kTwoStateTexts = TableOf(kTwoStateRows);
const CodeTextTable kFontTypeTexts = TableOf(kFontTypeRows);
const CodeTextTable kCharsetTexts = TableOf(kCharsetRows);
const CodeTextTable kLineWidthTexts = TableOf(kLineWidthRows);
const CodeTextTable kLineStyleTexts = TableOf(kLineStyleRows);

UINT TextIdOfCode(const CodeTextTable& table, int32_t code)
{
    for (int i = 0; i < table.count; ++i)
    {
        if (table.rows[i].code == code)
            return table.rows[i].textId;
    }
    return 0;
}
