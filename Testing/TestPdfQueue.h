// The test run's PDF queue, when the run started a print spooler: the printer name Wine knows it by,
// the folder its PDF files land in, and the pages and text of a file, read with the system's PDF tools.
#pragma once
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

class TestPdfQueue
{
public:
    // Attributes
    // True when the run has a queue; waits (at most half a minute) until Wine lists it as a printer,
    // which it does once a program of the run has asked its spooler for the queue.
    bool IsAvailable() const;
    static std::string Printer();
    // The folder as a Windows path, with a trailing backslash.
    static std::string Folder();
    // A printer named as the print dialog names its choice (a DEVNAMES block the caller frees), so
    // that an application can take the queue, or any other printer, as its printer.
    static HGLOBAL DevNames(const std::string& printer = Printer());

    // Operations
    // The newest PDF file of the folder (its full path), empty when there is none.
    std::string NewestPdf() const;
    // Waits (at most a minute) for a newer complete file than the given one; empty when none came.
    std::string WaitForPdfAfter(const std::string& previous) const;
    // Every PDF file of the folder (full paths).
    std::vector<std::string> Pdfs() const;
    // Waits (at most a minute) for a complete file that is not among the given ones and whose text holds
    // the given words, as other test programs may print to the queue meanwhile; empty when none came.
    std::string WaitForNewPdfWith(const std::vector<std::string>& before, const std::string& words) const;
    // The same for a file whose title, the name of the printed document, holds the words.
    std::string WaitForNewPdfTitled(const std::vector<std::string>& before, const std::string& words) const;
    // The file's text (pdftotext), title and page count (pdfinfo); empty and 0 when the tools fail.
    std::string TextOf(const std::string& pdf) const;
    std::string TitleOf(const std::string& pdf) const;
    int PagesOf(const std::string& pdf) const;

private:
    std::string WaitForNewPdf(const std::vector<std::string>& before,
                              const std::function<bool(const std::string&)>& wanted) const;
    // Runs a program of the system (with its options) on the file's Unix path, then the words after, and
    // answers what it wrote.
    static std::string RunTool(const std::string& tool, const std::string& pdf, const std::string& after);
};
