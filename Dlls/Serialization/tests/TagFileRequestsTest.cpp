// The tag-file requests through the serializer's window: the empty tag files of a new project (1099)
// and the native tag table (1104, 1103), with the project manager, hub, project database and device
// manager as recording windows.
#include "ServiceWindowFixture.h"

#include "CXml.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/Hub/HubLinkMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "ExpectedBytes.h"
#include "Format470/Serializer470Builds.h"
#include "Records/Tags/CTagRefArray.h"
#include "SlotTable.h"
#include "TempFolder.h"
#include "XmlTestDocument.h"

namespace TagFileRequestsTests
{
// Requests go to the serializer's window, and the four recording windows answer what it asks of
// its neighbours. Their handlers capture this and read the members when a message arrives, so a
// test changes an answer by setting m_folder, m_name, m_hostFile or m_station0 before it sends the
// request.
class TagFileRequestsTest : public ServiceWindowFixture
{
protected:
    TagFileRequestsTest()
        : m_projectManager(
              [this](UINT message, WPARAM, LPARAM lParam) -> LRESULT
              {
                  // The cast is harmless for other messages because the pointer is written through
                  // only in the two branches below; everything else is just answered with 1.
                  auto* text = reinterpret_cast<CString*>(lParam);
                  if (message == WM_PM_GET_PROJECT_FOLDER)
                      *text = m_folder.c_str();
                  else if (message == WM_PM_GET_PROJECT_NAME)
                      *text = m_name.c_str();
                  return 1;
              }),
          m_hub(
              [this](UINT message, WPARAM wParam, LPARAM) -> LRESULT
              {
                  // With m_hostFile empty the hub answers 0 and leaves the caller's text alone,
                  // which is how a test reaches the serializer's own default name.
                  if (message != WM_HUB_GET_TAG_FILE_NAME || m_hostFile.empty())
                      return 0;
                  *reinterpret_cast<CString*>(wParam) = m_hostFile.c_str();
                  return 1;
              }),
          m_database(
              [](UINT message, WPARAM, LPARAM lParam) -> LRESULT
              {
                  if (message != WM_PDB_GET_NATIVE_TAG_TABLE_EXTENSION)
                      return 0;
                  *reinterpret_cast<CString*>(lParam) = "ntt";
                  // An unusual value on purpose of the check: NativeTagTableOfEveryStation expects
                  // the request to return this 7, which a plain success value of 1 could not show.
                  return 7;
              }),
          m_deviceManager(
              [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
              {
                  if (message != WM_DM_GET_HOST_TAG_DOCUMENT)
                      return 0;
                  int station = *reinterpret_cast<int*>(wParam);
                  // Stations are noted before the document is considered, so the list shows the
                  // ones without a document too. Those get the answer 1 with their array left as
                  // it came.
                  m_stationsAsked.push_back(station);
                  if (station == 0 && !m_station0.IsNull())
                      *reinterpret_cast<CTagRefArray*>(lParam) = CTagRefArray(m_station0.Get());
                  return 1;
              })
    {
        m_process.Table().RegisterSlot(SLOT_PROJECT_MANAGER, m_projectManager.Handle());
        m_process.Table().RegisterSlot(SLOT_HUB, m_hub.Handle());
        m_process.Table().RegisterSlot(SLOT_PROJECT_DB, m_database.Handle());
        m_process.Table().RegisterSlot(SLOT_DEVICE_MANAGER, m_deviceManager.Handle());
    }

    // Gives the root's name first and then the names of its direct children, in document order. A
    // file that is missing or does not parse gives an empty list, so a comparison fails without
    // touching a null root.
    static std::vector<std::string> ChildNames(const std::string& path)
    {
        CXml document;
        std::vector<std::string> names;
        if (!document.Open(path.c_str()))
            return names;
        CXmlNodePtr root = document.GetRoot();
        names.push_back(static_cast<LPCSTR>(root->GetName()));
        CXmlNodesPtr children = root->GetChildren();
        for (long i = 0; i < children->GetCount(); ++i)
            names.push_back(static_cast<LPCSTR>(children->GetItem(static_cast<int>(i))->GetName()));
        return names;
    }

    TempFolder m_project;
    // Initialised from m_project, which therefore has to be declared before it. The recording
    // windows come last, so they are destroyed before the members their handlers read.
    std::string m_folder = m_project.Path();
    std::string m_name = "Line4";
    std::string m_hostFile;
    XmlComRef<IXMLDOMNode> m_station0;
    std::vector<int> m_stationsAsked;
    RecordingWindow m_projectManager;
    RecordingWindow m_hub;
    RecordingWindow m_database;
    RecordingWindow m_deviceManager;
};

// Both files hold only the root and ChangedFile. The first request runs with a silent hub and
// yields ".host1.tag"; in the second the hub's suffix is appended to the project name as it
// stands, dot included, giving "Line4.host3.tag".
TEST_F(TagFileRequestsTest, NewProjectGetsTheInternalAndTheHostTagFile)
{
    const std::vector<std::string> empty = {"TagInfo", "ChangedFile"};
    EXPECT_EQ(Send(WM_SER_WRITE_TAG_INFO_XML, 0, nullptr), 1);
    EXPECT_EQ(ChildNames(m_project.File("Line4.Qen.tag")), empty);
    EXPECT_EQ(ChildNames(m_project.File("Line4.host1.tag")), empty) << "the name when the hub gives none";

    m_hostFile = ".host3.tag";
    EXPECT_EQ(Send(WM_SER_WRITE_TAG_INFO_XML, 0, nullptr), 1);
    EXPECT_EQ(ChildNames(m_project.File("Line4.host3.tag")), empty);
}

// Two separate reasons for refusal: a folder that does not exist, and an empty project name in a
// folder that does. In the second case a name built regardless would be just ".Qen.tag", so that
// is the file looked for.
TEST_F(TagFileRequestsTest, WithoutAProjectFolderNoTagFileIsWritten)
{
    m_folder = m_project.Path() + "Missing\\";
    EXPECT_EQ(Send(WM_SER_WRITE_TAG_INFO_XML, 0, nullptr), 0);
    m_name.clear();
    m_folder = m_project.Path();
    EXPECT_EQ(Send(WM_SER_WRITE_TAG_INFO_XML, 0, nullptr), 0);
    EXPECT_EQ(TempFolder::Read(m_project.File(".Qen.tag")), "");
}

TEST_F(TagFileRequestsTest, NativeTagTableOfEveryStation)
{
    m_station0 =
        ParsedXmlDocument("<TagInfo><Scope id=\"Controller\"><Device Tag=\"Motor\" Dim=\"\">"
                          "<DeviceAddress>12</DeviceAddress><CrossReference/></Device></Scope></TagInfo>");
    ASSERT_FALSE(m_station0.IsNull());
    // The older content shows through the exact comparison at the end that the table replaces the
    // file and is not appended to it.
    m_project.Write("Line4.ntt", "an older table");
    EXPECT_EQ(Send(WM_SER_WRITE_NATIVE_TAG_FILE, 0, nullptr), 7) << "the project database's answer";
    // All sixteen stations are asked, in rising order, although only station 0 has a document.
    EXPECT_EQ(m_stationsAsked, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));

