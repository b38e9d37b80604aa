/*
 * Edits the two labels of a graph by handing the work to two GraphTitleBlock objects, which own
 * the controls and load, check and save one label block of the record. The page finds out which
 * block a command, a spin step or a converted text belongs to and passes it on with the message
 * mode and the shared m_message. The mode lives in the sheet while it is open, is taken from the
 * record in OnInitDialog and goes back in CommitToRecord. Which labels are offered depends on the
 * part's type and bar direction.
 */
#include "ObjectPages/Graph/CLabelPPage.h"

#include <commctrl.h>

#include "ObjectPages/PartSheet/CPartsObjectPSheet.h"
#include "CStringArray.h"
#include "TextInput/CTextInputReceiver.h"
#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/ResourceLibrary/SevaDisplayPageIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "ObjectPages/Display/MessagePreview.h"
#include "Records/ScreenObjects/BarGraphRecord.h"
#include "Records/ScreenObjects/DataPartsRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "SlotTable.h"

IMPLEMENT_DYNCREATE(CLabelPPage, CPartPropertyPage)

namespace
{
using Steps = GeneralPageSteps;
constexpr WPARAM kFontNamesRequest = 2;
constexpr int32_t kMeterType = 519;

// A version of 0, the start value of m_osVersion, does not count as old.
bool OldWindows(int version)
{
    return version >= 2 && version <= 4;
}
} // namespace

CLabelPPage::CLabelPPage() : CPartPropertyPage(IDD_SEVA_GRAPH_LABEL, nullptr) {}

CLabelPPage::CLabelPPage(DataPartsRecord* record) : CPartPropertyPage(IDD_SEVA_GRAPH_LABEL, record) {}

CLabelPPage::~CLabelPPage()
{
    CPartsObjectPSheet::ResetTextFontRecord(m_message);
}

// Dereferences the record without a test, so callers must first make sure that Record() is not
// null. The same holds for Block, Direction and, without a sheet, MessageMode.
DataPartsRecord& CLabelPPage::Graph() const
{
    return *static_cast<DataPartsRecord*>(Record());
}

DataLimitBlock& CLabelPPage::Block(int label) const
{
    return label == 0 ? Graph().m_LimitA : Graph().m_LimitB;
}

// The type test is what makes the downcast valid. Other types report 0, which Offers does not look
// at for them.
uint32_t CLabelPPage::Direction() const
{
    return Graph().m_TypeCode == TYPE_BAR_GRAPH ? static_cast<BarGraphRecord&>(Graph()).Direction() : 0;
}

// The sheet's value goes before the record's, since the record's flag may be older until
// CommitToRecord; it serves only when there is no sheet.
bool CLabelPPage::MessageMode() const
{
    CPartsObjectPSheet* sheet = PartSheet();
    return sheet != nullptr ? sheet->m_MessageSource == 1 : Graph().MessageTextFlag() == 1;
}

bool CLabelPPage::Offers(int32_t typeCode, uint32_t direction, int label)
{
    if (typeCode == kMeterType)
        return false;
    if (typeCode != TYPE_BAR_GRAPH || direction > 3)
        return true;
    // Direction 2 is even, so label 0 is offered and label 1 is not; direction 3 turns that round.
    return (direction % 2 == 0) == (label == 0);
}

BOOL CLabelPPage::OnInitDialog()
{
    CPartPropertyPage::OnInitDialog();
    ::SetWindowContextHelpId(m_hWnd, kHelpContext);
    if (Record() == nullptr)
        return TRUE;
    SendToSlot(SLOT_HUB, WM_HUB_GET_OS_VERSION, 0, reinterpret_cast<LPARAM>(&m_osVersion));
    for (GraphTitleBlock& label : m_labels)
        label.Prepare();
    FillFontLists();
    // The sheet takes over the record's flag before the first call of MessageMode below, which
    // would otherwise report what the sheet held before.
    if (CPartsObjectPSheet* sheet = PartSheet())
        sheet->m_MessageSource = Graph().MessageTextFlag() == 1 ? 1 : 0;
    Steps::Check(*this, IDC_GLABEL_NUMBER_MODE, MessageMode());
    for (int n = 0; n < kLabelCount; ++n)
        m_labels[static_cast<size_t>(n)].Load(Block(n), MessageMode(), m_message);
    for (int n = 0; n < kLabelCount; ++n)
    {
        m_labels[static_cast<size_t>(n)].MakeColourButton();
        OnLabelUsed(n);
    }
    // OnLabelUsed applied the rules to both labels; this hides the number controls again for a
    // label the part does not offer.
    UpdateMessageControls();
    for (GraphTitleBlock& label : m_labels)
    {
        label.PreviewFont(MessageMode());
        Steps::SetSpinRange(*this, label.Ids().spin, MessagePreview::kFirstNumber, MessagePreview::kLastNumber);
    }
    return TRUE;
}

