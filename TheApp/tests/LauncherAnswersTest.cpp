#include "LauncherAnswers.h"
#include "Contracts/Archive/ArchiveMessages.h"
#include "Contracts/Archive/FileListRecord.h"
#include "ExternalLinkFixture.h"
#include "Contracts/ExternalProcesses/ExternalProcessMessages.h"
#include "Contracts/Hub/HubLinkMessages.h"
#include "ParameterFile.h"

#include <gtest/gtest.h>

using namespace linktest;

namespace
{
using Items = std::vector<std::string>;

// A packed project holding the internal device's file, one host file and the project's data file.
std::string PackProject(ExternalLinkHost& host, const std::string& name)
{
    std::string source = host.folder.Path() + "Source\\";
    CreateDirectoryA(source.c_str(), nullptr);
    host.folder.Write("Source\\Line1.Qen.tag", "internal tags");
    host.folder.Write("Source\\Line1.host2.tag", "host tags");
    host.folder.Write("Source\\Project.dat", "[PRJ]");
    std::string packed = host.folder.File(name);
    HMODULE archive = LoadLibraryA((host.ProgramFolder() + "PLUGINS\\Baskel.dll").c_str());
    EXPECT_NE(nullptr, archive);
    FileListRecord request;
    for (const char* file : {"Line1.Qen.tag", "Line1.host2.tag", "Project.dat"})
        request.m_Files.Add((source + file).c_str());
    request.m_Target = packed.c_str();
    request.m_BaseFolder = source.c_str();
    EXPECT_NE(0, SendToSlot(SLOT_ARCHIVE, WM_ARCHIVE_PACK, 0, reinterpret_cast<LPARAM>(&request)));
    FreeLibrary(archive);
    return packed;
}

Items Answer(ExternalLinkHost& host, const char* request)
{
    return host.AnswerItems(host.ExchangeFile(std::string(request) + ".LParam.xml"));
}
} // namespace

TEST(LauncherAnswers, ProjectFileBaseNameIsTheNameBeforeItsFirstDot)
{
    const struct
    {
        const char* path;
        const char* name;
    } cases[] = {
        {"C:\\work\\line3.old.pack", "line3"},
        {"D:\\work\\line,3.pack", "line,3"},
        {"D:it's.pack", "it's"},
        {"plain", "plain"},
        {"", ""},
    };
    for (const auto& entry : cases)
        EXPECT_STREQ(entry.name, LauncherAnswers::ProjectFileBaseName(entry.path)) << entry.path;
}

TEST(LauncherAnswers, TagFilesAreCopiedOutOfThePackedProjectAndNamed)
{
    ExternalLinkHost host;
    CopyBuiltFile("PLUGINS\\Baskel.dll", host.ProgramFolder() + "PLUGINS");
    std::string packed = PackProject(host, "Line1.old.pack");
    std::string receiving = host.folder.Path() + "Receiving";
    CreateDirectoryA(receiving.c_str(), nullptr);
    ParameterFile::WriteKeyValue(host.ExchangeFile("WM_GET_TAG_FILES.LParam.xml").c_str(), "",
                                 packed.c_str());
    ParameterFile::WriteKeyValue(host.ExchangeFile("WM_GET_TAG_FILES.WParam.xml").c_str(), "",
                                 receiving.c_str());

    EXPECT_EQ(1, host.SendToHub(WM_GET_TAG_FILES));
    EXPECT_EQ("internal tags", TempFolder::Read(receiving + "\\Line1.Qen.tag"));
    EXPECT_EQ("host tags", TempFolder::Read(receiving + "\\Line1.host2.tag"));
    EXPECT_EQ("", TempFolder::Read(receiving + "\\Project.dat"));
    EXPECT_EQ((Items{"File0=Line1.Qen.tag", "File1=Line1.host2.tag"}), Answer(host, "WM_GET_TAG_FILES"));
    // The scratch folder two levels below the temp folder was made and is gone again.
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA((host.tempFolder + "\\Temp\\Temp").c_str()));
    host.Pump(50);
    EXPECT_EQ(std::vector<UINT>{WM_CLOSE}, host.mainWindow->Messages());
}