    ExpectedBytes expected;
    // The head is one number and sixteen group offsets, 4 + 16 * 4 = 68 bytes, so group 0 starts
    // at 68.
    expected.U32(16).U32(68);
    // Group 0 is a 16-byte head, one 24-byte record and the name padded to 8 bytes, 48 in all.
    // Group 1 thus starts at 68 + 48 = 116, and each later group, being an empty head, 16 bytes
    // further on, up to 340 for group 15.
    const uint32_t group0Size = 16 + 24 + 8;
    for (uint32_t group = 1; group < 16; ++group)
        expected.U32(68 + group0Size + 16 * (group - 1));
    // The offsets inside a group count from the group's own start: the record lies at 16, behind
    // the head, and the text at 16 + 24 = 40.
    expected.U16(1).U16(0).U32(16).U32(40).U32(0);
    // The record repeats the text's offset 40 and gives its padded length 8, not the 5 letters of
    // the name; zeros fill it up to 24 bytes.
    expected.U16(12).U16(0).U32(40).U16(8).Raw(std::string(14, '\0'));
    expected.Raw(std::string("Motor") + std::string(3, '\0'));
    // A station without tags still has its 16-byte head, all zero, so the file is 68 + 48 + 15 *
    // 16 = 356 bytes long.
    for (int group = 1; group < 16; ++group)
        expected.Raw(std::string(16, '\0'));
    EXPECT_EQ(TempFolder::Read(m_project.File("Line4.ntt")), expected.Bytes());
}

TEST_F(TagFileRequestsTest, NativeTagTableThatCannotBeWrittenIsAFailure)
{
    m_folder = m_project.Path() + "Missing\\";
    EXPECT_EQ(Send(WM_SER_WRITE_NATIVE_TAG_FILE, 0, nullptr), 0);
    EXPECT_TRUE(m_stationsAsked.empty()) << "nothing is fetched without a place for the file";

    m_folder = m_project.Path();
    // A folder of the same name makes opening the file fail while the project folder itself is
    // fine, so this reaches the failure of the write and not the earlier folder check.
    CreateDirectoryA(m_project.File("Line4.ntt").c_str(), nullptr);
    EXPECT_EQ(Send(WM_SER_WRITE_NATIVE_TAG_FILE, 0, nullptr), 0) << "a folder in the file's place";
}

// The request is accepted with 1, yet no station's document is fetched and the project database
// gets no message at all.
TEST_F(TagFileRequestsTest, ClearingNativeTagsTouchesNothing)
{
    EXPECT_EQ(Send(WM_SER_NATIVE_TAGS_RESERVED, 0, nullptr), 1);
    EXPECT_TRUE(m_stationsAsked.empty());
    EXPECT_EQ(m_database.Received().size(), 0u);
}

TEST_F(TagFileRequestsTest, HostFileOfAProjectWithItsInternalDeviceFile)
{
    // Text that is not XML, so finding it unchanged shows that an existing internal file is
    // neither rewritten nor required to parse.
    m_project.Write("Line4.Qen.tag", "kept as it is");
    CString path = m_project.File("Line4.Host3.tag").c_str();
    int host = 3;
    // The path travels as a CString pointer in wParam and the host number as an int pointer in
    // lParam; both are needed, as the refusals further down show.
    EXPECT_EQ(Send(WM_SER_WRITE_STATION_TAG_XML, reinterpret_cast<WPARAM>(&path), &host), 1);
    EXPECT_EQ(ChildNames(static_cast<LPCSTR>(path)),
              (std::vector<std::string>{"TagInfo", "StationNo", "ChangedFile"}));
    CXml document;
    ASSERT_TRUE(document.Open(path));
    EXPECT_STREQ(document.GetRoot()->GetChild("StationNo")->GetValue(""), "3");
    EXPECT_STREQ(document.GetRoot()->GetChild("ChangedFile")->GetValue(""), "0");
    EXPECT_EQ(TempFolder::Read(m_project.File("Line4.Qen.tag")), "kept as it is");
}

// Only the host's file is asked for, but the internal one appears with it. The two differ by
// StationNo, which the internal file does not have.
TEST_F(TagFileRequestsTest, HostFileWritesAMissingInternalDeviceFileFirst)
{
    CString path = m_project.File("Line4.Host0.tag").c_str();
    int host = 0;
    EXPECT_EQ(Send(WM_SER_WRITE_STATION_TAG_XML, reinterpret_cast<WPARAM>(&path), &host), 1);
    EXPECT_EQ(ChildNames(m_project.File("Line4.Qen.tag")),
              (std::vector<std::string>{"TagInfo", "ChangedFile"}));
    EXPECT_EQ(ChildNames(static_cast<LPCSTR>(path)),
              (std::vector<std::string>{"TagInfo", "StationNo", "ChangedFile"}));
}

TEST_F(TagFileRequestsTest, HostFileRefusesPathsOutsideTheProject)
{
    TempFolder elsewhere;
    int host = 1;
    // The first path lies in another folder, the second is the bare project base without a host
    // file's ending, and the third begins with the right folder and name but climbs out with "..".
    // The last shows that comparing the beginning of the path is not enough.
    const std::string paths[] = {elsewhere.File("Line4.Host1.tag"), m_project.File("Line4"),
                                 m_project.File("Line4.Host1\\..\\..\\Other.tag")};
    for (const std::string& text : paths)
    {
        CString path = text.c_str();
        EXPECT_EQ(Send(WM_SER_WRITE_STATION_TAG_XML, reinterpret_cast<WPARAM>(&path), &host), 0) << text;
    }
    EXPECT_EQ(TempFolder::Read(elsewhere.File("Line4.Host1.tag")), "");
    EXPECT_EQ(Send(WM_SER_WRITE_STATION_TAG_XML, 0, &host), 0);
    CString path = m_project.File("Line4.Host1.tag").c_str();
    EXPECT_EQ(Send(WM_SER_WRITE_STATION_TAG_XML, reinterpret_cast<WPARAM>(&path), nullptr), 0);
    // The very path that fits the project is refused once the project has no name, since there is
    // nothing left to compare it with.
    m_name.clear();
    EXPECT_EQ(Send(WM_SER_WRITE_STATION_TAG_XML, reinterpret_cast<WPARAM>(&path), &host), 0);
    EXPECT_EQ(TempFolder::Read(m_project.File("Line4.Host1.tag")), "");
}

TEST_F(TagFileRequestsTest, HostFileIsWrittenForTheLastOfThe32Hosts)
{
    CString path = m_project.File("Line4.Host31.tag").c_str();
    int host = 31;
    EXPECT_EQ(Send(WM_SER_WRITE_STATION_TAG_XML, reinterpret_cast<WPARAM>(&path), &host), 1);
    CXml document;
    ASSERT_TRUE(document.Open(path));
    EXPECT_STREQ(document.GetRoot()->GetChild("StationNo")->GetValue(""), "31");
}

// The accepted hosts are 0 to 31, so -1 and 32 are the nearest values on either side.
TEST_F(TagFileRequestsTest, HostFileRefusesHostsOutsideThe32)
{
    CString path = m_project.File("Line4.Host1.tag").c_str();
    for (int host : {-1, 32, 255})
        EXPECT_EQ(Send(WM_SER_WRITE_STATION_TAG_XML, reinterpret_cast<WPARAM>(&path), &host), 0) << host;
    EXPECT_EQ(TempFolder::Read(m_project.File("Line4.Host1.tag")), "");
    // The internal file is missing here and would be made first for a valid host; that it stays
    // missing shows the host number is checked before anything is written.
    EXPECT_EQ(TempFolder::Read(m_project.File("Line4.Qen.tag")), "");
}

TEST_F(TagFileRequestsTest, RocTagFilesAreMadeOnlyWhereMissing)
{
    CString base = m_project.File("Line4").c_str();
    // Every host file but that of host 3 exists beforehand, so exactly one has to be made. These
    // requests cover 16 hosts, unlike the 32 of the single host file.
    for (int host = 0; host < 16; ++host)
        if (host != 3)
            m_project.Write("Line4.host" + std::to_string(host) + ".tag", "kept");
    m_project.Write("Line4.Qen.tag", "kept");
    EXPECT_EQ(Send(WM_SER_WRITE_NATIVE_TAG_XML, reinterpret_cast<WPARAM>(&base), &base), 1);
    EXPECT_EQ(TempFolder::Read(m_project.File("Line4.Qen.tag")), "kept");
    EXPECT_EQ(TempFolder::Read(m_project.File("Line4.host2.tag")), "kept");
    // Compared with a single host file this one has Scopes as well, holding one empty scope with
    // the id CONTROLLER.
    EXPECT_EQ(ChildNames(m_project.File("Line4.host3.tag")),
              (std::vector<std::string>{"TagInfo", "StationNo", "ChangedFile", "Scopes"}));
    CXml document;
    ASSERT_TRUE(document.Open(m_project.File("Line4.host3.tag").c_str()));
    EXPECT_STREQ(document.GetRoot()->GetChild("StationNo")->GetValue(""), "3");
    CXmlNodesPtr scopes = document.SelectNodes("/TagInfo/Scopes/*");
    ASSERT_EQ(scopes->GetCount(), 1);
    EXPECT_STREQ(scopes->GetItem(0)->GetName(), "Scope");
    EXPECT_STREQ(scopes->GetItem(0)->GetAttribute("id", ""), "CONTROLLER");
    EXPECT_FALSE(scopes->GetItem(0)->HasChildren());
}

TEST_F(TagFileRequestsTest, RocTagFilesOfANewProject)
{
    CString base = m_project.File("Line4").c_str();
    EXPECT_EQ(Send(WM_SER_WRITE_NATIVE_TAG_XML, reinterpret_cast<WPARAM>(&base), &base), 1);
    EXPECT_EQ(ChildNames(m_project.File("Line4.Qen.tag")),
              (std::vector<std::string>{"TagInfo", "ChangedFile"}));
    // Four names are the root and its three children. A file that was not made gives 0 names and
    // fails here with its host number.
    for (int host = 0; host < 16; ++host)
        EXPECT_EQ(ChildNames(m_project.File("Line4.host" + std::to_string(host) + ".tag")).size(), 4u)
            << host;
}

TEST_F(TagFileRequestsTest, RocTagFilesOnlyForTheOpenProject)
{
    TempFolder elsewhere;
    CString base = elsewhere.File("Line4").c_str();
    EXPECT_EQ(Send(WM_SER_WRITE_NATIVE_TAG_XML, reinterpret_cast<WPARAM>(&base), &base), 0);
    EXPECT_EQ(TempFolder::Read(elsewhere.File("Line4.host0.tag")), "");
    EXPECT_EQ(Send(WM_SER_WRITE_NATIVE_TAG_XML, 0, nullptr), 0);
    // The base now agrees with the folder the project manager reports, so the refusal can only
    // come from that folder not existing.
    m_folder = m_project.Path() + "Missing\\";
    base = (m_folder + "Line4").c_str();
    EXPECT_EQ(Send(WM_SER_WRITE_NATIVE_TAG_XML, reinterpret_cast<WPARAM>(&base), &base), 0)
        << "no project folder";
}
} // namespace TagFileRequestsTests