void CLabelPPage::FillFontLists()
{
    CStringArray names;
    // The manager fills the local array during the call, and one request serves both blocks.
    SendToSlot(SLOT_FONT_MANAGER, WM_FONT_LIST_NAMES, kFontNamesRequest, reinterpret_cast<LPARAM>(&names));
    for (GraphTitleBlock& label : m_labels)
        label.FillFonts(names, kFirstLeftOutFont, kLastLeftOutFont);
}

void CLabelPPage::UpdateMessageControls()
{
    for (int n = 0; n < kLabelCount; ++n)
    {
        if (Offers(Graph().m_TypeCode, Direction(), n))
            m_labels[static_cast<size_t>(n)].ApplyRules(MessageMode());
        else
            m_labels[static_cast<size_t>(n)].HideNumberControls();
    }
}

void CLabelPPage::ApplyKindLayout()
{
    const bool meter = Graph().m_TypeCode == kMeterType;
    Steps::Show(*this, {IDC_GLABEL_NUMBER_MODE}, !meter);
    for (int n = 0; n < kLabelCount; ++n)
    {
        GraphTitleBlock& label = m_labels[static_cast<size_t>(n)];
        const GraphTitleBlock::Controls& c = label.Ids();
        const bool shown = Offers(Graph().m_TypeCode, Direction(), n);
        Steps::Show(*this, {c.used, c.text, c.font, c.colour, c.input, c.frame, c.fontCaption, c.fontNote, c.colourCaption},
                    shown);
        if (shown)
            label.ApplyRules(MessageMode());
        else
            label.HideNumberControls();
        // Comes last because the Show call above has just made the input button visible again with
        // the other controls.
        if (OldWindows(m_osVersion))
            Steps::Show(*this, {c.input}, false);
    }
}

void CLabelPPage::OnLabelUsed(int n)
{
    GraphTitleBlock& label = m_labels[static_cast<size_t>(n)];
    if (label.TakeUsed())
        label.PreviewFont(MessageMode());
    label.ApplyRules(MessageMode());
    // Equal start and end positions select nothing; a place beyond the text puts the caret at its
    // end.
    if (n == 0)
        ::SendDlgItemMessageA(m_hWnd, label.Ids().text, EM_SETSEL, 0x7FFF, 0x7FFF);
}

void CLabelPPage::OnMessageNumberMode()
{
    const bool numbers = Steps::IsChecked(*this, IDC_GLABEL_NUMBER_MODE);
    // The new mode must be in the sheet before UpdateMessageControls runs, because that reads it
    // back through MessageMode.
    if (CPartsObjectPSheet* sheet = PartSheet())
        sheet->m_MessageSource = numbers ? 1 : 0;
    UpdateMessageControls();
    for (GraphTitleBlock& label : m_labels)
        label.OnMessageMode(numbers, m_message);
}

int CLabelPPage::LabelOfControl(int id) const
{
    for (int n = 0; n < kLabelCount; ++n)
        if (m_labels[static_cast<size_t>(n)].Owns(id))
            return n;
    return -1;
}

