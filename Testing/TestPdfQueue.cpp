/*
 * Finds the PDF files that a test print queue writes and reads them with Unix tools under Wine.
 * The environment names the printer and its output folder. A test notes the existing files with
 * NewestPdf or Pdfs before it prints and hands them to a wait method, which polls the folder until
 * a new file has stopped growing. Text, title and page count come from pdftotext and pdfinfo, run
 * through RunTool.
 */
#include "TestPdfQueue.h"

#include <windows.h>
#include <commdlg.h>
#include <winspool.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>

namespace
{
std::string Variable(const char* name)
{
    const char* value = std::getenv(name);
    // getenv gives null for an unset variable, and a std::string must not be built from null.
    // Unset and empty look the same to the callers.
    return value != nullptr ? value : "";
}

ULONGLONG WriteTime(const WIN32_FIND_DATAA& data)
{
    // The time comes in two 32-bit halves; joined into one number, two times compare directly.
    return (static_cast<ULONGLONG>(data.ftLastWriteTime.dwHighDateTime) << 32) |
           data.ftLastWriteTime.dwLowDateTime;
}

ULONGLONG SizeOf(const std::string& path)
{
    WIN32_FILE_ATTRIBUTE_DATA data = {};
    // A file that cannot be queried has size 0, which the wait methods take as not ready yet.
    if (!GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data))
        return 0;
    return (static_cast<ULONGLONG>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
}

std::string UnixPath(const std::string& windowsPath)
{
    std::string path = windowsPath.substr(2); // the drive Z: is the Unix root
    for (char& c : path)
        if (c == '\\')
            c = '/';
    return path;
}
} // namespace

bool TestPdfQueue::IsAvailable() const
{
    const std::string printer = Printer();
    if (printer.empty())
        return false;
    // Waits at most 150 times 200 ms, about 30 seconds plus the time of the calls themselves.
    for (int tries = 0; tries < 150; ++tries)
    {
        // Opening the printer has Wine's spooler take the queues of the run's spooler into the
        // printer list that a device context is made from.
        HANDLE opened = nullptr;
        if (OpenPrinterA(const_cast<LPSTR>(printer.c_str()), &opened, nullptr))
            ClosePrinter(opened);
        if (HDC dc = CreateDCA(nullptr, printer.c_str(), nullptr, nullptr))
        {
            DeleteDC(dc);
            break;
        }
        Sleep(200);
    }
    return true;
}

std::string TestPdfQueue::Printer()
{
    return Variable("VQ_TEST_PRINTER");
}

std::string TestPdfQueue::Folder()
{
    // The variable holds a Unix path: /tmp/pdf becomes Z:\tmp\pdf\, with the closing backslash
    // that callers need to append a file name.
    std::string folder = "Z:" + Variable("VQ_TEST_PDF_FOLDER") + "/";
    for (char& c : folder)
        if (c == '/')
            c = '\\';
    return folder;
}

HGLOBAL TestPdfQueue::DevNames(const std::string& printer)
{
    const std::string driver = "WINSPOOL";
    // The 3 is for the closing nulls of the driver, the printer and the empty output name.
    // GMEM_ZEROINIT supplies them, so only the characters are copied below.
    const size_t size = sizeof(DEVNAMES) + driver.size() + printer.size() + 3;
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size);
    auto* names = static_cast<DEVNAMES*>(GlobalLock(block));
    char* text = reinterpret_cast<char*>(names);
    names->wDriverOffset = sizeof(DEVNAMES);
    std::copy(driver.begin(), driver.end(), text + names->wDriverOffset);
    // Offsets count characters from the start of the block. DEVNAMES takes 8 bytes, so WINSPOOL
    // stands at 8, the printer at 17 and, for a printer name of four letters, the output at 22,
    // the last of 23 bytes.
    names->wDeviceOffset = static_cast<WORD>(names->wDriverOffset + driver.size() + 1);
    std::copy(printer.begin(), printer.end(), text + names->wDeviceOffset);
    names->wOutputOffset = static_cast<WORD>(names->wDeviceOffset + printer.size() + 1);
    GlobalUnlock(block);
    return block;
}

std::string TestPdfQueue::NewestPdf() const
{
    WIN32_FIND_DATAA data = {};
    HANDLE find = FindFirstFileA((Folder() + "*.pdf").c_str(), &data);
    if (find == INVALID_HANDLE_VALUE)
        return std::string();
    std::string newest;
    ULONGLONG newestTime = 0;
    do
    {
        // With equal write times the file listed later wins.
        if (newest.empty() || WriteTime(data) >= newestTime)
        {
            newest = Folder() + data.cFileName;
            newestTime = WriteTime(data);
        }
    } while (FindNextFileA(find, &data));
    FindClose(find);
    return newest;
}

std::string TestPdfQueue::WaitForPdfAfter(const std::string& previous) const
{
    // The pauses add up to about a minute, and each size check adds 300 ms; after that the answer
    // is an empty path.
    for (int tick = 0; tick < 600; ++tick)
    {
        const std::string newest = NewestPdf();
        // A new file is known by its path alone, so one written again under the previous name does
        // not count.
        if (!newest.empty() && newest != previous)
        {
            // Complete once its size holds still.
            const ULONGLONG size = SizeOf(newest);
            Sleep(300);
            if (size > 0 && size == SizeOf(newest))
                return newest;
        }
        Sleep(100);
    }
    return std::string();
}

