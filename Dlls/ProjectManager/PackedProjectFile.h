// The packed project file: the whole project folder in one archive, written by the archive packer in
// the project's parent folder (save mode 137) or in the project folder itself. The packer is loaded
// by its full path from the program's plug-in folder for each operation and answers in its slot while
// it is loaded.
#pragma once

#include <cstdint>

#include "CString.h"
#include "CStringArray.h"

class ProjectSettings;

class PackedProjectFile
{
public:
    // The project file's full path for the settings, the project folder and a model's first project-file
    // extension: in the parent folder for a packed project, else in the project folder.
    static CString TargetPath(const ProjectSettings& settings, const CString& projectFolder, int32_t modelCode);
    // Packs every file under the folder. The archive is written beside the old one and replaces it
    // only when complete, so a failed packing keeps the previous file. 1 when written.
    static int Pack(const CString& pluginsFolder, const ProjectSettings& settings, const CString& projectFolder,
                    CStringArray& fileList);
    // Unpacks the archive into the folder; 1 when the packer answered success.
    static int Unpack(const CString& pluginsFolder, const CString& archive, const CString& targetFolder);
    // The model's first project-file extension as the project database lists it, without the dot.
    static CString FirstProjectExtension(int32_t modelCode);
    // Appends the full path of every file under the folder, subfolders first met first; the side files
    // a killed save leaves (*.new, *.replaced, *.partial, the packer's bsk*.tmp) and lock files
    // (~*.tmp) stay out.
    static void CollectFolderFiles(const CString& folder, CStringArray& files);
};
