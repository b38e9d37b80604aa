/*
 * Lets the user pick two numbered sounds for a VideoDisplayRecord, from a drop list or through a
 * chooser dialog. The numbers are held in m_first and m_second, loaded from the record's two user
 * group words when the page is built and again when its window opens, and FillLists shows them. A
 * new selection in a list goes into the member and the record together, while the chooser changes
 * the member and refills the lists. Handlers test Video() for null before they call the helpers
 * that dereference it.
 */
#include "ObjectPages/Display/CVideoDisplayOptionPPage.h"

#include "Contracts/ResourceLibrary/SevaDisplayPartPageIds.h"
#include "CommonPages/SecurityGroupLists.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "Records/ScreenObjects/VideoDisplayRecord.h"

IMPLEMENT_DYNCREATE(CVideoDisplayOptionPPage, CPartPropertyPage)

namespace
{
constexpr DWORD kHelpContext = 204698;
constexpr WPARAM kVideoUpdate = 169;
} // namespace

CVideoDisplayOptionPPage::CVideoDisplayOptionPPage() : CVideoDisplayOptionPPage(nullptr) {}

CVideoDisplayOptionPPage::CVideoDisplayOptionPPage(VideoDisplayRecord* record)
    : CPartPropertyPage(IDD_SEVA_VIDEO_OPTION, record)
{
    if (record == nullptr)
        return;
    m_first = static_cast<int32_t>(record->m_FirstUserGroup);
    m_second = static_cast<int32_t>(record->m_SecondUserGroup);
    // Worked out once from the owner key; Lists, FillLists and OnApply rely on it later. It stays
    // false for a page without a record.
    m_libraryScreen = SecurityGroupLists::IsLibraryScreen(record->m_OwnerKey);
}

CVideoDisplayOptionPPage::~CVideoDisplayOptionPPage() = default;

// Dereferences Video() unchecked, so callers test for a record first, as ApplyUpdateCode does with
// its left-hand operand. A flag value other than 1 counts as a single object.
bool CVideoDisplayOptionPPage::SingleObject() const
{
    return Video()->m_MultiObjectFlag != 1;
}

WPARAM CVideoDisplayOptionPPage::ApplyUpdateCode() const
{
    return Video() != nullptr && SingleObject() ? kVideoUpdate : 0;
}

PartSoundLists CVideoDisplayOptionPPage::Lists() const
{
    return PartSoundLists(Video()->m_OwnerKey, m_libraryScreen);
}

BOOL CVideoDisplayOptionPPage::OnInitDialog()
{
    CPartPropertyPage::OnInitDialog();
    VideoDisplayRecord* video = Video();
    if (video == nullptr)
        return TRUE;
    ::SetWindowContextHelpId(m_hWnd, kHelpContext);
    m_firstList.SubclassWindow(::GetDlgItem(m_hWnd, IDC_VIDEOOPT_FIRST));
    m_secondList.SubclassWindow(::GetDlgItem(m_hWnd, IDC_VIDEOOPT_SECOND));
    // Read again, since the record may have changed between construction and the opening of the
    // window.
    m_first = static_cast<int32_t>(video->m_FirstUserGroup);
    m_second = static_cast<int32_t>(video->m_SecondUserGroup);
    if (!SingleObject())
        GeneralPageSteps::Show(*this, {IDC_VIDEOOPT_SECOND, IDC_VIDEOOPT_SECOND_LABEL, IDC_VIDEOOPT_SECOND_CHOOSE}, false);
    FillLists();
    GeneralPageSteps::Enable(*this,
                             {IDC_VIDEOOPT_FRAME, IDC_VIDEOOPT_FIRST_LABEL, IDC_VIDEOOPT_FIRST, IDC_VIDEOOPT_FIRST_CHOOSE,
                              IDC_VIDEOOPT_SECOND_LABEL, IDC_VIDEOOPT_SECOND, IDC_VIDEOOPT_SECOND_CHOOSE},
                             PartSoundLists::AreAvailable());
    return TRUE;
}

void CVideoDisplayOptionPPage::FillLists()
{
    const PartSoundLists lists = Lists();
    lists.Fill(m_firstList, m_first);
    if (SingleObject())
        lists.Fill(m_secondList, m_second);
    if (!m_libraryScreen)
        return;
    PartSoundLists::AccessScope scope(true);
    lists.ShowLibraryName(m_firstList, m_first);
    if (SingleObject())
        lists.ShowLibraryName(m_secondList, m_second);
}

void CVideoDisplayOptionPPage::Choose(CDisabledItemComboBox& list, int32_t& number)
{
    // The chooser works on a copy, so a false return leaves number as it was. A negative result is
    // stored as 0: -1 becomes 0, 7 stays 7.
    int32_t chosen = number;
    if (!Lists().Choose(list, chosen))
        return;
    number = chosen > 0 ? chosen : 0;
    FillLists();
}

// The chosen item's number reaches the record at once, so an Apply from another page shows it.
void CVideoDisplayOptionPPage::Chosen(CDisabledItemComboBox& list, int32_t& number, uint32_t& field)
{
    const int index = list.GetCurSel();
    // GetCurSel gives -1 without a selection; the member and the record then keep their number.
    if (index < 0)
        return;
    number = static_cast<int32_t>(list.GetItemData(index));
    field = static_cast<uint32_t>(number);
}

BOOL CVideoDisplayOptionPPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    VideoDisplayRecord* video = Video();
    if (video == nullptr || m_hWnd == nullptr)
        return CPartPropertyPage::OnCommand(wParam, lParam);
    if (id == ID_APPLY_NOW)
        ApplyToPart();
    else if (id == IDC_VIDEOOPT_FIRST_CHOOSE && code == BN_CLICKED)
        Choose(m_firstList, m_first);
    else if (id == IDC_VIDEOOPT_SECOND_CHOOSE && code == BN_CLICKED)
        Choose(m_secondList, m_second);
    else if (id == IDC_VIDEOOPT_FIRST && code == CBN_SELCHANGE)
        Chosen(m_firstList, m_first, video->m_FirstUserGroup);
    else if (id == IDC_VIDEOOPT_SECOND && code == CBN_SELCHANGE)
        Chosen(m_secondList, m_second, video->m_SecondUserGroup);
    else
        return CPartPropertyPage::OnCommand(wParam, lParam);
    return TRUE;
}

// The sheet's OK runs it on every page: the lists' numbers into the record, a list without a
// selection leaving its number.
BOOL CVideoDisplayOptionPPage::OnApply()
{
    VideoDisplayRecord* video = Video();
    if (video == nullptr || m_hWnd == nullptr)
        return TRUE;
    // Made before the lists and released at return, so both transfers run inside it.
    PartSoundLists::AccessScope scope(m_libraryScreen);
    const PartSoundLists lists = Lists();
    lists.Applied(m_firstList, video->m_FirstUserGroup);
    if (SingleObject())
        lists.Applied(m_secondList, video->m_SecondUserGroup);
    return TRUE;
}

// The cast from void* is unchecked, so the caller must pass a VideoDisplayRecord or null.
CPropertyPage* __cdecl CreateVideoDisplayOptionPPage(void* record)
{
    return new CVideoDisplayOptionPPage(static_cast<VideoDisplayRecord*>(record));
}
