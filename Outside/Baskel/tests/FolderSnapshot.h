// Test helper: every file below a folder with its bytes, keyed by the relative path, and every folder,
// so that a test can say exactly what an operation left behind (and that no temporary file stayed).
#pragma once
#include <map>
#include <set>
#include <string>

struct FolderSnapshot
{
    std::map<std::string, std::string> files; // "sub\\name.txt" -> bytes
    std::set<std::string> folders;            // "sub", "sub\\deeper"

    static FolderSnapshot Of(const std::string& folder);
    bool operator==(const FolderSnapshot& other) const
    {
        return files == other.files && folders == other.folders;
    }
};

// Writes a file below the folder, making the folders of its relative path first.
std::string WriteNestedFile(const std::string& folder, const std::string& relativePath,
                            const std::string& bytes);
