// The ROC link's uses written into the host documents the device manager holds: the element found by
// its tag name, a new one under the last scope, one file save per entry and the tag editor told.
#include "TagInfo/CRocTagInfoFile.h"

#include <gtest/gtest.h>
#include <objbase.h>

#include <string>
#include <vector>

#include "CXml.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/ExternalProcesses/ExternalProcessMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "ParameterFile.h"
#include "Records/Tags/CTagRefArray.h"
#include "Records/Tags/RocTagRecord.h"
#include "SlotTableProcess.h"
#include "TagTextsDouble.h"
#include "TempFolder.h"
#include "XmlTestDocument.h"

namespace CRocTagInfoFileTests
{
// The host document before any save. "Note" stands ahead of "Key", and there are two empty uses,
// so a save that reorders or replaces the children can be seen. "Used" is 2 and differs from the
// count saved later.
const char kHostDocument[] =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?><TagInfo><StationNo>2</StationNo><ChangedFile>0</ChangedFile>"
    "<Scopes><Scope id=\"CONTROLLER\"><Device Tag=\"Level\" DataType=\"FLOAT\" Comment=\"Tank\" Used=\"2\" "
    "Dim=\"[255]\"><Note>kept</Note><Key>old</Key><DeviceID>1</DeviceID><DeviceAddress>1</DeviceAddress>"
    "<PortNo>2</PortNo><Bit>0</Bit><CrossReference/><CrossReference/></Device></Scope></Scopes></TagInfo>";

// Sets up the windows that CRocTagInfoFile talks to through the slot table. The device manager's
// handler hands out m_document and reloads it from the saved file, so consecutive saves build on
// each other as the tests expect.
class CRocTagInfoFileTest : public ::testing::Test
{
protected:
    CRocTagInfoFileTest()
        : m_deviceManager(
              [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
              {
                  // Only host 2 has a document. For another host, or once m_document is null, the
                  // caller's array stays untouched although the handler still returns 1, so the
                  // array is the only sign of a missing document.
                  if (message == WM_DM_GET_ROC_HOST_DOCUMENT && wParam == 2 && !m_document.IsNull())
                      *reinterpret_cast<CTagRefArray*>(lParam) = CTagRefArray(m_document.Get());
                  // Without this reload the next request would not be answered from the file, and
                  // the tests could not show that a second save builds on what the first one
                  // wrote.
                  if (message == WM_DM_DROP_ROC_HOST_DOCUMENT) // read again from the file just saved
                      m_document = ParsedXmlDocument(TempFolder::Read(m_pathBase + ".Host2.tag").c_str());
                  // The message carries a pointer to the sender's record, so the record is copied
                  // here to be looked at after the call.
                  if (message == WM_DM_REGISTER_ROC_TAG)
                      m_registered.push_back(*reinterpret_cast<RocTagRecord*>(wParam));
                  // While m_known is false the record comes back as it was sent. The return value
                  // is 1 in both cases and does not tell them apart.
                  if (message == WM_DM_FIND_ROC_TAG && m_known)
                  {
                      auto* record = reinterpret_cast<RocTagRecord*>(wParam);
                      record->SetParameterText("FLOAT");
                      record->SetIndex(3);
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
              })
    {
        // COM must be running before the document is parsed on the next line, as the parser is a
        // COM object.
        CoInitialize(nullptr);
        m_document = ParsedXmlDocument(kHostDocument);
        m_process.Table().RegisterSlot(SLOT_DEVICE_MANAGER, m_deviceManager.Handle());
        m_process.Table().RegisterSlot(SLOT_PROJECT_DB, m_database.Handle());
        m_process.Table().RegisterSlot(SLOT_TAG_EDITOR, m_tagEditor.Handle());
    }
    ~CRocTagInfoFileTest() override { CoUninitialize(); }

    // Makes an entry for host 2: PortNo matches the host the device manager answers for and the
    // "Host2" in the file name. The uses are numbered from 1, so they can be told apart when read
    // back.
    static TagInfoEntry Entry(const char* name, int uses)
    {
        TagInfoEntry entry;
        entry.Name = name;
        entry.Key = "K7";
        entry.DeviceID = 42;
        entry.DeviceAddress = 1000;
        entry.PortNo = 2;
        entry.Bit = 255;
        entry.Kind = TAG_KIND_ROC;
        for (int i = 0; i < uses; ++i)
        {
            CrossReferenceEntry reference;
            reference.Kind = 0;
            reference.Number = i + 1;
            reference.ObjectNo = 4;
            reference.PartName = "Meter";
            reference.Used = 1;
            entry.CrossReferences.push_back(reference);
        }
        return entry;
    }

    // The document belongs to the caller, which keeps it open while the returned node is examined.
    // The query compares the tag exactly, so the name must be given in the case it has in the
    // file.
    CXmlNodePtr SavedDevice(CXml& document, const char* tag)
    {
        EXPECT_TRUE(document.Open((m_pathBase + ".Host2.tag").c_str()));
        return document.SelectSingleNode((std::string("//Device[@Tag='") + tag + "']").c_str());
    }

    static std::vector<std::string> ChildNames(CXmlNode& node)
    {
        std::vector<std::string> names;
        CXmlNodesPtr children = node.GetChildren();
        for (long i = 0; i < children->GetCount(); ++i)
            names.push_back(static_cast<LPCSTR>(children->GetItem(static_cast<int>(i))->GetName()));
        return names;
    }

    // The order of these members matters. m_texts takes m_process, and m_pathBase is made from
    // m_project, so both must follow them. The windows come last and are destroyed first, before
    // the fields their handlers read.
    SlotTableProcess m_process;
    TagTextsDouble m_texts{m_process};
    TempFolder m_project;
    TempFolder m_exchange;
    std::string m_pathBase = m_project.File("Line4");
    XmlComRef<IXMLDOMNode> m_document;
    // Decides whether the device manager fills in a record when asked to find a tag.
    bool m_known = false;
    std::vector<RocTagRecord> m_registered;
    RecordingWindow m_deviceManager;
    RecordingWindow m_database;
    RecordingWindow m_tagEditor;
};

// A prefix before the colon is cut only when it has one or two characters; with three, or with
// none before the colon, the name is searched as it stands.
TEST(CRocTagInfoFile, SearchedNames)
{
    const struct
    {
        const char* name;
        const char* searched;
    } cases[] = {{"P:Level", "Level"},
                 {"AB:Level", "Level"},
                 {"ABC:Level", "ABC:Level"},
                 {":Level", ":Level"},
                 {"Level", "Level"}};
    for (const auto& test : cases)
        EXPECT_STREQ(CRocTagInfoFile::SearchedName(test.name), test.searched) << test.name;
}

TEST_F(CRocTagInfoFileTest, AFoundTagHoldsOneSetOfValuesAndOnlyTheEntrysUses)
{
    ASSERT_FALSE(m_document.IsNull());
    CRocTagInfoFile file;
    // "P:level" has to reach the element "Level", so the search drops the prefix and ignores case.
    file.m_Entries.push_back(Entry("P:level", 3));
    EXPECT_TRUE(file.Save(m_pathBase.c_str()));
    CXml document;
    CXmlNodePtr device = SavedDevice(document, "Level");
    ASSERT_FALSE(device->IsEmpty());
    // The five values come first in fixed order, then the entry's three uses, and the foreign
    // "Note" moves to the end. The two old uses and the old "Key" are gone, not kept beside the
    // new ones.
    EXPECT_EQ(ChildNames(*device),
              (std::vector<std::string>{"Key", "DeviceID", "DeviceAddress", "PortNo", "Bit", "CrossReference",
                                        "CrossReference", "CrossReference", "Note"}));
    EXPECT_STREQ(device->GetChild("DeviceID")->GetValue(""), "42") << "decimal here";
    // The attribute follows the number of uses saved, 3, and replaces the 2 of the document.
    EXPECT_STREQ(device->GetAttribute("Used", ""), "3");
    EXPECT_STREQ(device->GetAttribute("Comment", ""), "Tank") << "other attributes stay";
    CString key;
    CString value;
    // The tag editor's message has its text parameter in a file of the exchange folder; the path
    // there must be that of the document just saved.
    ASSERT_TRUE(
        ParameterFile::ReadKeyValue((m_exchange.Path() + "WM_REFRESH_CRW.LParam.xml").c_str(), key, value));
    EXPECT_STREQ(value, (m_pathBase + ".Host2.tag").c_str());
    EXPECT_TRUE(ReceivedInOrder(m_tagEditor, {WM_TCE_REFRESH_CRW}));
}

TEST_F(CRocTagInfoFileTest, MissingTagsGoUnderTheLastScopeAndTheNextEntrySeesTheFirst)
{
    ASSERT_FALSE(m_document.IsNull());
    CRocTagInfoFile file;
    file.m_Entries.push_back(Entry("Flow", 1));
    // Each entry is saved on its own. "Pressure" is added to the document read again after "Flow"
    // was written, so both must be in the final file.
    file.m_Entries.push_back(Entry("Pressure", 0));
    m_known = false;
    EXPECT_TRUE(file.Save(m_pathBase.c_str()));
    CXml document;
    CXmlNodePtr flow = SavedDevice(document, "Flow");
    ASSERT_FALSE(flow->IsEmpty()) << "the second save kept the first entry's element";
    EXPECT_STREQ(flow->GetParent()->GetName(), "Scope");
    // With no record found, the new element gets 255 as its dimension; the second half of the test
    // shows the same attribute filled from a record.
    EXPECT_STREQ(flow->GetAttribute("Dim", ""), "[255]") << "no record of the tag";
    EXPECT_STREQ(flow->GetAttribute("Used", ""), "1");
    CXml again;
    CXmlNodePtr pressure = SavedDevice(again, "Pressure");
    ASSERT_FALSE(pressure->IsEmpty());
    EXPECT_STREQ(pressure->GetAttribute("Used", ""), "0");
    EXPECT_EQ(ChildNames(*pressure),
              (std::vector<std::string>{"Key", "DeviceID", "DeviceAddress", "PortNo", "Bit"}));

    // Now the device manager fills in the record, and its parameter text and index 3 become
    // "DataType" and "Dim" of the new element.
    m_known = true;
    CRocTagInfoFile known;
    known.m_Entries.push_back(Entry("Temperature", 0));
    EXPECT_TRUE(known.Save(m_pathBase.c_str()));
    CXml third;
    CXmlNodePtr temperature = SavedDevice(third, "Temperature");
    ASSERT_FALSE(temperature->IsEmpty());
    EXPECT_STREQ(temperature->GetAttribute("DataType", ""), "FLOAT");
    EXPECT_STREQ(temperature->GetAttribute("Dim", ""), "[3]");
}

TEST_F(CRocTagInfoFileTest, AHostWithoutDocumentOrScopeIsSkipped)
{
    m_document = ParsedXmlDocument("<TagInfo><StationNo>2</StationNo></TagInfo>");
    CRocTagInfoFile file;
    file.m_Entries.push_back(Entry("Flow", 1));
    EXPECT_FALSE(file.Save(m_pathBase.c_str())) << "no scope to take the tag";
    // Nothing may be written when no scope can take the tag; a file that is not there reads as an
    // empty string.
    EXPECT_EQ(TempFolder::Read(m_pathBase + ".Host2.tag"), "");
    m_document = XmlComRef<IXMLDOMNode>();
    EXPECT_FALSE(file.Save(m_pathBase.c_str())) << "no document";
    CString key;
    // Starts with a text that cannot be mistaken for the result, so the empty value below is known
    // to come from the file. The parameter file is written even when no document was saved.
    CString value = "unset";
    ASSERT_TRUE(
        ParameterFile::ReadKeyValue((m_exchange.Path() + "WM_REFRESH_CRW.LParam.xml").c_str(), key, value));
    EXPECT_STREQ(value, "");
}

TEST_F(CRocTagInfoFileTest, CollectsWhatTheSaveWrote)
{
    ASSERT_FALSE(m_document.IsNull());
    m_known = true;
    CRocTagInfoFile saved;
    saved.m_Entries.push_back(Entry("1 - Flow.3 - Rate[4]", 2));
    saved.m_Entries.push_back(Entry("Idle", 0));
    ASSERT_TRUE(saved.Save(m_pathBase.c_str()));
    // Saving drops the host document as well, so the messages so far are cleared and the count at
    // the end covers the collecting alone. m_registered is not cleared, so its size also shows
    // that saving registers no tag.
    m_deviceManager.Clear();

    CRocTagInfoFile file;
    ASSERT_TRUE(file.CollectHostTags(2));
    ASSERT_EQ(file.m_Entries.size(), 2u) << "Level with its old uses and the new tag; Idle has none";
    // "Level" still has its two empty use elements, and these are enough for it to be collected;
    // "Idle" has no use element and is left out.
    EXPECT_STREQ(file.m_Entries[0].Name, "Level");
    const TagInfoEntry& entry = file.m_Entries[1];
    EXPECT_STREQ(entry.Name, "1 - Flow.3 - Rate[4]");
    EXPECT_EQ(entry.Kind, TAG_KIND_ROC);
    EXPECT_STREQ(entry.Key, "K7");
    EXPECT_EQ(entry.DeviceID, 42);
    EXPECT_EQ(entry.DeviceAddress, 1000u);
    ASSERT_EQ(entry.ReadCrossReferences.size(), 2u);
    EXPECT_EQ(entry.ReadCrossReferences[1].Number, 2);
    EXPECT_EQ(entry.ReadCrossReferences[1].ObjectNo, 4);
    // Here the use's "Used" value is read back, unlike in CTagInfoFile, which leaves it at 0.
    EXPECT_EQ(entry.ReadCrossReferences[1].Used, 1);

    ASSERT_EQ(m_registered.size(), 2u);
    const RocTagRecord& record = m_registered[1];
    // The name is split at its dot and its numbers: "1 - Flow" is the point text with type 1, and
    // the 3 of the second part is the logical number.
    EXPECT_STREQ(record.GetPointText(), "1 - Flow");
    EXPECT_EQ(record.GetPointType(), 1);
    EXPECT_EQ(record.GetLogical(), 3);
    EXPECT_STREQ(record.GetParameterText(), "FLOAT");
    // The index is the 3 from the "Dim" attribute and not the 4 in brackets at the end of the
    // name.
    EXPECT_EQ(record.GetIndex(), 3) << "the dimension is found by name past the comment";
    EXPECT_EQ(record.GetHost(), 2);
    EXPECT_EQ(m_deviceManager.Count(WM_DM_DROP_ROC_HOST_DOCUMENT), 1);
}

TEST_F(CRocTagInfoFileTest, CollectingAHostWithoutDocument)
{
    m_document = XmlComRef<IXMLDOMNode>();
    CRocTagInfoFile file;
    EXPECT_FALSE(file.CollectHostTags(2));
    EXPECT_TRUE(file.m_Entries.empty());
    // With no document to read there is nothing to drop either, so the message must not be sent.
    EXPECT_EQ(m_deviceManager.Count(WM_DM_DROP_ROC_HOST_DOCUMENT), 0);
}
} // namespace CRocTagInfoFileTests
