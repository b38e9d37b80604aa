#include "Format200/Files/CMessageFile.h"

#include <memory>
#include <vector>

#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Records/Messages/LabelTable.h"
#include "Records/Messages/TextFontRecord.h"
#include "Records/ScreenObjects/ConditionTextRecord.h"
#include "SideFiles/MissingFileMessage.h"
#include "SideFiles/SideFileText.h"
#include "SideFiles/TextSetFile.h"
#include "SlotTable.h"

namespace ser200
{
namespace
{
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
    CString text;
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ||
        !SideFileText::ReadWhole(path, text))
        return false;
    const auto* first = reinterpret_cast<const uint8_t*>(static_cast<LPCSTR>(text));
    bytes.assign(first, first + text.GetLength());
    return true;
}

// The file stores a message's number as a signed 16-bit value, but no part can name a negative number
// and the current format cannot save one: such a file is refused whole, so that a conversion stops at
// the read with the damaged-file message instead of failing its save, and no message is lost.
bool HoldsNegativeNumber(const std::vector<BankMessage>& stored)
{
    for (const BankMessage& text : stored)
        if (static_cast<int16_t>(text.number) < 0)
            return true;
    return false;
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
    if (!TextSetFile::Parse(bytes, stored, TextSetFile::kLayout200) || HoldsNegativeNumber(stored))
    {
        ShowDamagedFileMessage(folder + fileName);
        return 0;
    }
    for (const BankMessage& text : stored)
    {
        auto message = std::make_unique<LabelTable>();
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

// Every section is read before any use is handed to its message, so a refused file adds none. Sections
// past the list's messages have no message to go to and are not read.
bool CMessageFile::ReadUses(const CString& folder, ConditionListRecord& list)
{
    if (folder.IsEmpty())
        return true;
    std::vector<LabelTable*> messages;
    for (int i = 0; i < list.m_Elements.GetSize(); ++i)
        messages.push_back(static_cast<LabelTable*>(list.m_Elements[i]));
    return MessageFile::AddUsesByPlace(folder, messages);
}
} // namespace ser200
