// Times the table file writing and reading N rows of 20 fields, and the cross-reference registry
// taking 10 uses per address; both should grow linearly. Prints one line per run.
#include <windows.h>

#include <cstdio>
#include <string>

#include "bench/BenchClock.h"

#include "CCsvFile.h"
#include "CCrossRefRegistry.h"

namespace
{
constexpr int kFieldsPerRow = 20;

// The writer and the reader each sit in their own block, so the writer is destroyed before the
// clock is read and before the reader opens the same path. Whatever its destructor still does
// therefore counts as write time.
void TimeCsv(const std::string& path, int rows)
{
    const LARGE_INTEGER start = Now();
    {
        CCsvFile csv;
        csv.OpenForWrite(path.c_str());
        csv.SetSeparator(",");
        char field[32];
        for (int row = 0; row < rows; ++row)
        {
            for (int column = 0; column < kFieldsPerRow; ++column)
            {
                // Columns 0, 5, 10 and 15 hold quotes and a comma, so the separator also occurs
                // inside field text: row 7, column 5 gives "q12",x, while column 6 gives v13.
                snprintf(field, sizeof field, column % 5 == 0 ? "\"q%d\",x" : "v%d", row + column);
                csv.WriteField(field);
            }
            csv.WriteLineEnd();
        }
    }
    const LARGE_INTEGER written = Now();
    size_t characters = 0;
    {
        CCsvFile csv;
        csv.SetSeparator(",");
        csv.OpenForRead(path.c_str());
        CString field;
        do
        {
            // No column bound here: a row ends at the first column GetFieldText refuses. The
            // do-while reads the first row before any NextLine call.
            for (int column = 0; csv.GetFieldText(column, field, 0); ++column)
                characters += static_cast<size_t>(field.GetLength());
        } while (csv.NextLine() != -1);
    }
    const LARGE_INTEGER read = Now();
    printf("CCsvFile %7d rows x %d fields: write %.3f s, read %.3f s (%zu characters)\n", rows, kFieldsPerRow,
           Seconds(start, written), Seconds(written, read), characters);
}

void TimeRegistry(int uses, int addresses)
{
    const LARGE_INTEGER start = Now();
    CCrossRefRegistry registry;
    registry.SetPosition(1, 0);
    TagUseRef reference;
    reference.m_PartName = "Part";
    reference.m_DeviceNumber = 1;
    for (int use = 0; use < uses; ++use)
    {
        // Only the address and the object number change between uses. With 10000 uses over 1000
        // addresses, uses 0, 1000, 2000 and so on share address 0.
        reference.m_AddressNumber = static_cast<uint32_t>(use % addresses);
        registry.SetObjectNumber(use);
        registry.ForwardTagReference(reference);
    }
    const LARGE_INTEGER end = Now();
    printf("CCrossRefRegistry %7d uses over %d addresses: %.3f s (%zu entries)\n", uses, addresses,
           Seconds(start, end), registry.TagUses().size());
}
} // namespace

int main(int argc, char** argv)
{
    char folder[MAX_PATH];
    GetTempPathA(sizeof folder, folder);
    const std::string path = std::string(folder) + "SerializationBench.csv";
    // An argument that is not a number gives scale 0. The registry loop then runs zero times, so
    // the remainder by zero addresses is not evaluated.
    const int scale = argc > 1 ? atoi(argv[1]) : 1;
    for (int rows : {10000 * scale, 100000 * scale})
        TimeCsv(path, rows);
    DeleteFileA(path.c_str());
    TimeRegistry(10000 * scale, 1000 * scale);
    TimeRegistry(100000 * scale, 10000 * scale);
    return 0;
}
