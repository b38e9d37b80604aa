// Rewriting the uses of a host's tags in the documents the device manager holds: the element found by
// scope and name, a new element under the parent tag, the host file, the notice to the tag editor.
#include "TagInfo/CHostTagInfoFile.h"

#include <gtest/gtest.h>
#include <objbase.h>

#include <string>
#include <vector>

#include "CXml.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/ExternalProcesses/ExternalProcessMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "ParameterFile.h"
#include "Records/Tags/CTagRefArray.h"
#include "Records/Tags/TagEntry.h"
#include "SlotTableProcess.h"
#include "TagEditorProgram.h"
#include "TagTextsDouble.h"
#include "TempFolder.h"
#include "XmlTestDocument.h"

namespace CHostTagInfoFileTests
{
// Two scopes each hold a tag named Motor, so a search by name alone could hit the wrong one. The
// controller's Motor already has its five values and a nested member, which lets the tests see
// values replaced and uses placed before the member; the one in Line1 is empty.
const char kHostDocument[] =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?><TagInfo><StationNo>1</StationNo><ChangedFile>0</ChangedFile>"
    "<Scope id=\"Controller\"><Device Tag=\"Motor\" DataType=\"UDT\" Comment=\"\" Used=\"0\" Dim=\"\">"
    "<Key>old</Key><DeviceID>9</DeviceID><DeviceAddress>1</DeviceAddress><PortNo>1</PortNo><Bit>0</Bit>"
    "<Device Tag=\"Motor.Speed\" DataType=\"DINT\" Comment=\"\" Used=\"0\" Dim=\"\"/></Device></Scope>"
    "<Scope id=\"Line1\"><Device Tag=\"Motor\" DataType=\"BOOL\" Used=\"0\" Dim=\"\"/></Scope></TagInfo>";

// Runs the host file code against recording windows for its neighbours. The device manager's
// answers come from m_document and m_record, the project database leads it to m_exchange for the
// notice, and the lists of asked hosts, asked names and registered tags show what was requested.
class CHostTagInfoFileTest : public ::testing::Test
{
protected:
    CHostTagInfoFileTest()
        : m_deviceManager(
              [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
              {
                  if (message == WM_DM_GET_HOST_TAG_DOCUMENT)
                  {
                      int host = *reinterpret_cast<int*>(wParam);
                      m_askedHosts.push_back(host);
                      // Hosts 1 and 31 get the same document. It stays in use for the whole test,
                      // so uses written by one Update are still there for the next and the
                      // expected counts add up.
                      if (host == 1 || (host == 31 && m_withHost31))
                          *reinterpret_cast<CTagRefArray*>(lParam) = CTagRefArray(m_document.Get());
                  }
                  if (message == WM_DM_ADD_HOST_TAG)
                  {
                      // The host of each registration is checked in here, where it arrives, so a
                      // test that reads another host has to set m_readHost first.
                      EXPECT_EQ(*reinterpret_cast<int*>(wParam), m_readHost);
                      m_registered.push_back(*reinterpret_cast<TagEntry*>(lParam));
                  }
                  if (message == WM_DM_GET_LISTED_TAG)
                  {
                      auto* record = reinterpret_cast<TagEntry*>(lParam);
                      // The name asked for has to be noted before the next line, which overwrites
                      // the whole record with the listed one.
                      m_askedNames.push_back(static_cast<LPCSTR>(record->m_Name));
                      *record = m_record;
                  }
                  return 1;
              }),
          m_database(
              [this](UINT message, WPARAM, LPARAM lParam) -> LRESULT
              {
                  if (message != WM_PDB_GET_EXCHANGE_FOLDER)
                      return 0;
                  *reinterpret_cast<CString*>(lParam) = m_exchange.Path().c_str();
                  return 1;
              }),
          m_hub(
              [](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
              {
                  if (message != WM_HUB_VALIDATE_INTEGER)
                      return 0;
                  CString text = *reinterpret_cast<CString*>(wParam);
                  // Accepts a text of digits with an optional leading minus: "12" and "-3" give 1,
                  // while "" and "1a" give 0. The verdict goes through lParam; the return value
                  // only says that the message was handled.
                  bool digits = !text.IsEmpty();
                  for (int i = 0; i < text.GetLength(); ++i)
                      digits = digits && ((text[i] >= '0' && text[i] <= '9') || (i == 0 && text[i] == '-'));
                  *reinterpret_cast<int32_t*>(lParam) = digits ? 1 : 0;
                  return 1;
              })
    {
        // COM has to be running on this thread before the document below is parsed.
        CoInitialize(nullptr);
        m_process.Table().RegisterSlot(SLOT_HUB, m_hub.Handle());
        m_document = ParsedXmlDocument(kHostDocument);
        // Written in capitals while the document's id is "Controller", so finding the element
        // depends on scopes being compared without regard to case.
        m_record.m_Scope = "CONTROLLER";
        m_record.m_Parent = "Motor";
        m_record.m_DataType = "DINT";
        m_record.m_Comment = "Torque limit";
        m_record.m_Dim1 = 10;
        m_process.Table().RegisterSlot(SLOT_DEVICE_MANAGER, m_deviceManager.Handle());
        m_process.Table().RegisterSlot(SLOT_PROJECT_DB, m_database.Handle());
        m_process.Table().RegisterSlot(SLOT_TAG_EDITOR, m_tagEditor.Handle());
    }
    ~CHostTagInfoFileTest() override { CoUninitialize(); }

    // One use of a tag by an object on a screen. Kind 0 is written as "Base Screen", the number as
    // the ID of ScreenNo.
    static CrossReferenceEntry Use(int32_t number, int32_t objectNo)
    {
        CrossReferenceEntry reference;
        reference.Kind = 0;
        reference.Number = number;
        reference.ObjectNo = objectNo;
        reference.PartName = "Lamp";
        reference.Used = 1;
        return reference;
    }

    // Writes one entry with a file object made anew for each call, so nothing carries over between
    // calls except the document the device manager hands out.
    BOOL Update(const char* name, std::vector<CrossReferenceEntry> uses)
    {
        CHostTagInfoFile file;
        TagInfoEntry entry;
        entry.Name = name;
        entry.Key = "K1";
        entry.DeviceID = 2;
        entry.DeviceAddress = 300;
        entry.PortNo = 1;
        entry.Bit = 4;
        entry.Kind = TAG_KIND_NATIVE;
        entry.CrossReferences = uses;
        file.m_Entries.push_back(entry);
        return file.UpdateCrossReferences(m_pathBase.c_str());
    }

    // The element of a tag in the saved host file, by an XPath expression.
    CXmlNodePtr Saved(CXml& document, const char* expression)
    {
        // Reads the file from disk and not m_document, so the tests judge what was really saved.
        EXPECT_TRUE(document.Open((m_pathBase + ".Host1.tag").c_str()));
        return document.SelectSingleNode(expression);
    }

    static std::vector<std::string> ChildNames(CXmlNode& node)
    {
        std::vector<std::string> names;
        CXmlNodesPtr children = node.GetChildren();
        for (long i = 0; i < children->GetCount(); ++i)
            names.push_back(static_cast<LPCSTR>(children->GetItem(static_cast<int>(i))->GetName()));
        return names;
    }

    // The notice is a key and a value in the exchange folder. The key is TCE and the value the
    // path of the host file saved last, or empty when none was saved.
    CString NoticeValue()
    {
        CString key;
        CString value;
        EXPECT_TRUE(ParameterFile::ReadKeyValue((m_exchange.Path() + "WM_REFRESH_CRW.LParam.xml").c_str(),
                                                key, value));
        EXPECT_STREQ(key, "TCE");
        return value;
    }

    SlotTableProcess m_process;
    // Built from m_process, which must be declared before it.
    TagTextsDouble m_texts{m_process};
    TempFolder m_project;
    TempFolder m_exchange;
    std::string m_pathBase = m_project.File("Line4");
    XmlComRef<IXMLDOMNode> m_document;
    TagEntry m_record;
    std::vector<std::string> m_askedNames;
    std::vector<int> m_askedHosts;
    std::vector<TagEntry> m_registered;
    int m_readHost = 1;
    bool m_withHost31 = false;
    RecordingWindow m_deviceManager;
    RecordingWindow m_database;
    RecordingWindow m_tagEditor;
    RecordingWindow m_hub;
};

TEST_F(CHostTagInfoFileTest, AFoundElementGetsTheEntrysValuesAndKeepsItsEarlierUses)
{
    ASSERT_FALSE(m_document.IsNull());
    EXPECT_TRUE(Update("PLC1:Motor", {Use(5, 12), Use(6, 1)}));
    // Forgets the messages of the first update, so the order checked at the end belongs to the
    // second alone.
    m_tagEditor.Clear();
    EXPECT_TRUE(Update("PLC1:Motor", {Use(5, 12), Use(6, 1)})) << "the same uses again";
    EXPECT_EQ(m_askedNames, (std::vector<std::string>{"Motor", "Motor"})) << "the part after ':'";

    CXml document;
    CXmlNodePtr motor = Saved(document, "/TagInfo/Scope[@id='Controller']/Device[@Tag='Motor']");
    ASSERT_FALSE(motor->IsEmpty());
    // The five values are replaced where they stand and not added again. The uses of both updates,
    // 2 + 2, follow them and come before the nested Device, though that was there first.
    EXPECT_EQ(ChildNames(*motor),
              (std::vector<std::string>{"Key", "DeviceID", "DeviceAddress", "PortNo", "Bit", "CrossReference",
                                        "CrossReference", "CrossReference", "CrossReference", "Device"}));
    EXPECT_STREQ(motor->GetAttribute("Used", ""), "4") << "the earlier uses stay and are counted";
    EXPECT_STREQ(motor->GetChild("Key")->GetValue(""), "K1");
    EXPECT_STREQ(motor->GetChild("DeviceAddress")->GetValue(""), "300");
    CXmlNodePtr use = motor->GetChild("CrossReference");
    EXPECT_EQ(ChildNames(*use),
              (std::vector<std::string>{"ScreenType", "ScreenNo", "ObjectNo", "PartName", "Used"}));
    EXPECT_STREQ(use->GetChild("ScreenType")->GetValue(""), "Base Screen");
    EXPECT_STREQ(use->GetChild("ScreenNo")->GetAttribute("ID", ""), "5");
    EXPECT_STREQ(use->GetChild("ObjectNo")->GetValue(""), "12");

    CXmlNodePtr other = Saved(document, "/TagInfo/Scope[@id='Line1']/Device[@Tag='Motor']");
    EXPECT_FALSE(other->HasChildren()) << "the tag of another scope is not touched";
    EXPECT_STREQ(NoticeValue(), (m_pathBase + ".Host1.tag").c_str());
    EXPECT_TRUE(ReceivedInOrder(m_tagEditor, {WM_TCE_REFRESH_CRW, WM_REFRESH_CRW}));
}

// A program's tag is named with its program ("1:Program:Line1.Motor", also without the host): its
// element is found by the bare tag name under the scope the device manager lists for it, so that the
// controller's tag of the same name is left alone.
TEST_F(CHostTagInfoFileTest, AProgramsTagIsFoundByItsBareNameInItsListedScope)
{
    ASSERT_FALSE(m_document.IsNull());
    struct Case
    {
        const char* name;
        const char* scope;
        const char* usedController;
        const char* usedLine1;
    };
    // The cases build on one another through the shared document: Line1's count runs 1, 2, 3 over
    // the first three and stays 3 in the last, where the controller's goes from 0 to 1. Changing
    // their order changes the expected numbers.
    const Case cases[] = {
        {"1:Program:Line1.Motor", "Line1", "0", "1"},
        {"Program:Line1.Motor", "Line1", "0", "2"},
        {"1:program:LINE1.Motor", "Line1", "0", "3"},
        {"1:Motor", "Controller", "1", "3"},
    };
    for (const Case& c : cases)
    {
        m_askedNames.clear();
        // The scope is taken from the device manager's listing. The third case writes it as
        // "LINE1" in the name and still reaches the element with the id "Line1".
        m_record.m_Scope = c.scope;
        EXPECT_TRUE(Update(c.name, {Use(5, 12)})) << c.name;
        EXPECT_EQ(m_askedNames, (std::vector<std::string>{"Motor"})) << c.name;
        CXml document;
        EXPECT_STREQ(Saved(document, "/TagInfo/Scope[@id='Controller']/Device[@Tag='Motor']")->GetAttribute("Used", ""),
                     c.usedController)
            << c.name;
        EXPECT_STREQ(Saved(document, "/TagInfo/Scope[@id='Line1']/Device[@Tag='Motor']")->GetAttribute("Used", ""),
                     c.usedLine1)
            << c.name;
    }
}

// Motor has only the member Motor.Speed, so Motor.Torque is appended as the second one. Data type,
// comment and dimension come from the device manager's record, where m_Dim1 = 10 becomes "[10]",
// while the key and address values come from the entry.
TEST_F(CHostTagInfoFileTest, AMissingMemberIsMadeUnderItsParentTag)
{
    ASSERT_FALSE(m_document.IsNull());
    EXPECT_TRUE(Update("Motor.Torque", {Use(1, 1), Use(2, 2), Use(3, 3)}));
    CXml document;
    CXmlNodePtr motor = Saved(document, "/TagInfo/Scope[@id='Controller']/Device[@Tag='Motor']");
    ASSERT_FALSE(motor->IsEmpty());
    CXmlNodesPtr members = motor->SelectNodes("Device");
    ASSERT_EQ(members->GetCount(), 2);
    CXmlNodePtr torque = members->GetItem(1);
    EXPECT_STREQ(torque->GetAttribute("Tag", ""), "Motor.Torque");
    EXPECT_STREQ(torque->GetAttribute("DataType", ""), "DINT");
    EXPECT_STREQ(torque->GetAttribute("Comment", ""), "Torque limit");
    EXPECT_STREQ(torque->GetAttribute("Used", ""), "3");
    EXPECT_STREQ(torque->GetAttribute("Dim", ""), "[10]");
    EXPECT_EQ(ChildNames(*torque),
              (std::vector<std::string>{"Key", "DeviceID", "DeviceAddress", "PortNo", "Bit", "CrossReference",
                                        "CrossReference", "CrossReference"}));
}

TEST_F(CHostTagInfoFileTest, ATagWithoutElementOrParentChangesNothing)
{
    ASSERT_FALSE(m_document.IsNull());
    // The document has neither Pump.Flow nor a Pump to put it under, so no element can be made and
    // no host file is written.
    m_record.m_Parent = "Pump";
    EXPECT_FALSE(Update("Pump.Flow", {Use(1, 1)}));
    EXPECT_EQ(TempFolder::Read(m_pathBase + ".Host1.tag"), "");
    // The notice is still written, with an empty path, and the tag editor still gets both
    // messages; a failed update is not a silent one.
    EXPECT_STREQ(NoticeValue(), "") << "no file was saved";
    EXPECT_TRUE(ReceivedInOrder(m_tagEditor, {WM_TCE_REFRESH_CRW, WM_REFRESH_CRW}));

    m_document = XmlComRef<IXMLDOMNode>();
    EXPECT_FALSE(Update("Motor", {Use(1, 1)})) << "a host without a document";
}

TEST_F(CHostTagInfoFileTest, SavesEveryHostDocumentTheDeviceManagerHolds)
{
    ASSERT_FALSE(m_document.IsNull());
    m_withHost31 = true;
    CHostTagInfoFile file;
    EXPECT_TRUE(file.SaveHostDocuments(m_pathBase.c_str()));
    std::vector<int> hosts;
    for (int host = 0; host < 32; ++host)
        hosts.push_back(host);
    // Each of the 32 hosts is asked once, in rising order, whether or not it has a document.
    EXPECT_EQ(m_askedHosts, hosts);
    for (const char* name : {".Host1.tag", ".Host31.tag"})
    {
        CXml document;
        ASSERT_TRUE(document.Open((m_pathBase + name).c_str())) << name;
        // Both files say station 1 because both hosts were given the same document: it is saved as
        // held, without its number being adjusted to the host in the file name.
        EXPECT_STREQ(document.GetRoot()->GetChild("StationNo")->GetValue(""), "1") << name;
    }
    EXPECT_EQ(TempFolder::Read(m_pathBase + ".Host0.tag"), "") << "a host without a document is skipped";
    // Two files are saved but there is one notice, and it names the last of them.
    EXPECT_STREQ(NoticeValue(), (m_pathBase + ".Host31.tag").c_str());
    EXPECT_TRUE(ReceivedInOrder(m_tagEditor, {WM_TCE_REFRESH_CRW}));

    CHostTagInfoFile elsewhere;
    EXPECT_FALSE(elsewhere.SaveHostDocuments((m_project.Path() + "Missing\\Line4").c_str()));
}

// Here -1 stands for a dimension that is not set. Dimensions are listed only as an unbroken run
// from the first: {2, 3, -1} gives "[2,3]", but {2, -1, 4} gives an empty text and not "[2]", and
// so does {-1, 5, -1}.
TEST(CHostTagInfoFile, DimensionTexts)
{
    const struct
    {
        int32_t dims[3];
        const char* text;
    } cases[] = {{{-1, -1, -1}, ""},    {{10, -1, -1}, "[10]"}, {{-1, 5, -1}, ""},
                 {{2, 3, -1}, "[2,3]"}, {{2, 3, 4}, "[2,3,4]"}, {{2, -1, 4}, ""}};
    for (const auto& test : cases)
    {
        TagEntry record;
        record.m_Dim1 = test.dims[0];
        record.m_Dim2 = test.dims[1];
        record.m_Dim3 = test.dims[2];
        EXPECT_STREQ(CHostTagInfoFile::DimensionText(record), test.text) << test.text;
    }
}

TEST_F(CHostTagInfoFileTest, ReadsTheTagsOfAHostDocumentAndRegistersThem)
{
    // Each tag tries one rule. Arr has a use with and a use without Used, and a nested member;
    // Arr.2 spells its comment attribute "Comments"; Late has a PortNo after its Bit; Str is an
    // array of strings; Loose stands outside any scope.
    m_document = ParsedXmlDocument(
        "<TagInfo><Scope id=\"Controller\">"
        "<Device Tag=\"Arr\" DataType=\"DINT[4]\" Comment=\"Array\" Used=\"1\" Dim=\"[4]\">"
        "<Key>K1</Key><DeviceID>2</DeviceID><DeviceAddress>300</DeviceAddress><PortNo>1</PortNo><Bit>255</"
        "Bit>"
        "<CrossReference><ScreenType ID=\"2\">Logging</ScreenType><ScreenNo ID=\"3\">Channel 4</ScreenNo>"
        "<ObjectNo ID=\"0\"/><PartName>Log</PartName><Used>1</Used></CrossReference>"
        "<CrossReference><ScreenType ID=\"0\"/><ScreenNo ID=\"5\">5</ScreenNo></CrossReference>"
        "<Device Tag=\"Arr.2\" DataType=\"DINT\" Comments=\"Second\" Dim=\"\"><Key>K2</Key>"
        "<DeviceAddress>301</DeviceAddress><Bit>0</Bit></Device></Device>"
        "<Device Tag=\"Late\" DataType=\"INT\"><Key>K3</Key><Bit>0</Bit><PortNo>1</PortNo></Device>"
        "<Device Tag=\"Str\" DataType=\"SINT(STRING)[3]\"><Key>K4</Key><Bit>0</Bit></Device>"
        "</Scope><Device Tag=\"Loose\"><Key>K5</Key><Bit>0</Bit></Device></TagInfo>");
    ASSERT_FALSE(m_document.IsNull());
    CHostTagInfoFile file;
    EXPECT_TRUE(file.ReadHostDocument(1));
    // Five tags with a key are in the document, but Late gives no entry, its Bit not being the
    // last of its values. The nested Arr.2 follows directly after its parent.
    ASSERT_EQ(file.m_Entries.size(), 4u);
    const char* const names[] = {"Arr", "Arr.2", "Str", "Loose"};
    for (size_t i = 0; i < 4; ++i)
    {
        EXPECT_STREQ(file.m_Entries[i].Name, names[i]);
        EXPECT_EQ(file.m_Entries[i].Kind, TAG_KIND_NATIVE) << names[i];
    }
    const TagInfoEntry& array = file.m_Entries[0];
    EXPECT_STREQ(array.Comment, "Array");
    EXPECT_EQ(array.DeviceAddress, 300u);
    EXPECT_EQ(array.DeviceID, 2);
    EXPECT_EQ(array.PortNo, 1);
    ASSERT_EQ(array.ReadCrossReferences.size(), 1u) << "a use without Used is not taken";
    // The number comes from the ID of ScreenNo, 3, and the second value from the digits in its
    // text, "Channel 4".
    EXPECT_EQ(array.ReadCrossReferences[0].Number, 3);
    EXPECT_EQ(array.ReadCrossReferences[0].Value2, 4);
    EXPECT_STREQ(array.ReadCrossReferences[0].PartName, "Log");
    EXPECT_STREQ(file.m_Entries[1].Comment, "Second") << "the other spelling";

    // Registration is narrower than reading: Str and Loose are among the entries but are not
    // passed to the device manager, which leaves Arr and Arr.2.
    ASSERT_EQ(m_registered.size(), 2u)
        << "the string element, the late Bit and the tag outside a scope are not";
    EXPECT_STREQ(m_registered[0].m_Name, "Arr");
    EXPECT_STREQ(m_registered[0].m_Scope, "Controller");
    EXPECT_EQ(m_registered[0].m_Dim1, 4);
    EXPECT_EQ(m_registered[0].m_Dim2, -1);
    EXPECT_EQ(m_registered[0].m_Address, 300u);
    // the key the device manager lists each under is its address number, as its uses number it
    EXPECT_EQ(m_registered[0].m_Key, 300);
    EXPECT_EQ(m_registered[1].m_Key, 301);
    // A member index is the number after the last dot, so Arr.2 has 2 and Arr, being no member,
    // has -1.
    EXPECT_EQ(m_registered[0].m_MemberIndex, -1);
    EXPECT_EQ(m_registered[1].m_MemberIndex, 2);
    EXPECT_STREQ(m_registered[1].m_Parent, "Arr");
    EXPECT_STREQ(m_registered[1].m_ParentDataType, "DINT[4]");

    // Set only so that a registration for host 0 would match the handler's check; none is
    // expected, because host 0 has no document.
    m_readHost = 0;
    EXPECT_FALSE(file.ReadHostDocument(0)) << "a host without a document";
}

TEST_F(CHostTagInfoFileTest, WhatTheUpdateWritesReadsBack)
{
    ASSERT_FALSE(m_document.IsNull());
    // A use of kind 2 needs its second value as well as its number, so it tests more of the round
    // trip than the screen use beside it does.
    CrossReferenceEntry channel = Use(3, 0);
    channel.Kind = 2;
    channel.Value2 = 4;
    // Motor.7 is not in the document, so the update makes it under Motor before the reading below
    // finds it there.
    ASSERT_TRUE(Update("Motor.7", {Use(5, 12), channel}));
    CHostTagInfoFile file;
    ASSERT_TRUE(file.ReadHostDocument(1));
    const TagInfoEntry* member = nullptr;
    for (const TagInfoEntry& entry : file.m_Entries)
        if (entry.Name == "Motor.7")
            member = &entry;
    ASSERT_NE(member, nullptr);
    EXPECT_STREQ(member->Comment, "Torque limit");
    EXPECT_STREQ(member->Key, "K1");
    EXPECT_EQ(member->DeviceAddress, 300u);
    ASSERT_EQ(member->ReadCrossReferences.size(), 2u);
    EXPECT_EQ(member->ReadCrossReferences[0].ObjectNo, 12);
    EXPECT_EQ(member->ReadCrossReferences[1].Value2, 4);
    const TagEntry* registered = nullptr;
    for (const TagEntry& record : m_registered)
        if (record.m_Name == "Motor.7")
            registered = &record;
    ASSERT_NE(registered, nullptr);
    // The 10 started as m_Dim1 of the listed record, was written as the text "[10]" and is read
    // back from it; the index 7 and the parent Motor match the name Motor.7.
    EXPECT_EQ(registered->m_Dim1, 10);
    EXPECT_EQ(registered->m_MemberIndex, 7);
    EXPECT_STREQ(registered->m_Parent, "Motor");
}

TEST_F(CHostTagInfoFileTest, TheTagEditorProgramReadsTheChangeNoticeOfAnUpdate)
{
    ASSERT_FALSE(m_document.IsNull());
    // Declared before the program, so the program has ended by the time this folder and the copy
    // running in it are removed.
    TempFolder programs;
    // It is given the same exchange folder that the project database answers with, otherwise the
    // program would not find the notice the update writes.
    TagEditorProgram tagEditor(programs.Path() + "TagEditor\\", m_exchange.Path());
    ASSERT_NE(tagEditor.Window(), nullptr);
    EXPECT_NE(tagEditor.ProcessId(), GetCurrentProcessId()) << "a program of its own";
    m_process.Table().RegisterSlot(SLOT_TAG_EDITOR, tagEditor.Window());
    EXPECT_TRUE(Update("PLC1:Motor", {Use(5, 12)}));
    // Puts the recording window back while the program still runs, so the slot never names a
    // window that has gone.
    m_process.Table().RegisterSlot(SLOT_TAG_EDITOR, m_tagEditor.Handle());

    // Each message is logged with the notice it found: the key and the host file written.
    const std::vector<std::string> lines = tagEditor.LogLines();
    // One line for each of the two messages, in the order they were sent.
    ASSERT_EQ(lines.size(), 2u);
    const std::string savedFile = m_pathBase + ".Host1.tag";
    const char* const heads[] = {"6072\tWM_TCE_REFRESH_CRW\t", "6044\tWM_REFRESH_CRW\t"};
    for (size_t i = 0; i < lines.size(); ++i)
    {
        // Searching backwards from position 0 can match only at the start, so this asks whether
        // the line begins with the head.
        EXPECT_EQ(lines[i].rfind(heads[i], 0), 0u) << lines[i];
        EXPECT_NE(lines[i].find("TCE"), std::string::npos) << lines[i];
        EXPECT_NE(lines[i].find(savedFile), std::string::npos) << lines[i];
    }
}
} // namespace CHostTagInfoFileTests
