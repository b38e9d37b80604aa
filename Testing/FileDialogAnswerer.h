// Answers every framework file dialog while it lives, so tests choose files without a display: each
// dialog is recorded (open or save, title, starting folder, default extension, filter, flags, the file
// name shown first) and answered with the next queued choice, a path and the filter it was chosen
// with, or a cancel; a dialog with nothing queued is cancelled. Installs itself with
// CFileDialog::SetHandler and restores the previous handler.
#pragma once
#include <windows.h>

#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "CFileDialog.h"

class FileDialogAnswerer
{
public:
    struct Dialog
    {
        bool open;
        std::string title;
        std::string initialFolder;
        std::string defaultExtension;
        std::string filter; // with "|" between its parts, as given
        DWORD flags;
        std::string fileName;
    };

    FileDialogAnswerer();
    ~FileDialogAnswerer();
    FileDialogAnswerer(const FileDialogAnswerer&) = delete;
    FileDialogAnswerer& operator=(const FileDialogAnswerer&) = delete;

    // The next dialog answers IDOK with this path, chosen with the filter of this index (from 1).
    void Choose(const std::string& path, DWORD filterIndex = 1);
    // The next dialog answers IDOK with these files of one folder (a dialog of several files).
    void ChooseFiles(const std::string& folder, const std::vector<std::string>& names);
    void Cancel();

    std::vector<Dialog> Dialogs() const;
    size_t Count() const;

private:
    struct Choice
    {
        bool ok;
        std::string path;
        DWORD filterIndex;
        std::vector<std::string> names; // several files of the folder in path
    };

    static INT_PTR Answer(CFileDialog& dialog, void* pContext);
    INT_PTR Record(CFileDialog& dialog);

    mutable std::mutex m_lock;
    std::deque<Choice> m_queued;
    std::vector<Dialog> m_dialogs;
    CFileDialog::Handler m_pfnPrevious = nullptr;
    void* m_pPreviousContext = nullptr;
};
