#include "Format470/DefaultScreenLibraryFile.h"

#include <string>

#include "SideFiles/SoundLibraryFile.h"
#include "WholeFileWriter.h"

CString DefaultScreenLibraryFile::PathFor(const CString& projectFolder, const CString& projectName)
{
    return projectFolder + projectName + ".U2F";
}

bool DefaultScreenLibraryFile::Write(const CString& path)
{
    const std::string image = SoundLibraryFile::EmptyImage();
    return WholeFileWriter::Write(path, image.data(), static_cast<uint32_t>(image.size()));
}
