/*
 * Makes a folder with a name of its own for a test and deletes its whole tree with the object.
 * Each deletion goes through RemoveTree, which first asks MayRemove whether the path lies below a
 * permitted root and otherwise does nothing. Files are written and read as raw bytes.
 */
#include "TempFolder.h"

#include <windows.h>
#include <shellapi.h>
#include <fstream>
#include <sstream>
#include <stdexcept>

TempFolder::TempFolder()
{
    char base[MAX_PATH];
    GetTempPathA(MAX_PATH, base);
    static unsigned counter = 0;
    // CreateDirectoryA fails when the name is taken; the raised counter then gives the next
    // attempt a new one. The process id keeps programs that run side by side apart.
    for (int attempt = 0; attempt < 1000; ++attempt)
    {
        char name[MAX_PATH];
        wsprintfA(name, "%svqtest-%lu-%u-%u", base, GetCurrentProcessId(), GetTickCount(), ++counter);
        if (CreateDirectoryA(name, nullptr))
        {
            m_path = std::string(name) + "\\";
            return;
        }
    }
    throw std::runtime_error("cannot create a temporary folder");
}

TempFolder::~TempFolder()
{
    RemoveTree(m_path);
}

namespace
{
std::string Lower(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
    return text;
}

// A tree is removed only strictly inside the temporary folder or the build folder (the parent of the
// test program's folder), so that a damaged path can never take anything else with it.
bool MayRemove(const std::string& folder)
{
    // A path with two dots could begin with a permitted root and still lead out of it.
    if (folder.find("..") != std::string::npos)
        return false;
    char temp[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, temp);
    char program[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, program, MAX_PATH);
    std::string build(program);
    // The first cut drops the file name, the second the program's folder: C:\b\tests\t.exe becomes
    // C:\b\tests, then C:\b\.
    build = build.substr(0, build.rfind('\\'));
    build = build.substr(0, build.rfind('\\') + 1);
    std::string path = Lower(folder);
    for (std::string root : {std::string(temp), build})
    {
        root = Lower(root);
        // A root of three characters or fewer, such as C:\, would permit a whole drive and is
        // refused. The path must be longer than the root, so the root itself does not match.
        if (root.size() > 3 && path.size() > root.size() && path.compare(0, root.size(), root) == 0)
            return true;
    }
    return false;
}
} // namespace

void TempFolder::RemoveTree(const std::string& folder)
{
    if (!MayRemove(folder))
        return;
    // SHFileOperation wants a double-null-terminated list and no trailing backslash.
    std::string from = folder;
    if (!from.empty() && from.back() == '\\')
        from.pop_back();
    // c_str() ends with one null; this one before it makes the pair that closes the list.
    from.push_back('\0');
    SHFILEOPSTRUCTA op = {};
    op.wFunc = FO_DELETE;
    op.pFrom = from.c_str();
    // The flags keep the shell from opening a question, progress or error window, which would hold
    // up a test run.
    op.fFlags = FOF_NOCONFIRMATION | FOF_NOERRORUI | FOF_SILENT;
    SHFileOperationA(&op);
}

std::string TempFolder::Write(const std::string& name, const std::string& bytes) const
{
    std::string path = File(name);
    std::ofstream out(path, std::ios::binary);
    out << bytes;
    return path;
}

std::string TempFolder::Read(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> TempFolder::FilesIn(const std::string& folder)
{
    std::vector<std::string> names;
    WIN32_FIND_DATAA found;
    HANDLE search = ::FindFirstFileA((folder + "*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return names;
    // The search also yields the entries . and .., which carry the directory attribute and drop
    // out with the sub-folders.
    do
        if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0)
            names.push_back(found.cFileName);
    while (::FindNextFileA(search, &found));
    ::FindClose(search);
    return names;
}
