// The message text sets and "Message.dat" through the installed format-4.10 serializer (1037, 1036):
// the layout and keys agree with the later format's, so its worker serves both. The message
// manager, project database, font manager and project manager are recording windows; the database
// names the set files "Set<n>.msg".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CIniFile.h"
#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/FontManager/PanelFontRequest.h"
#include "Contracts/MessageManager/MessageManagerMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "ExpectedBytes.h"
#include "InstallationFolder.h"
#include "Module.h"
#include "RecordingWindow.h"
#include "Records/ScreenObjects/ConditionTextRecord.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"
#include "TempFolder.h"

namespace
{
class MessageFiles410Test : public ::testing::Test
{
protected:
    MessageFiles410Test()
        : m_messages([this](UINT message, WPARAM wParam, LPARAM lParam)
                     { return Messages(message, wParam, lParam); }),
          m_database(
              [](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
              {
                  if (message == WM_PDB_GET_LANGUAGE_TEXT)
                      reinterpret_cast<CString*>(lParam)->Format("Set%d.msg", static_cast<int>(wParam));
                  else if (message == WM_PDB_RGB_TO_COLOUR)
                      *reinterpret_cast<uint32_t*>(lParam) = GetRValue(static_cast<COLORREF>(wParam));
                  else if (message == WM_PDB_COLOUR_TO_RGB)
                      *reinterpret_cast<COLORREF*>(lParam) = RGB(wParam, 0, 0);
                  else
                      return 0;
                  return 1;
              }),
          m_fonts(
              [](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
              {
                  if (message == WM_FONT_DESCRIBE_FONT_TYPE)
                  {
                      auto& request = *reinterpret_cast<ScreenRecord*>(lParam);
                      PanelFontRequest::WriteFontType(
                          request, static_cast<uint8_t>(PanelFontRequest::FontNumber(request) + 100));
                      return 1;
                  }
                  if (message != WM_FONT_FIND_NUMBER_OF_TYPE)
                      return 0;
                  *reinterpret_cast<int32_t*>(lParam) = static_cast<int32_t>(wParam) - 100;
                  return 1;
              }),
          m_projects(
              [this](UINT message, WPARAM, LPARAM lParam) -> LRESULT
              {
                  if (message != WM_PM_GET_PROJECT_FOLDER)
                      return 0;
                  *reinterpret_cast<CString*>(lParam) = m_folder.Path().c_str();
                  return 1;
              })
    {
        m_process.Table().RegisterSlot(SLOT_MESSAGE_MANAGER, m_messages.Handle());
        m_process.Table().RegisterSlot(SLOT_PROJECT_DB, m_database.Handle());
        m_process.Table().RegisterSlot(SLOT_FONT_MANAGER, m_fonts.Handle());
        m_process.Table().RegisterSlot(SLOT_PROJECT_MANAGER, m_projects.Handle());
        m_serializer = AfxLoadLibrary(InstalledFile("Rask\\RaskSerialization_410.dll").c_str());
    }
    ~MessageFiles410Test() override
    {
        if (m_serializer != nullptr)
            AfxFreeLibrary(m_serializer);
        for (int slot : {SLOT_MESSAGE_MANAGER, SLOT_PROJECT_DB, SLOT_FONT_MANAGER, SLOT_PROJECT_MANAGER})
            m_process.Table().RegisterSlot(slot, nullptr);
    }

    LRESULT Messages(UINT message, WPARAM wParam, LPARAM lParam)
    {
        switch (message)
        {
        case WM_MSGM_EXPORT_MESSAGES:
            for (int i = 0; i < m_held.m_Elements.GetSize(); ++i)
                reinterpret_cast<ConditionListRecord*>(lParam)->m_Elements.Add(
                    std::make_unique<LabelTable>(*m_held.m_Elements[i]));
            return 1;
        case WM_MSGM_GET_LANGUAGE_COUNT:
            *reinterpret_cast<int*>(wParam) = static_cast<int>(m_setNames.size());
            return 1;
        case WM_MSGM_GET_LANGUAGE_NAME:
            strncpy(reinterpret_cast<char*>(lParam), m_setNames.at(wParam).c_str(), 20);
            return 1;
        default:
            return 0;
        }
    }
    void AddText(int32_t number, int32_t set, const char* text, int32_t font)
    {
        auto* message = new LabelTable;
        message->m_Number = number;
        TextFontRecord item;
        item.m_Text = text;
        item.m_FontNumber = font;
        item.m_TextColour = RGB(3, 0, 0);
        message->SetItem(set, item);
        auto* use = new LabelUsageEntry;
        use->m_LowWord = 0;
        use->m_HighWord = 12;
        use->m_Object = 4;
        use->m_Name = "Lamp";
        message->m_Usage.Add(TakeOwnership(use));
        m_held.m_Elements.Add(TakeOwnership(message));
    }
    std::string Set(int index) const
    {
        return TempFolder::Read(m_folder.File("Set" + std::to_string(index) + ".msg"));
    }

    SlotTableProcess m_process;
    TempFolder m_folder;
    RecordingWindow m_messages;
    RecordingWindow m_database;
    RecordingWindow m_fonts;
    RecordingWindow m_projects;
    ConditionListRecord m_held;
    std::vector<std::string> m_setNames = {"ABCDEFGHIJKLMNOPQRST", "Empty"};
    HINSTANCE m_serializer = nullptr;
};

TEST_F(MessageFiles410Test, TheTextSetFilesAreLaidOutAsTheirTablesSayAndReadBackWithTheirUses)
{
    ASSERT_NE(m_serializer, nullptr);
    AddText(7, 0, "A\r\nB", 2);
    ASSERT_EQ(SendToSlot(SLOT_SERIALIZER, WM_SER_SAVE_MESSAGE_FILE, 0, 0), 1);

    // set number, a name of 20 characters without a zero, D = 8 x 1 + 36, the zero entry, one entry,
    // the zero word at D, then the text with line feeds only
    ExpectedBytes first;
    first.U32(1).Raw("ABCDEFGHIJKLMNOPQRST").U32(44).U32(0).U32(0);
    first.U16(7).U8(3).U8(102).U32(4).U32(0).Raw(std::string("A\nB\0", 4));
    EXPECT_EQ(Set(0), first.Bytes());
    // a set without texts: 40 bytes
    ExpectedBytes empty;
    empty.U32(2).Raw("Empty").Raw(std::string(15, '\0')).U32(36).U32(0).U32(0).U32(0);
    EXPECT_EQ(Set(1), empty.Bytes());
    {
        CIniFile uses(m_folder.File("Message.dat").c_str(), 1);
        uses.SetWholeFileMode(TRUE);
        ASSERT_TRUE(uses.Open(FALSE));
        EXPECT_STREQ(uses.GetString("MC", "", "MSG"), "1");
        EXPECT_STREQ(uses.GetString("MID", "", "M1"), "7");
        EXPECT_STREQ(uses.GetString("1", "", "M1"), "1,12,4,0,0,Lamp");
    }

    ConditionListRecord read;
    CString folder = m_folder.Path().c_str();
    ASSERT_EQ(SendToSlot(SLOT_SERIALIZER, WM_SER_LOAD_MESSAGE_FILE, reinterpret_cast<WPARAM>(&folder),
                         reinterpret_cast<LPARAM>(&read)),
              1);
    ASSERT_EQ(read.m_Elements.GetSize(), 1);
    const auto& message = *static_cast<const LabelTable*>(read.m_Elements[0]);
    EXPECT_EQ(message.m_Number, 7);
    ASSERT_NE(message.Item(0), nullptr);
    EXPECT_STREQ(message.Item(0)->m_Text, "A\r\nB");
    ASSERT_EQ(message.m_Usage.GetSize(), 1);
    EXPECT_EQ(static_cast<const LabelUsageEntry*>(message.m_Usage[0])->m_HighWord, 12);
}

TEST_F(MessageFiles410Test, ASetWhoseOffsetRunsPastTheFileIsRefusedAndTheCallersTableStaysEmpty)
{
    ASSERT_NE(m_serializer, nullptr);
    AddText(7, 0, "Text", 2);
    ASSERT_EQ(SendToSlot(SLOT_SERIALIZER, WM_SER_SAVE_MESSAGE_FILE, 0, 0), 1);
    std::string damaged = Set(0);
    damaged[40] = static_cast<char>(0x70); // the entry's offset beyond the end
    m_folder.Write("Set0.msg", damaged);
    ConditionListRecord read;
    CString folder = m_folder.Path().c_str();
    EXPECT_EQ(SendToSlot(SLOT_SERIALIZER, WM_SER_LOAD_MESSAGE_FILE, reinterpret_cast<WPARAM>(&folder),
                         reinterpret_cast<LPARAM>(&read)),
              0);
    EXPECT_EQ(read.m_Elements.GetSize(), 0);
}
} // namespace
