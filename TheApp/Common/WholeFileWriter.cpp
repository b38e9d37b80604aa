/*
 * Puts new content in a side file, forces it to the disk and renames it over the target, so the
 * target's name leads to the old content or the new. Write takes all the steps for bytes in
 * memory, CommitWritten the last two for a file already written; both end in ReplaceTarget.
 */
#include "WholeFileWriter.h"

#include <windows.h>

bool WholeFileWriter::Write(const CString& path, const void* bytes, uint32_t size)
{
    const CString sidePath = path + ".new";
    HANDLE file =
        ::CreateFileA(sidePath, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    DWORD written = 0;
    bool complete = ::WriteFile(file, bytes, size, &written, nullptr) && written == size;
    // On the disk before it takes the target's place, so that a crash leaves one of the two whole.
    complete = complete && ::FlushFileBuffers(file);
    // The close stands first so that it runs even after a failed write. It must come before the
    // rename, since the handle shares nothing.
    complete = ::CloseHandle(file) && complete;
    if (complete && ReplaceTarget(sidePath, path))
        return true;
    ::DeleteFileA(sidePath);
    return false;
}

namespace
{
constexpr int kReplaceAttempts = 20;
constexpr DWORD kReplaceRetryMilliseconds = 100;

bool HeldByAnotherProgram(DWORD error)
{
    // Windows also reports a replacement of an open target as access denied, so a lasting denial
    // uses up all the attempts too.
    return error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION || error == ERROR_ACCESS_DENIED;
}
}

bool WholeFileWriter::FlushFile(const CString& path)
{
    // Flushing needs write access, and sharing nothing makes this fail while the writer still has
    // the file open.
    HANDLE file = ::CreateFileA(path, GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    const bool flushed = ::FlushFileBuffers(file) != FALSE;
    return ::CloseHandle(file) && flushed;
}

bool WholeFileWriter::CommitWritten(const CString& writtenPath, const CString& path)
{
    return FlushFile(writtenPath) && ReplaceTarget(writtenPath, path);
}

bool WholeFileWriter::ReplaceTarget(const CString& writtenPath, const CString& path)
{
    for (int attempt = 1;; ++attempt)
    {
        if (::MoveFileExA(writtenPath, path, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            return true;
        // The last attempt returns without a wait: 20 attempts have 19 pauses of 100 ms between
        // them, 1.9 seconds.
        if (attempt == kReplaceAttempts || !HeldByAnotherProgram(::GetLastError()))
            return false;
        ::Sleep(kReplaceRetryMilliseconds);
    }
}
