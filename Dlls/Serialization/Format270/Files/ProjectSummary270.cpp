/*
 * Fetches the text of the information block from the binary project file, opening the file anew
 * for each request. The 2.70 request supplies its own block offset to a reader that takes any
 * offset, and that reader copies the text out only after a whole block was read. A separate helper
 * turns such a text into a user entry.
 */
#include "Format270/Files/ProjectSummary270.h"

#include <memory>
#include <utility>

#include "CException.h"
#include "CFile.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Format270/Files/CProjectDatFile.h"
#include "Format270/Files/ProjectFileBlocks270.h"
#include "Format470/CProjectDatFile.h"
#include "Format470/FixedTextField.h"
#include "Records/Project/AddressListSetting.h"
#include "Records/Project/ProjectSettings.h"
#include "Service/CSerializerWnd.h"
#include "UiText.h"

namespace ser270
{
namespace
{
// Bit n stands for group n: 2 + 4 + 8 = 14.
constexpr uint16_t kGroupsOneToThree = 14;
} // namespace

bool ReadInfoBlock(const CString& path, LONG offset, ProjectInfoBlock& block)
{
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::typeBinary))
        return false;
    try
    {
        file.Seek(offset, CFile::begin);
        // A read past the file's end returns a smaller count and does not throw, so the count
        // decides: 100 of the 160 bytes gives false, with the block partly overwritten.
        const UINT read = file.Read(&block, sizeof block);
        file.Close();
        return read == sizeof block;
    }
    catch (CException* error)
    {
        error->Delete();
        return false;
    }
}

void AppendDefaultUser(AddressListSetting& list, const CString& infoText)
{
    auto user = std::make_unique<PortAddressEntry>();
    user->Number() = 1;
    FetchUiText(TXT_UI_DEFAULT_USER_NAME, user->Name());
    user->Password() = infoText;
    user->GroupWord() = kGroupsOneToThree;
    // The list takes over the entry; user is empty afterwards.
    list.m_PortAddresses.Add(std::move(user));
}

LRESULT ReadInfoTextAt(LONG offset, WPARAM wParam, LPARAM lParam)
{
    auto* settings = reinterpret_cast<ProjectSettings*>(wParam);
    auto* text = reinterpret_cast<CString*>(lParam);
    if (settings == nullptr || text == nullptr)
        return 1;
    ProjectInfoBlock block;
    if (!ReadInfoBlock(::CProjectDatFile::BinaryFilePath(*settings), offset, block))
        return 0;
    *text = FieldText(block.text52);
    return 1;
}

LRESULT ReadProjectSummary(CSerializerWnd& window, WPARAM wParam, LPARAM lParam)
{
    return ReadInfoTextAt(CProjectDatFile(window.Profile()).InfoBlockOffset(), wParam, lParam);
}
} // namespace ser270
