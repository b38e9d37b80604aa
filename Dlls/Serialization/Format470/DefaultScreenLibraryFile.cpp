#include "Format470/DefaultScreenLibraryFile.h"

#include "WholeFileWriter.h"

CString DefaultScreenLibraryFile::PathFor(const CString& projectFolder, const CString& projectName)
{
    return projectFolder + projectName + ".U2F";
}

bool DefaultScreenLibraryFile::Write(const CString& path)
{
    const DefaultScreenLibraryBlock block;
    return WholeFileWriter::Write(path, &block, sizeof(block));
}
