// An installed serializer over recording windows for the message manager, the project database, the
// font manager and the project manager, as the message text sets and "Message.dat" need them: the
// database names the set files "Set<n>.msg", gives a colour's red part as its number and takes a
// number back as red; the font manager numbers a panel font's type 100 above it. Beside it, a text-set
// file built from its layout table.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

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

// Stands in for the four managers an installed serializer calls through the slot table, so a test
// can save and load message text sets without the real program. Texts given to AddText wait in
// m_held until a save asks for them. Files land in m_folder because the project manager's answer
// names that folder, and there Set reads them raw and LoadSets has them read back. A derived test
// names the library and checks m_serializer before sending anything. The functions in TextSetFiles
// build the bytes of a set file without the serializer.
class MessageFiles410Fixture : public ::testing::Test
{
protected:
    explicit MessageFiles410Fixture(const char* library)
        : m_messages([this](UINT message, WPARAM wParam, LPARAM lParam)
                     { return Messages(message, wParam, lParam); }),
          m_database(
              [](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
              {
                  // Index 0 gives "Set0.msg", the name that Set and the tests use. The two colour
                  // answers undo each other for pure reds only: RGB(3, 0, 0) becomes 3 and 3
                  // becomes RGB(3, 0, 0), while green and blue are dropped.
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
                      // Font 2 gets type 102, and the answer below takes 100 off again. The type
                      // is one byte, so a font number above 155 would wrap and not come back.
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
        // All four slots are filled before the library loads, so a message sent while it loads
        // already finds its window.
        m_process.Table().RegisterSlot(SLOT_MESSAGE_MANAGER, m_messages.Handle());
        m_process.Table().RegisterSlot(SLOT_PROJECT_DB, m_database.Handle());
        m_process.Table().RegisterSlot(SLOT_FONT_MANAGER, m_fonts.Handle());
        m_process.Table().RegisterSlot(SLOT_PROJECT_MANAGER, m_projects.Handle());
        // A failed load raises nothing here and leaves null.
        m_serializer = AfxLoadLibrary(InstalledFile(library).c_str());
    }
    ~MessageFiles410Fixture() override
    {
        // The library goes first, while its messages can still be answered. The slots are then
        // emptied before the member windows are destroyed, which happens after this body, so the
        // table keeps no handle of a dead window.
        if (m_serializer != nullptr)
            AfxFreeLibrary(m_serializer);
        for (int slot : {SLOT_MESSAGE_MANAGER, SLOT_PROJECT_DB, SLOT_FONT_MANAGER, SLOT_PROJECT_MANAGER})
            m_process.Table().RegisterSlot(slot, nullptr);
    }

    LRESULT Messages(UINT message, WPARAM wParam, LPARAM lParam)
    {
        switch (message)
        {
        // The caller's list gets copies that it owns, so m_held stays whole for another save.
        case WM_MSGM_EXPORT_MESSAGES:
            for (int i = 0; i < m_held.m_Elements.GetSize(); ++i)
                reinterpret_cast<ConditionListRecord*>(lParam)->m_Elements.Add(
                    std::make_unique<LabelTable>(*m_held.m_Elements[i]));
            return 1;
        // The count goes back through wParam, unlike the other answers, which use lParam.
        case WM_MSGM_GET_LANGUAGE_COUNT:
            *reinterpret_cast<int*>(wParam) = static_cast<int>(m_setNames.size());
            return 1;
        case WM_MSGM_GET_LANGUAGE_NAME:
            // The caller's buffer needs 20 bytes. A shorter name is filled up with zeros, but one
            // of 20 characters gets no closing zero.
            strncpy(reinterpret_cast<char*>(lParam), m_setNames.at(wParam).c_str(), 20);
            return 1;
        default:
            return 0;
        }
    }
    // Each call adds a new message with one text and one use; a number given twice is not merged.
    // The set counts from 0, though the file of set 0 holds set number 1.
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
    // The text sets of the test's folder read (1036) into the set.
    LRESULT LoadSets(ConditionListRecord& read) const
    {
        CString folder = m_folder.Path().c_str();
        // The messages read are added to what the list already holds. The answer is 1 when the
        // sets were read and 0 when they were refused.
        return SendToSlot(SLOT_SERIALIZER, WM_SER_LOAD_MESSAGE_FILE, reinterpret_cast<WPARAM>(&folder),
                          reinterpret_cast<LPARAM>(&read));
    }
    std::string Set(int index) const
    {
        return TempFolder::Read(m_folder.File("Set" + std::to_string(index) + ".msg"));
    }

    // Declared before the windows, so it is destroyed after them.
    SlotTableProcess m_process;
    TempFolder m_folder;
    RecordingWindow m_messages;
    RecordingWindow m_database;
    RecordingWindow m_fonts;
    RecordingWindow m_projects;
    // The message window's handler reads this list and m_setNames, both built after that window
    // and destroyed before it, so no message may reach it outside that span.
    ConditionListRecord m_held;
    // The first name fills its 20 bytes exactly, the case without a closing zero; the second is
    // short and padded.
    std::vector<std::string> m_setNames = {"ABCDEFGHIJKLMNOPQRST", "Empty"};
    HINSTANCE m_serializer = nullptr;
};

namespace TextSetFiles
{
// Longer text is cut and shorter text padded with zeros: "Main" at width 20 is 4 letters and 16
// zeros.
inline std::string Field(const std::string& text, size_t width)
{
    std::string bytes = text.substr(0, width);
    bytes.resize(width, '\0');
    return bytes;
}

// A text-set file: the set number, its name, the data start, the zero entry, one entry a record and
// the zero word before the records, each record at its offset from the data start.
inline std::string TextSetFile(uint32_t setNumber, const std::string& name,
                               const std::vector<std::pair<std::vector<uint8_t>, std::string>>& records)
{
    ExpectedBytes head, data;
    // The 36 bytes are the set number (4), the name (20), this value (4) and the zero entry (8).
    // Three records give 60.
    const uint32_t dataStart = static_cast<uint32_t>(8 * records.size() + 36);
    head.U32(setNumber).Raw(Field(name, 20)).U32(dataStart).U32(0).U32(0);
    // This word takes offset 0, so the first record starts at 4.
    data.U32(0);
    for (const auto& [entry, record] : records)
    {
        // The entry must hold four bytes, as Entry makes them; its size is not checked.
        head.U16(static_cast<uint16_t>(entry[0] | entry[1] << 8)).U8(entry[2]).U8(entry[3]);
        // The offset is taken before the record is appended: after a first record of 4 bytes the
        // second stands at 8. Records are joined as given, so any padding must already be in them.
        head.U32(static_cast<uint32_t>(data.Bytes().size()));
        data.Raw(record);
    }
    return head.Bytes() + data.Bytes();
}

inline std::vector<uint8_t> Entry(uint16_t number, uint8_t colour, uint8_t font)
{
    // The low byte comes first: 300 gives 44 and 1, which TextSetFile joins to 300 again.
    return {static_cast<uint8_t>(number), static_cast<uint8_t>(number >> 8), colour, font};
}
} // namespace TextSetFiles
