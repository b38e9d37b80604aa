#include "ObjectPages/Button/BitActionSteps.h"

#include "CWnd.h"
#include "Contracts/ResourceLibrary/SevaButtonPageIds.h"
#include "Frame/DialogTexts.h"
#include "Records/ScreenObjects/BitCommandRecord.h"

BitActionSteps::BitActionSteps(BitActionControls ids, std::vector<int32_t> itemActions)
    : m_ids(std::move(ids)), m_itemActions(std::move(itemActions))
{
}

void BitActionSteps::FillActions(CWnd& page, std::initializer_list<int> texts, int32_t storedAction) const
{
    HWND list = ::GetDlgItem(page.GetSafeHwnd(), m_ids.action);
    ::SendMessageA(list, CB_RESETCONTENT, 0, 0);
    for (int text : texts)
        ::SendMessageA(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(static_cast<LPCSTR>(UiText(text))));
    int item = 0;
    for (size_t i = 0; i < m_itemActions.size(); ++i)
        if (m_itemActions[i] == storedAction)
            item = static_cast<int>(i);
    ::SendMessageA(list, CB_SETCURSEL, static_cast<WPARAM>(item), 0);
}

int32_t BitActionSteps::SelectedAction(CWnd& page) const
{
    const LRESULT item = ::SendDlgItemMessageA(page.GetSafeHwnd(), m_ids.action, CB_GETCURSEL, 0, 0);
    if (item < 0 || static_cast<size_t>(item) >= m_itemActions.size())
        return 0;
    return m_itemActions[static_cast<size_t>(item)];
}

void BitActionSteps::PrepareCounts(CWnd& page) const
{
    for (int spin : {m_ids.wordCountSpin, m_ids.bitCountSpin})
        GeneralPageSteps::SetSpinRange(page, spin, GeneralPageSteps::kCountMinimum, GeneralPageSteps::kCountMaximum);
    for (int edit : {m_ids.wordCount, m_ids.bitCount})
        ::SendDlgItemMessageA(page.GetSafeHwnd(), edit, EM_LIMITTEXT, kCountLength, 0);
}

void BitActionSteps::EnableForAction(CWnd& page, int32_t action, bool bitCountUsable) const
{
    const bool word = action == kWordAction;
    GeneralPageSteps::Enable(page, {m_ids.wordAddress, m_ids.wordBrowse, m_ids.wordCount, m_ids.wordCountSpin}, word);
    for (int caption : m_ids.wordCaptions)
        GeneralPageSteps::Enable(page, {caption}, word);
    GeneralPageSteps::Enable(page, {m_ids.bitCount, m_ids.bitCountSpin, m_ids.bitCountCaption},
                             bitCountUsable && UsesBitCount(action));
}

void BitActionSteps::ShowBitCount(CWnd& page, bool show) const
{
    GeneralPageSteps::Show(page, {m_ids.bitCount, m_ids.bitCountSpin, m_ids.bitCountCaption}, show);
}

bool BitActionSteps::CheckCommand(CWnd& page, bool detail,
                                  const std::function<BOOL(const AddressField&)>& checkAddress) const
{
    if (!checkAddress(FirstAddress()))
        return false;
    const int32_t action = SelectedAction(page);
    if (action == kWordAction && (!GeneralPageSteps::CheckCount(page, m_ids.wordCount) || !checkAddress(WordAddress())))
        return false;
    return !detail || !UsesBitCount(action) || GeneralPageSteps::CheckCount(page, m_ids.bitCount);
}

void BitActionSteps::CommitCommand(CWnd& page, BitCommandRecord& command, bool detail,
                                   const std::function<uint32_t(const AddressField&, size_t tagName)>& store) const
{
    command.m_KindName = GeneralPageSteps::TextOf(page, m_ids.name);
    const int32_t action = SelectedAction(page);
    command.OperationCode() = action;
    command.OperationAddress() = store(FirstAddress(), kFirstTagName);
    const bool word = action == kWordAction;
    command.WordAddress() = word ? store(WordAddress(), kWordTagName) : 0;
    command.WordCount() = word ? static_cast<uint8_t>(GeneralPageSteps::NumberOf(page, m_ids.wordCount)) : 1;
    command.m_CommentFlag = detail ? 1 : 0;
    if (detail)
        command.OperationOption() =
            UsesBitCount(action) ? static_cast<uint8_t>(GeneralPageSteps::NumberOf(page, m_ids.bitCount)) : 1;
}

BitActionControls BitActionControls::OfBitCommandTemplate()
{
    return {IDC_BITCMD_NAME,
            IDC_BITCMD_ACTION,
            IDC_BITCMD_ADDRESS,
            IDC_BITCMD_ADDRESS_BROWSE,
            IDC_BITCMD_WORD_ADDRESS,
            IDC_BITCMD_WORD_BROWSE,
            IDC_BITCMD_WORD_COUNT,
            IDC_BITCMD_WORD_COUNT_SPIN,
            {IDC_BITCMD_WORD_CAPTION, IDC_BITCMD_WORD_ADDRESS_CAPTION, IDC_BITCMD_WORD_COUNT_CAPTION},
            IDC_BITCMD_BIT_COUNT,
            IDC_BITCMD_BIT_COUNT_SPIN,
            IDC_BITCMD_BIT_COUNT_CAPTION};
}
