// A fresh folder under the system's temporary folder for one test, removed with everything in it.
#pragma once
#include <string>
#include <vector>

class TempFolder
{
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // The folder's path with a trailing backslash.
    const std::string& Path() const { return m_path; }
    // The path of a file in the folder.
    std::string File(const std::string& name) const { return m_path + name; }
    // Writes a file of the given bytes into the folder and answers its path.
    std::string Write(const std::string& name, const std::string& bytes) const;
    // The bytes of a file, empty when it cannot be read.
    static std::string Read(const std::string& path);
    // The names of the files in a folder (a trailing backslash), sub-folders left out.
    static std::vector<std::string> FilesIn(const std::string& folder);
    // Removes a folder with everything in it (a trailing backslash is allowed); only a folder strictly
    // inside the temporary folder or the build folder, anything else is left alone.
    static void RemoveTree(const std::string& folder);

private:
    std::string m_path;
};
