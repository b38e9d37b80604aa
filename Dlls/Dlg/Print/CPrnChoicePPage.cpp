/*
 * Runs the list box, its two buttons and the optional scale field for a derived page, using the
 * control numbers of the Layout. The list box is refilled from RecordNames at each activation; in
 * between, Add and Remove keep list and record in step through ChooseMore and RemoveFromRecord.
 * The scale is taken from the record in the constructor, held in m_scale and written back by
 * OnApply, which then calls ApplyChoice.
 */
#include "Print/CPrnChoicePPage.h"

#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "MessageBox.h"

IMPLEMENT_DYNAMIC(CPrnChoicePPage, CPropertyPage)

namespace
{
using Steps = GeneralPageSteps;
constexpr int kScaleLength = 3;
} // namespace

CPrnChoicePPage::CPrnChoicePPage(const Layout& layout, PrintSettings* record)
    : CPropertyPage(layout.templateId), m_layout(layout), m_record(record)
{
    // A page without a scale has a null scaleMember, which must not be followed; m_scale then
    // keeps its 100.
    if (m_record != nullptr && m_layout.scaleMember != nullptr)
        m_scale = m_record->*m_layout.scaleMember;
}

bool CPrnChoicePPage::SectionOn() const
{
    return m_record != nullptr && m_record->m_SectionSwitches[m_layout.section] == 1;
}

void CPrnChoicePPage::EnableScale(bool enable)
{
    if (m_layout.scale != 0)
        Steps::Enable(*this, {m_layout.scaleLabel, m_layout.scale, m_layout.scaleSpin}, enable);
}

std::vector<CString> CPrnChoicePPage::ListedNames() const
{
    std::vector<CString> names;
    const int count = static_cast<int>(::SendDlgItemMessageA(m_hWnd, m_layout.list, LB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i)
    {
        // LB_GETTEXT takes no buffer size, so the length is asked first and a text of 512
        // characters or more is left out. It still yields an empty entry, because OnRemove needs
        // names[i] to belong to row i.
        char text[512] = {};
        if (::SendDlgItemMessageA(m_hWnd, m_layout.list, LB_GETTEXTLEN, i, 0) < static_cast<LRESULT>(sizeof text))
            ::SendDlgItemMessageA(m_hWnd, m_layout.list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(text));
        names.push_back(text);
    }
    return names;
}

bool CPrnChoicePPage::IsListed(const CString& name) const
{
    for (const CString& listed : ListedNames())
        if (listed == name)
            return true;
    return false;
}

BOOL CPrnChoicePPage::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    ::SetWindowContextHelpId(m_hWnd, m_layout.helpContext);
    if (m_layout.scale != 0)
    {
        ::SendDlgItemMessageA(m_hWnd, m_layout.scale, EM_LIMITTEXT, kScaleLength, 0);
        Steps::SetSpinRange(*this, m_layout.scaleSpin, kSmallestScale, kLargestScale);
        ::SetDlgItemInt(m_hWnd, m_layout.scale, static_cast<UINT>(m_scale), TRUE);
    }
    // The controls stay off until OnSetActive has read the section switch and filled the list.
    Steps::Enable(*this, {m_layout.list, m_layout.add, m_layout.remove}, false);
    EnableScale(false);
    return TRUE;
}

BOOL CPrnChoicePPage::OnSetActive()
{
    const bool on = SectionOn();
    Steps::Enable(*this, {m_layout.list, m_layout.add}, on);
    if (!on)
        ::SendDlgItemMessageA(m_hWnd, m_layout.list, LB_SETSEL, FALSE, -1);
    ::SendDlgItemMessageA(m_hWnd, m_layout.list, LB_RESETCONTENT, 0, 0);
    // A name the record holds twice gets one row.
    for (const CString& name : RecordNames())
        if (!IsListed(name))
            ::SendDlgItemMessageA(m_hWnd, m_layout.list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(LPCSTR(name)));
    const bool listed = !ListedNames().empty();
    Steps::Enable(*this, {m_layout.remove}, on && listed);
    EnableScale(on && listed);
    return CPropertyPage::OnSetActive();
}

void CPrnChoicePPage::OnAdd()
{
    for (const CString& name : ChooseMore())
        if (!IsListed(name))
            ::SendDlgItemMessageA(m_hWnd, m_layout.list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(LPCSTR(name)));
    if (!ListedNames().empty())
        EnableScale(true);
}

void CPrnChoicePPage::OnRemove()
{
    const int count = static_cast<int>(::SendDlgItemMessageA(m_hWnd, m_layout.list, LB_GETCOUNT, 0, 0));
    // The names are read before the first deletion, and the rows go from the bottom up, so row
    // numbers and names[i] keep matching: with rows 0 and 2 selected, row 2 goes first and row 0
    // has not moved.
    const std::vector<CString> names = ListedNames();
    for (int i = count - 1; i >= 0; --i)
        if (::SendDlgItemMessageA(m_hWnd, m_layout.list, LB_GETSEL, i, 0) > 0)
        {
            ::SendDlgItemMessageA(m_hWnd, m_layout.list, LB_DELETESTRING, i, 0);
            RemoveFromRecord(names[i]);
        }
    if (ListedNames().empty())
    {
        Steps::Enable(*this, {m_layout.remove}, false);
        EnableScale(false);
    }
}

BOOL CPrnChoicePPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    if (id == m_layout.add && code == BN_CLICKED)
        OnAdd();
    else if (id == m_layout.remove && code == BN_CLICKED)
        OnRemove();
    else if (id == m_layout.list && code == LBN_SELCHANGE)
        Steps::Enable(*this, {m_layout.remove}, true);
    else
        return CPropertyPage::OnCommand(wParam, lParam);
    return TRUE;
}

BOOL CPrnChoicePPage::PreTranslateMessage(MSG* pMsg)
{
    // The key message is addressed to the list box, not to the page, so it is caught here before
    // it is dispatched.
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_DELETE && pMsg->hwnd == ::GetDlgItem(m_hWnd, m_layout.list))
    {
        OnRemove();
        return TRUE;
    }
    return CPropertyPage::PreTranslateMessage(pMsg);
}

// The scale is checked only while it can be edited; the page still writes the one it holds.
BOOL CPrnChoicePPage::OnApply()
{
    // A page that was never opened has no window and no fields to read; it agrees and leaves the
    // record as it is.
    if (m_record == nullptr || m_hWnd == nullptr)
        return TRUE;
    if (m_layout.scale != 0)
    {
        BOOL translated = FALSE;
        const int scale = static_cast<int>(::GetDlgItemInt(m_hWnd, m_layout.scale, &translated, TRUE));
        if (Steps::IsEnabled(*this, m_layout.scale))
        {
            // 20 and 400 pass, 19 and 401 do not. A refusal returns before the record is written
            // and before ApplyChoice runs.
            if (!translated || scale < kSmallestScale || scale > kLargestScale)
            {
                CString text;
                text.Format(MessageText(TXT_MSG_PRINT_VALUE_RANGE), kSmallestScale, kLargestScale);
                AfxShowMessageBox(m_hWnd, text, nullptr, MB_OK | MB_ICONEXCLAMATION, 0);
                Steps::FocusAndSelect(*this, m_layout.scale);
                return FALSE;
            }
            m_scale = scale;
        }
        m_record->*m_layout.scaleMember = m_scale;
    }
    ApplyChoice();
    return TRUE;
}
