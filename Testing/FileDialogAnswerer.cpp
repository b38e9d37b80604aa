/*
 * Stands in for the user of file dialogs: the constructor installs a static handler with the
 * object as its context, and each dialog then goes through Answer to Record, which notes it and
 * takes the next queued choice. One mutex guards the queue and the record of dialogs, so tests may
 * queue and read from another thread.
 */
#include "FileDialogAnswerer.h"

#include <gtest/gtest.h>

namespace
{
// A std::string must not be built from a null pointer, so an unset dialog text is recorded as
// empty.
std::string TextOf(LPCSTR text)
{
    return text != nullptr ? text : "";
}
} // namespace

FileDialogAnswerer::FileDialogAnswerer()
{
    m_pfnPrevious = CFileDialog::SetHandler(&FileDialogAnswerer::Answer, this, &m_pPreviousContext);
}

FileDialogAnswerer::~FileDialogAnswerer()
{
    // The handler goes back before the queue is checked. Nested answerers must end in reverse
    // order of creation.
    CFileDialog::SetHandler(m_pfnPrevious, m_pPreviousContext);
    std::lock_guard<std::mutex> guard(m_lock);
    EXPECT_TRUE(m_queued.empty()) << m_queued.size() << " queued file dialog answers were not used";
}

void FileDialogAnswerer::Choose(const std::string& path, DWORD filterIndex)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_queued.push_back(Choice{true, path, filterIndex, {}});
}

void FileDialogAnswerer::ChooseFiles(const std::string& folder, const std::vector<std::string>& names)
{
    std::lock_guard<std::mutex> guard(m_lock);
    // An empty list of names makes Record treat the folder as a single path.
    m_queued.push_back(Choice{true, folder, 1, names});
}

void FileDialogAnswerer::Cancel()
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_queued.push_back(Choice{false, std::string(), 0, {}});
}

std::vector<FileDialogAnswerer::Dialog> FileDialogAnswerer::Dialogs() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_dialogs;
}

size_t FileDialogAnswerer::Count() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_dialogs.size();
}

INT_PTR FileDialogAnswerer::Answer(CFileDialog& dialog, void* pContext)
{
    return static_cast<FileDialogAnswerer*>(pContext)->Record(dialog);
}

INT_PTR FileDialogAnswerer::Record(CFileDialog& dialog)
{
    std::lock_guard<std::mutex> guard(m_lock);
    const OPENFILENAMEA& ofn = dialog.m_ofn;
    // Recorded before the answer is applied, so the file name is the one the dialog proposed.
    m_dialogs.push_back(Dialog{dialog.IsOpenDialog() != FALSE, TextOf(ofn.lpstrTitle), TextOf(ofn.lpstrInitialDir),
                               TextOf(ofn.lpstrDefExt), std::string(dialog.GetFilter()), ofn.Flags,
                               std::string(dialog.GetPathName())});
    if (m_queued.empty())
        return IDCANCEL;
    // Copied, because pop_front destroys the queued element.
    const Choice choice = m_queued.front();
    m_queued.pop_front();
    if (!choice.ok)
        return IDCANCEL;
    if (choice.names.empty())
        dialog.SetPathName(choice.path.c_str());
    else
    {
        std::vector<CString> names;
        for (const std::string& name : choice.names)
            names.push_back(CString(name.c_str()));
        dialog.SetPathNames(choice.path.c_str(), names);
    }
    dialog.m_ofn.nFilterIndex = choice.filterIndex;
    return IDOK;
}