TEST(LauncherAnswers, TagFilesThatCannotBeUnpackedAnswerTheFailure)
{
    const char* cases[] = {"no request", "damaged pack", "no packer"};
    for (const char* failure : cases)
    {
        ExternalLinkHost host;
        if (std::string(failure) != "no packer")
            CopyBuiltFile("PLUGINS\\Baskel.dll", host.ProgramFolder() + "PLUGINS");
        std::string receiving = host.folder.Path() + "Receiving";
        CreateDirectoryA(receiving.c_str(), nullptr);
        if (std::string(failure) != "no request")
        {
            std::string packed = host.folder.Write("Line1.pack", "PK\x03\x04 cut short");
            ParameterFile::WriteKeyValue(host.ExchangeFile("WM_GET_TAG_FILES.LParam.xml").c_str(), "",
                                         packed.c_str());
            ParameterFile::WriteKeyValue(host.ExchangeFile("WM_GET_TAG_FILES.WParam.xml").c_str(), "",
                                         receiving.c_str());
        }
        EXPECT_EQ(0, host.SendToHub(WM_GET_TAG_FILES)) << failure;
        // Named after the packed file's base name, when there is one.
        Items named = std::string(failure) == "no request" ? Items{"File0=.Qen.tag", "File1=.host1.tag"}
                                                           : Items{"File0=Line1.Qen.tag", "File1=Line1.host1.tag"};
        EXPECT_EQ(named, Answer(host, "WM_GET_TAG_FILES")) << failure;
        EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA((receiving + "\\Line1.Qen.tag").c_str())) << failure;
        host.Pump(50);
        EXPECT_EQ(std::vector<UINT>{WM_CLOSE}, host.mainWindow->Messages()) << failure;
    }
}

TEST(LauncherAnswers, ModelTypeIsReadByTheApplicationThenAnswered)
{
    ExternalLinkHost host;
    ParameterFile::WriteKeyValue(host.ExchangeFile("WM_GET_MODEL_TYPE.LParam.xml").c_str(), "",
                                 "C:\\Line1.pack");
    EXPECT_EQ(0, host.SendToHub(WM_GET_MODEL_TYPE));
    std::vector<ExternalLinkHost::Posted> posted = host.TakePosted();
    ASSERT_EQ(1u, posted.size());
    EXPECT_EQ(WM_APPTHREAD_READ_MODEL_TYPE, posted[0].message);
    EXPECT_EQ("C:\\Line1.pack", posted[0].text);
    EXPECT_TRUE(host.mainWindow->Messages().empty());

    CString modelType = "VQ-4501T";
    host.SendToHub(WM_HUB_MODEL_TYPE_READ, 1, reinterpret_cast<LPARAM>(&modelType));
    EXPECT_EQ(Items{"ModelType=VQ-4501T"}, Answer(host, "WM_GET_MODEL_TYPE"));
    host.Pump(50);
    EXPECT_EQ(std::vector<UINT>{WM_CLOSE}, host.mainWindow->Messages());
}

TEST(LauncherAnswers, AModelTypeThatCannotBeReadIsAnsweredEmpty)
{
    // The application failed to read the file.
    ExternalLinkHost host;
    ParameterFile::WriteKeyValue(host.ExchangeFile("WM_GET_MODEL_TYPE.LParam.xml").c_str(), "",
                                 "C:\\Line1.pack");
    host.SendToHub(WM_GET_MODEL_TYPE);
    host.TakePosted();
    CString modelType = "stale";
    host.SendToHub(WM_HUB_MODEL_TYPE_READ, 0, reinterpret_cast<LPARAM>(&modelType));
    EXPECT_EQ(Items{"ModelType="}, Answer(host, "WM_GET_MODEL_TYPE"));

    // No request at all: nothing goes to the application; the empty answer is written at once.
    ExternalLinkHost without;
    without.SendToHub(WM_GET_MODEL_TYPE);
    EXPECT_TRUE(without.TakePosted().empty());
    EXPECT_EQ(Items{"ModelType="}, Answer(without, "WM_GET_MODEL_TYPE"));
    without.Pump(50);
    EXPECT_EQ(std::vector<UINT>{WM_CLOSE}, without.mainWindow->Messages());
}
