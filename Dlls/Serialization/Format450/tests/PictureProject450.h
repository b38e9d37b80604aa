// What the 4.50 picture-file tests give the library around a project "Line" in a scratch folder: the
// project manager (the folder, the name, the companion switch of the project and of the project
// settings read beside a package), the project database's four container extensions and the message
// texts, each in its slot while the object lives; and the packed files the tests write and read.
#pragma once
#include <cstdint>
#include <string>

#include "RecordingWindow.h"
#include "SlotTableProcess.h"
#include "TempFolder.h"

class PictureProject450
{
public:
    explicit PictureProject450(SlotTableProcess& process);
    ~PictureProject450();
    PictureProject450(const PictureProject450&) = delete;
    PictureProject450& operator=(const PictureProject450&) = delete;

    TempFolder& Folder() { return m_folder; }
    const TempFolder& Folder() const { return m_folder; }
    // "Line." + the ending in the folder.
    std::string File(const char* ending) const { return m_folder.File(std::string("Line.") + ending); }
    // The bytes packed into the path, and a packed file's bytes expanded.
    void WritePacked(const std::string& path, const std::string& bytes);
    std::string Expanded(const std::string& packed) const;

    int32_t cardFlag = 1; // the project keeps a companion

private:
    SlotTableProcess& m_process;
    TempFolder m_folder;
    RecordingWindow m_projects, m_database, m_strings;
};