std::vector<std::string> TestPdfQueue::Pdfs() const
{
    std::vector<std::string> pdfs;
    WIN32_FIND_DATAA data = {};
    HANDLE find = FindFirstFileA((Folder() + "*.pdf").c_str(), &data);
    if (find == INVALID_HANDLE_VALUE)
        return pdfs;
    do
        pdfs.push_back(Folder() + data.cFileName);
    while (FindNextFileA(find, &data));
    FindClose(find);
    return pdfs;
}

std::string TestPdfQueue::WaitForNewPdfWith(const std::vector<std::string>& before, const std::string& words) const
{
    // The lambda may hold words by reference because WaitForNewPdf calls it only before returning.
    return WaitForNewPdf(before, [this, &words](const std::string& pdf)
                         { return TextOf(pdf).find(words) != std::string::npos; });
}

std::string TestPdfQueue::WaitForNewPdfTitled(const std::vector<std::string>& before, const std::string& words) const
{
    return WaitForNewPdf(before, [this, &words](const std::string& pdf)
                         { return TitleOf(pdf).find(words) != std::string::npos; });
}

// Polls until a file outside before satisfies wanted. A complete file that does not is added to
// seen, so the tools are not run on it again; without a match the result is an empty path.
std::string TestPdfQueue::WaitForNewPdf(const std::vector<std::string>& before,
                                        const std::function<bool(const std::string&)>& wanted) const
{
    std::vector<std::string> seen = before; // files already read whole, or there before
    for (int tick = 0; tick < 200; ++tick)
    {
        for (const std::string& pdf : Pdfs())
        {
            if (std::find(seen.begin(), seen.end(), pdf) != seen.end())
                continue;
            const ULONGLONG size = SizeOf(pdf);
            Sleep(300);
            // The file is not added to seen, so a later tick looks at it again.
            if (size == 0 || size != SizeOf(pdf))
                continue; // still being written
            if (wanted(pdf))
                return pdf;
            // Only a file that reads as a whole PDF is passed over for good: a spooler that pauses
            // longer than the size check waits leaves a part that is read again on the next tick.
            if (PagesOf(pdf) > 0)
                seen.push_back(pdf);
        }
        Sleep(300);
    }
    return std::string();
}

std::string TestPdfQueue::TextOf(const std::string& pdf) const
{
    // The dash makes pdftotext write to its standard output, which RunTool redirects into a file.
    return RunTool("/usr/bin/pdftotext -layout", pdf, "-");
}

std::string TestPdfQueue::TitleOf(const std::string& pdf) const
{
    std::istringstream info(RunTool("/usr/bin/pdfinfo", pdf, ""));
    // The label takes six characters, so the search for the value starts at 6 and skips the
    // padding: "Title:   Report" gives "Report".
    for (std::string line; std::getline(info, line);)
        if (line.rfind("Title:", 0) == 0)
            return line.substr(line.find_first_not_of(' ', 6));
    return std::string();
}

int TestPdfQueue::PagesOf(const std::string& pdf) const
{
    std::istringstream info(RunTool("/usr/bin/pdfinfo", pdf, ""));
    for (std::string line; std::getline(info, line);)
    {
        if (line.rfind("Pages:", 0) == 0)
            return std::atoi(line.c_str() + 6);
    }
    // No Pages line means that pdfinfo could not read the file; WaitForNewPdf then tries it again.
    return 0;
}

// Wine starts a Unix program given by its Unix path but does not wait for it: the output is written to a
// scratch file and renamed when complete, and the rename is what is waited for.
std::string TestPdfQueue::RunTool(const std::string& tool, const std::string& pdf, const std::string& after)
{
    // Both names end in something other than .pdf, so the searches for *.pdf do not find them.
    const std::string output = pdf + ".txt";
    const std::string scratch = output + ".part";
    // An output left by an earlier call for the same PDF would end the wait below at once with old
    // text.
    DeleteFileA(output.c_str());
    // The semicolon runs mv even when the tool fails, so the wait ends in that case too, and 2>&1
    // puts the tool's error messages into the result.
    std::string command = "/bin/sh -c \"" + tool + " '" + UnixPath(pdf) + "' " + after + " > '" +
                          UnixPath(scratch) + "' 2>&1; mv '" + UnixPath(scratch) + "' '" + UnixPath(output) +
                          "'\"";
    STARTUPINFOA startup = {};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process = {};
    if (!CreateProcessA(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process))
        return std::string();
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    // Gives up after 600 pauses of 100 ms, about a minute. If the output never appears, the stream
    // does not open and the result is empty.
    for (int tick = 0; tick < 600 && GetFileAttributesA(output.c_str()) == INVALID_FILE_ATTRIBUTES; ++tick)
        Sleep(100);
    std::ifstream file(output);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}
