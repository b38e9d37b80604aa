#include "ProgramFolderLibrary.h"

#include "PlainFileName.h"
#include "ProgramFolder.h"

namespace
{
// SetDllDirectory("") takes the current folder out of the search order; the previous setting is put
// back afterwards so that the process keeps its own search rules.
class CurrentFolderOutOfSearch
{
public:
    CurrentFolderOutOfSearch()
    {
        DWORD length = ::GetDllDirectoryA(MAX_PATH, m_previous);
        m_hadDirectory = length > 0 && length < MAX_PATH;
        ::SetDllDirectoryA("");
    }
    ~CurrentFolderOutOfSearch() { ::SetDllDirectoryA(m_hadDirectory ? m_previous : nullptr); }

private:
    char m_previous[MAX_PATH] = {};
    bool m_hadDirectory = false;
};
} // namespace

ProgramFolderLibrary::ProgramFolderLibrary(const CString& folder, const CString& name)
{
    if (!IsPlainFileName(name) || folder.IsEmpty())
        return;
    CString path = folder + name;
    if (::GetFileAttributesA(path) == INVALID_FILE_ATTRIBUTES)
        return;
    CurrentFolderOutOfSearch guard;
    m_module = ::LoadLibraryExA(path, nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
}

ProgramFolderLibrary::~ProgramFolderLibrary()
{
    if (m_module != nullptr)
        ::FreeLibrary(m_module);
}

CString ProgramFolderLibrary::Subfolder(const char* folderName)
{
    CString program = MainProgramFolder();
    return program.IsEmpty() ? CString() : program + folderName + "\\";
}