BOOL CLabelPPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    // Is -1 for a control outside both labels. The branches below must keep the n < 0 test ahead
    // of those that index m_labels.
    const int n = LabelOfControl(id);
    if (Record() == nullptr || m_hWnd == nullptr)
        return CPartPropertyPage::OnCommand(wParam, lParam);
    if (id == static_cast<int>(CPartsObjectPSheet::ID_EXTRA_BUTTON))
        CommitToRecord();
    else if (id == IDC_GLABEL_NUMBER_MODE && code == BN_CLICKED)
        OnMessageNumberMode();
    else if (n < 0)
        return CPartPropertyPage::OnCommand(wParam, lParam);
    else if (id == m_labels[static_cast<size_t>(n)].Ids().used && code == BN_CLICKED)
        OnLabelUsed(n);
    else if (id == m_labels[static_cast<size_t>(n)].Ids().input && code == BN_CLICKED)
    {
        // The label is noted only when the input has started, so that WindowProc can give it the
        // answer, which does not say who asked.
        if (m_labels[static_cast<size_t>(n)].StartInput())
            m_askingLabel = n;
    }
    else if (!m_labels[static_cast<size_t>(n)].OnCommand(id, code, MessageMode(), m_message))
        return CPartPropertyPage::OnCommand(wParam, lParam);
    return TRUE;
}

BOOL CLabelPPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    const int n = header != nullptr ? LabelOfControl(static_cast<int>(header->idFrom)) : -1;
    // A null header gives n = -1, so the test on n also protects the reads of header after it. The
    // order of these conditions matters.
    if (Record() == nullptr || n < 0 || header->code != UDN_DELTAPOS ||
        static_cast<int>(header->idFrom) != m_labels[static_cast<size_t>(n)].Ids().spin)
        return CPartPropertyPage::OnNotify(wParam, lParam, pResult);
    m_labels[static_cast<size_t>(n)].OnSpin(*reinterpret_cast<const NMUPDOWN*>(header), MessageMode(), m_message);
    // A result of 0 lets the spin control make its own move as well.
    if (pResult != nullptr)
        *pResult = 0;
    return TRUE;
}

// Only the answer of this page's own conversion is taken; it goes to the label that asked.
LRESULT CLabelPPage::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_COPYDATA && Record() != nullptr)
    {
        CString text;
        if (m_askingLabel >= 0 && CTextInputReceiver::Take(m_hWnd, reinterpret_cast<const COPYDATASTRUCT*>(lParam), text))
            m_labels[static_cast<size_t>(m_askingLabel)].TakeText(text);
        // Answers 1 for a text that was not taken too, and the message goes no further.
        return 1;
    }
    return CPartPropertyPage::WindowProc(message, wParam, lParam);
}

// The message mode is held by the sheet and the direction by the record, and both can change while
// another page is shown, so the controls are brought up to date on each return.
BOOL CLabelPPage::OnSetActive()
{
    if (Record() != nullptr)
    {
        Steps::Check(*this, IDC_GLABEL_NUMBER_MODE, MessageMode());
        UpdateMessageControls();
        ApplyKindLayout();
    }
    return CPartPropertyPage::OnSetActive();
}

BOOL CLabelPPage::OnApply()
{
    if (Record() == nullptr)
        return TRUE;
    // The first number refused stops here, before OnOK has written either label.
    for (GraphTitleBlock& label : m_labels)
        if (!label.CheckNumber(MessageMode()))
            return FALSE;
    OnOK();
    return TRUE;
}

void CLabelPPage::CommitToRecord()
{
    // Without a window the blocks have no controls to save from.
    if (Record() == nullptr || m_hWnd == nullptr)
        return;
    const bool numbers = MessageMode();
    Graph().MessageTextFlag() = numbers ? 1 : 0;
    for (int n = 0; n < kLabelCount; ++n)
        m_labels[static_cast<size_t>(n)].Save(Block(n), numbers);
}

void CLabelPPage::OnOK()
{
    CommitToRecord();
    CPartPropertyPage::OnOK();
}

// Saves without the number check, which is left to OnApply, so a half-typed number does not hold
// the user on this page.
BOOL CLabelPPage::OnKillActive()
{
    CommitToRecord();
    return TRUE;
}

// The pointer must be to a DataPartsRecord, which the cast from void* cannot check.
CPropertyPage* __cdecl CreateLabelPage(void* record)
{
    return new CLabelPPage(static_cast<DataPartsRecord*>(record));
}
