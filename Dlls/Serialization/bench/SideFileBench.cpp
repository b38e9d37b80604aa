// Times writing and reading the address comment file and the address list CSV of 10,000 and 100,000
// addresses; both should grow linearly. Prints one line per run.
#include <windows.h>

#include <cstdio>
#include <string>

#include "bench/BenchClock.h"
#include "CPtrArray.h"
#include "Records/Devices/BrowserAddressEntry.h"
#include "SideFiles/CAddressCommentFile.h"
#include "SideFiles/CAddressListCsv.h"

namespace
{
// Entries are heap objects held by plain pointer, so the caller must release them through Clear.
// The comment for i = 3 is: comment, "3". Its comma and quotes put the separator and the quote
// character inside the text.
void FillEntries(CPtrArray& entries, int count)
{
    for (int i = 0; i < count; ++i)
    {
        auto* entry = new BrowserAddressEntry;
        entry->m_DeviceText = "D";
        entry->m_AddressText.Format("D %d", i);
        entry->m_Address.m_AddressNumber = static_cast<uint32_t>(i);
        entry->m_Comment.Format("comment, \"%d\"", i);
        entries.Add(entry);
    }
}

// The array stores untyped pointers, hence the cast before delete. RemoveAll comes last, so no
// deleted pointer stays in the array.
void Clear(CPtrArray& entries)
{
    for (int i = 0; i < entries.GetSize(); ++i)
        delete static_cast<BrowserAddressEntry*>(entries[i]);
    entries.RemoveAll();
}

// The count read back is printed, not checked; a run that loses addresses shows it only by
// differing from the count written.
void Report(const char* file, int count, LARGE_INTEGER start, LARGE_INTEGER written, LARGE_INTEGER read,
            int readBack)
{
    std::printf("%-16s %7d addresses: write %.3f s, read %.3f s (%d read back)\n", file, count,
                Seconds(start, written), Seconds(written, read), readBack);
}

void TimeCommentFile(const std::string& path, int count)
{
    CPtrArray entries;
    FillEntries(entries, count);
    DeviceNameMapping mapping;
    mapping.Add({"D", 0, 99}, {"DM", 0, 99});
    const LARGE_INTEGER start = Now();
    // Each file object is a temporary that dies at the end of its statement, so its destruction
    // falls inside the interval being timed.
    CAddressCommentFile(entries, mapping, 0).Export(path.c_str());
    const LARGE_INTEGER written = Now();
    CPtrArray read;
    CAddressCommentFile(read, mapping, 0).Import(path.c_str());
    const LARGE_INTEGER done = Now();
    Report("address comments", count, start, written, done, static_cast<int>(read.GetSize()));
    Clear(entries);
    Clear(read);
}

void TimeAddressList(const std::string& path, int count)
{
    CPtrArray entries;
    FillEntries(entries, count);
    const LARGE_INTEGER start = Now();
    CAddressListCsv::Export(path.c_str(), entries);
    const LARGE_INTEGER written = Now();
    // The entries read back go into an array of their own, so its size counts only what Import
    // added, and the two Clear calls free separate objects.
    CPtrArray read;
    CAddressListCsv::Import(path.c_str(), read);
    const LARGE_INTEGER done = Now();
    Report("address list CSV", count, start, written, done, static_cast<int>(read.GetSize()));
    Clear(entries);
    Clear(read);
}
} // namespace

int main()
{
    char folder[MAX_PATH];
    GetTempPathA(sizeof folder, folder);
    const std::string comments = std::string(folder) + "SideFileBench.txt";
    const std::string list = std::string(folder) + "SideFileBench.csv";
    // Both sizes reuse the same two paths, so the files are deleted once, after the loop.
    for (int count : {10000, 100000})
    {
        TimeCommentFile(comments, count);
        TimeAddressList(list, count);
    }
    DeleteFileA(comments.c_str());
    DeleteFileA(list.c_str());
    return 0;
}
