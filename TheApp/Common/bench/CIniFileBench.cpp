// Times CIniFile on a settings file of 10,000 keys in 1,000 sections, key by key and in whole-file
// mode, and whole-file mode again at twice and four times the size to show that it grows linearly:
// once saved at the end, once saved after every batch of sections as the project writers do.
#include "CIniFile.h"

#include <windows.h>

#include "bench/BenchClock.h"
#include <cstdio>
#include <string>

namespace
{
const int kKeysPerSection = 10;
const int kSectionsPerBatch = 10;

std::string SectionName(int section)
{
    return "Section" + std::to_string(section);
}
std::string KeyName(int key)
{
    return "Key" + std::to_string(key);
}

// Writes every key, in whole-file mode saved at the end or after every batch; answers the milliseconds
// taken.
double WriteAll(const std::string& path, int sections, bool wholeFile, bool batched = false)
{
    DeleteFileA(path.c_str());
    LARGE_INTEGER start = Now();
    CIniFile ini(path.c_str(), 0);
    ini.SetWholeFileMode(wholeFile);
    if (wholeFile)
        ini.Open(TRUE);
    for (int s = 0; s < sections; ++s)
    {
        for (int k = 0; k < kKeysPerSection; ++k)
            ini.WriteInt(KeyName(k).c_str(), s * kKeysPerSection + k, SectionName(s).c_str());
        if (batched && s % kSectionsPerBatch == kSectionsPerBatch - 1)
            ini.Save();
    }
    if (wholeFile)
        ini.Save();
    return Milliseconds(start);
}

// Reads every key back and checks it; answers the milliseconds taken, or -1 on a wrong value.
double ReadAll(const std::string& path, int sections, bool wholeFile)
{
    LARGE_INTEGER start = Now();
    CIniFile ini(path.c_str(), 0);
    ini.SetWholeFileMode(wholeFile);
    if (wholeFile)
        ini.Open(FALSE);
    for (int s = 0; s < sections; ++s)
        for (int k = 0; k < kKeysPerSection; ++k)
            if (ini.GetInt(KeyName(k).c_str(), -1, SectionName(s).c_str()) != s * kKeysPerSection + k)
                return -1;
    return Milliseconds(start);
}

void Report(const char* mode, int sections, double writeMs, double readMs)
{
    printf("%-12s %6d keys %5d sections   write %9.1f ms   read %9.1f ms\n", mode, sections * kKeysPerSection,
           sections, writeMs, readMs);
}
} // namespace

int main()
{
    char folder[MAX_PATH];
    GetTempPathA(MAX_PATH, folder);
    std::string path = std::string(folder) + "CIniFileBench.ini";

    double write = WriteAll(path, 1000, false);
    Report("key by key", 1000, write, ReadAll(path, 1000, false));
    for (int sections : {1000, 2000, 4000})
    {
        write = WriteAll(path, sections, true);
        Report("whole file", sections, write, ReadAll(path, sections, true));
    }
    for (int sections : {1000, 2000, 4000})
    {
        write = WriteAll(path, sections, true, true);
        Report("batches", sections, write, ReadAll(path, sections, true));
    }
    DeleteFileA(path.c_str());
    return 0;
}
