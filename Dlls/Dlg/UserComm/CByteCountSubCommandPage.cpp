#include "UserComm/CByteCountSubCommandPage.h"

#include "Contracts/ResourceLibrary/SevaUserCommDialogIds.h"
#include "Contracts/Serializer/SerializerTexts.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "UserComm/SubCommandKinds.h"
#include "UserComm/SubCommandSteps.h"

namespace
{
ByteCountSubCommand* ByteCountOf(SubCommand* record)
{
    return record != nullptr && record->m_Kind == SUBCMD_BYTE_COUNT ? static_cast<ByteCountSubCommand*>(record) : nullptr;
}
} // namespace

CByteCountSubCommandPage::CByteCountSubCommandPage(CSubPageHostDlg* host)
    : CSubCommandPage(IDD_SEVA_SUBCMD_BYTE_COUNT, host)
{
}

int CByteCountSubCommandPage::FirstControl() const
{
    return IDC_SUBBYTES_COUNT;
}

int CByteCountSubCommandPage::LastControl() const
{
    return IDC_SUBBYTES_COUNT;
}

int CByteCountSubCommandPage::HighestCount(uint32_t mode)
{
    if (mode == 0)
        return 99;
    return mode == 1 ? 249 : 0;
}

BOOL CByteCountSubCommandPage::OnInitDialog()
{
    CSubCommandPage::OnInitDialog();
    GeneralPageSteps::SetSpinRange(*this, IDC_SUBBYTES_SPIN, 1, 99);
    ::SendDlgItemMessageA(m_hWnd, IDC_SUBBYTES_COUNT, EM_LIMITTEXT, 2, 0);
    return FALSE;
}

void CByteCountSubCommandPage::LoadRecord(SubCommand* record)
{
    CSubCommandPage::LoadRecord(record);
    const ByteCountSubCommand* count = ByteCountOf(record);
    if (count == nullptr)
        return;
    const bool mode0 = count->m_CommandMode == 0;
    GeneralPageSteps::SetSpinRange(*this, IDC_SUBBYTES_SPIN, 1, mode0 ? 99 : 249);
    ::SendDlgItemMessageA(m_hWnd, IDC_SUBBYTES_COUNT, EM_LIMITTEXT, mode0 ? 2 : 3, 0);
    GeneralPageSteps::SetNumber(*this, IDC_SUBBYTES_COUNT, static_cast<int32_t>(count->m_ByteCount));
    GeneralPageSteps::Enable(*this, {IDC_SUBBYTES_COUNT, IDC_SUBBYTES_SPIN}, !mode0);
    EnableHostOk(true);
}

int CByteCountSubCommandPage::Validate()
{
    const ByteCountSubCommand* count = ByteCountOf(m_record);
    if (count == nullptr)
        return 0;
    const int highest = HighestCount(count->m_CommandMode);
    const int value = SubCommandSteps::DecimalOf(*this, IDC_SUBBYTES_COUNT);
    if (highest == 0 || (value >= 1 && value <= highest))
        return 1;
    return SubCommandSteps::RefuseRange(*this, IDC_SUBBYTES_COUNT, 1, highest);
}

void CByteCountSubCommandPage::StoreRecord()
{
    if (ByteCountSubCommand* count = ByteCountOf(m_record))
        count->m_ByteCount = static_cast<uint32_t>(SubCommandSteps::DecimalOf(*this, IDC_SUBBYTES_COUNT));
}

void CByteCountSubCommandPage::BuildDescription()
{
    if (ByteCountSubCommand* count = ByteCountOf(m_record))
        count->m_DescriptionText.Format(MessageText(TXT_MSG_SER_UC_BYTE_COUNT), static_cast<int32_t>(count->m_ByteCount));
}
