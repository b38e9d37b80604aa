#include "Format200/Files/CMessageFile.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "CFile.h"
#include "CIniFile.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Records/Messages/LabelTable.h"
#include "Records/Messages/TextFontRecord.h"
#include "Records/ScreenObjects/ConditionTextRecord.h"
#include "ShortText.h"
#include "SideFiles/MissingFileMessage.h"
#include "SideFiles/TextSetFile.h"
#include "SlotTable.h"

namespace ser200
{
namespace
{
constexpr int32_t kScrambled = 1;
constexpr const char* kListSection = "MSG";
// A default no stored use line can be: a key the file lacks.
constexpr const char* kMissing = "\x7F";
// The one bank of a 2.00 message: its label entry's key.
constexpr int32_t kOnlyBank = 0;

CString ProjectFolder()
{
    CString folder;
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_FOLDER, 0, reinterpret_cast<LPARAM>(&folder));
    return folder;
}

// False when the path is no file that opens and reads whole.
bool ReadFile(const CString& path, std::vector<uint8_t>& bytes)
{
    const DWORD attributes = ::GetFileAttributesA(path);
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        return false;
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyWrite | CFile::typeBinary))
        return false;
    bytes.resize(file.GetLength());
    const UINT read = bytes.empty() ? 0 : file.Read(bytes.data(), static_cast<UINT>(bytes.size()));
    file.Close();
    return read == bytes.size();
}

using Uses = std::vector<std::unique_ptr<LabelUsageEntry>>;

// The uses of section "M<number>"; false when its count is negative or runs past its keys.
bool ReadSection(CIniFile& file, int number, Uses& uses)
{
    const ShortText section("M%d", number);
    const int count = file.GetInt("OC", 0, section);
    if (count < 0)
        return false;
    for (int m = 1; m <= count; ++m)
    {
        const CString line = file.GetString(ShortText::Decimal(m), kMissing, section);
        if (line == kMissing)
            return false;
        auto use = std::make_unique<LabelUsageEntry>();
        MessageFile::ReadUseLine(line, *use);
        uses.push_back(std::move(use));
    }
    return true;
}
} // namespace

LRESULT CMessageFile::ReadMessageTexts(ConditionListRecord& list)
{
    const CString folder = ProjectFolder();
    if (folder.IsEmpty())
        return 0;
    CString fileName;
    const LRESULT named =
        SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_LANGUAGE_TEXT, 0, reinterpret_cast<LPARAM>(&fileName));
    std::vector<uint8_t> bytes;
    if (fileName.IsEmpty() || !ReadFile(folder + fileName, bytes))
        return named;
    std::vector<BankMessage> stored;
    if (!TextSetFile::Parse(bytes, stored, TextSetFile::kLayout200))
    {
        ShowDamagedFileMessage(folder + fileName);
        return 0;
    }
    for (const BankMessage& text : stored)
    {
        auto message = std::make_unique<LabelTable>();
        // The stored number is signed.
        message->m_Number = static_cast<int16_t>(text.number);
        message->SetItem(kOnlyBank, m_texts.TextOf(kOnlyBank, text, false));
        list.m_Elements.Add(std::move(message));
    }
    return 1;
}

LRESULT CMessageFile::ReadMessageDat(ConditionListRecord& list)
{
    const int before = list.m_Elements.GetSize();
    const LRESULT answer = ReadMessageTexts(list);
    if (answer != 1)
        return answer;
    const CString folder = ProjectFolder();
    if (!ReadUses(folder, list))
    {
        list.m_Elements.Resize(before);
        ShowDamagedFileMessage(folder + MessageFile::kUsesFileName);
        return 0;
    }
    return 1;
}

// Every section is read before any use is handed to its message, so a refused file adds none.
bool CMessageFile::ReadUses(const CString& folder, ConditionListRecord& list)
{
    const CString path = folder + MessageFile::kUsesFileName;
    if (folder.IsEmpty() || ::GetFileAttributesA(path) == INVALID_FILE_ATTRIBUTES)
        return true;
    CIniFile file(path, kScrambled);
    file.SetWholeFileMode(TRUE);
    if (!file.LoadWholeFile(FALSE))
        return false;
    const int sections = file.GetInt("MC", 0, kListSection);
    if (sections < 0)
        return false;
    // Sections past the list's messages have no message to go to and are not read.
    std::vector<Uses> read(static_cast<size_t>(std::min(sections, list.m_Elements.GetSize())));
    for (size_t i = 0; i < read.size(); ++i)
        if (!ReadSection(file, static_cast<int>(i) + 1, read[i]))
            return false;
    for (size_t i = 0; i < read.size(); ++i)
        for (std::unique_ptr<LabelUsageEntry>& use : read[i])
            list.m_Elements[static_cast<int>(i)]->m_Usage.Add(std::move(use));
    return true;
}
} // namespace ser200
