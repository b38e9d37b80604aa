#include "PackedProjectFile.h"

#include <windows.h>

#include "ArchivePacker.h"
#include "CIniFile.h"
#include "ProgramUnderTest.h"
#include <fstream>

std::string PackedProjectFile::Make(const std::string& folder, const std::string& name, int model,
                                    const std::vector<File>& files)
{
    std::string source = folder + "source-" + name + "\\";
    if (!CreateDirectoryA(source.c_str(), nullptr))
        return std::string();
    // Scrambled with the installation's key, as the program's own libraries read it.
    CIniFile::LoadScrambleKeySetting(
        (ProgramUnderTest::InstallationFolder() + "CONFIGURATIONDATA\\VQ.INI").c_str());
    {
        CIniFile projectData((source + "Project.dat").c_str(), "PRJ", 1);
        projectData.WriteInt("OI", model);
        projectData.WriteInt("MOD", 3);
    }
    std::vector<std::string> packed = {source + "Project.dat"};
    for (const File& file : files)
    {
        std::ofstream(source + file.first, std::ios::binary) << file.second;
        packed.push_back(source + file.first);
    }
    std::string archive = folder + name + ".SVA";
    return ArchivePacker::Pack(packed, archive, source, ArchivePacker::MissingFile::Fails) ? archive
                                                                                           : std::string();
}
