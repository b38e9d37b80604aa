// The document writer alone: N two-cell rows (default 100,000 and 1,000,000) through the installed
// library's ordinals, saved; beside it, as the baseline, the same number of rows of the same texts
// written straight to a file with fwrite. Both should grow linearly in N.
#include <windows.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "Contracts/DocumentWriter/DocumentWriterOrdinals.h"

using namespace DocumentWriter;
using Clock = std::chrono::steady_clock;

namespace
{
// The ordinal is passed in the place of a name. Nothing checks Fn against the export, so each
// ordinal must be paired with its own function type.
template <typename Fn> Fn Ordinal(HMODULE library, int ordinal)
{
    return reinterpret_cast<Fn>(GetProcAddress(library, MAKEINTRESOURCEA(ordinal)));
}

double Seconds(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The ordinals are looked up before the clock starts, so the time covers creating the document,
// filling its rows, saving and freeing it. Each row is begun, has both its cells defined, and only
// then gets the cells' contents and its end.
double WriteRows(HMODULE library, int rows, const std::string& path)
{
    auto create = Ordinal<CreateFn>(library, RCG_CREATE);
    auto save = Ordinal<TextFn>(library, RCG_SAVE);
    auto free = Ordinal<DocumentFn>(library, RCG_FREE);
    auto font = Ordinal<SelectFontFn>(library, RCG_SELECT_FONT);
    auto text = Ordinal<TextFn>(library, RCG_APPEND_TEXT);
    auto row = Ordinal<BeginRowFn>(library, RCG_BEGIN_ROW);
    auto cell = Ordinal<DefineCellFn>(library, RCG_DEFINE_CELL);
    auto beginCell = Ordinal<DocumentFn>(library, RCG_BEGIN_CELL);
    auto paragraph = Ordinal<DocumentFn>(library, RCG_BEGIN_CELL_PARAGRAPH);
    auto format = Ordinal<IntFn>(library, RCG_FORMAT_PARAGRAPH);
    auto endCell = Ordinal<DocumentFn>(library, RCG_END_CELL);
    auto endRow = Ordinal<DocumentFn>(library, RCG_END_ROW);
    const Clock::time_point start = Clock::now();
    RcgDocument document = create();
    char value[32];
    for (int i = 0; i < rows; ++i)
    {
        snprintf(value, sizeof(value), "%d", i);
        row(document, 0, 0, 1024, 0, 0);
        cell(document, 2880, 0, 0, 0xFFFFFF, 20, 20, 20, 20, 0);
        cell(document, 5760, 0, 0, 0xFFFFFF, 20, 20, 20, 20, 0);
        // A braced list needs one element type: the literal decays to const char* but value to
        // char*, so the cast is required for this to compile.
        for (const char* cellText : {"Device address", static_cast<const char*>(value)})
        {
            beginCell(document);
            paragraph(document);
            font(document, "Arial", 10, 0, 1);
            format(document, 0x4400);
            text(document, cellText);
            endCell(document);
        }
        endRow(document);
    }
    save(document, path.c_str());
    free(document);
    return Seconds(start);
}

// The label and number are the same as in WriteRows but carry no formatting. Closing the file is
// timed as well, so text still in the stream's buffer is counted.
double WriteBaseline(int rows, const std::string& path)
{
    const Clock::time_point start = Clock::now();
    FILE* file = fopen(path.c_str(), "wb");
    for (int i = 0; i < rows; ++i)
        fprintf(file, "Device address|%d|\n", i);
    fclose(file);
    return Seconds(start);
}
} // namespace

int main(int argc, char** argv)
{
    std::vector<int> counts;
    for (int i = 1; i < argc; ++i)
        counts.push_back(atoi(argv[i]));
    if (counts.empty())
        counts = {100000, 1000000};
    HMODULE library = LoadLibraryA("RCG32.dll");
    if (library == nullptr)
    {
        fprintf(stderr, "RCG32.dll not found\n");
        return 1;
    }
    char folder[MAX_PATH] = "";
    GetTempPathA(MAX_PATH, folder);
    const std::string report = std::string(folder) + "DocumentWriterBench.rtf";
    const std::string plain = std::string(folder) + "DocumentWriterBench.txt";
    printf("%10s %12s %14s %12s\n", "rows", "writer s", "us per row", "fwrite s");
    // Both paths are reused for each count, so only the last pair of files is left to delete.
    for (int rows : counts)
    {
        const double writer = WriteRows(library, rows, report);
        const double baseline = WriteBaseline(rows, plain);
        // Seconds become microseconds per row: 2 s for 100,000 rows gives 20. Linear growth shows
        // as a figure that stays about the same from one count to the next.
        printf("%10d %12.3f %14.2f %12.3f\n", rows, writer, writer * 1e6 / rows, baseline);
    }
    DeleteFileA(report.c_str());
    DeleteFileA(plain.c_str());
    FreeLibrary(library);
    return 0;
}
