#include "ObjectPages/Button/CPrintButtonGeneralPPage.h"

#include "ObjectPages/PartSheet/CPartsObjectPSheet.h"
#include "Contracts/ResourceLibrary/SevaButtonPageIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "Records/ScreenObjects/PrintButtonRecord.h"

IMPLEMENT_DYNAMIC(CPrintButtonGeneralPPage, CPartGeneralPage)

namespace
{
const std::vector<int> kDetailOnlyPlaces = {4, 5};
constexpr int kCommentPlace = 3;
constexpr int kNameLength = 20;
constexpr uint32_t kReportChoice = 1; // print choice A 1 prints without the choice B and the option
constexpr uint32_t kWindowChoice = 2; // print choice B 2

constexpr ButtonLampControls kLampControls = {IDC_PRTBTN_NAME,         IDC_PRTBTN_LAMP_CAPTION, IDC_PRTBTN_LAMP_OWN,
                                              IDC_PRTBTN_LAMP_ADDRESS_MODE, IDC_PRTBTN_LAMP_NONE, IDC_PRTBTN_LAMP_ADDRESS,
                                              IDC_PRTBTN_LAMP_BROWSE,  IDC_PRTBTN_COPY_FIRST,   IDC_PRTBTN_COPY_SECOND};
} // namespace

CPrintButtonGeneralPPage::CPrintButtonGeneralPPage(PrintButtonRecord* record)
    : CPartGeneralPage(IDD_SEVA_PRINT_BUTTON_PAGE, record, kDetailOnlyPlaces, kCommentPlace),
      m_lamp(kLampControls, ButtonLampGroup::NameRule::NameOnly),
      m_printOption(record != nullptr && record->SecondPrintOption() == 1 ? 1 : 0)
{
}

CPrintButtonGeneralPPage::~CPrintButtonGeneralPPage() = default;

PrintButtonRecord& CPrintButtonGeneralPPage::Button() const
{
    return *static_cast<PrintButtonRecord*>(Record());
}

BOOL CPrintButtonGeneralPPage::OnInitDialog()
{
    CPartGeneralPage::OnInitDialog();
    if (Record() == nullptr)
        return TRUE;
    PrintButtonRecord& button = Button();
    m_lamp.Attach(*this);
    GeneralPageSteps::Check(*this, IDC_PRTBTN_OPTION, m_printOption == 1);
    GeneralPageSteps::ApplyImeSetting({&m_lamp.LampEdit()});
    BeginInit(kHelpContext, TXT_UI_KIND_TEXT_PRINT_BUTTON);
    ::SetDlgItemTextA(m_hWnd, IDC_OLDER_PRTBTN_NOTE, UiText(TXT_UI_PRINT_PAGE_NOTE)); // older templates only
    ::SetDlgItemTextA(m_hWnd, IDC_PRTBTN_NAME, button.m_KindName);
    ::SendDlgItemMessageA(m_hWnd, IDC_PRTBTN_NAME, EM_LIMITTEXT, kNameLength, 0);
    m_lamp.ApplyLabelRule(*this, button);
    GeneralPageSteps::Check(*this, IDC_PRTBTN_CHOICE_A_ON, button.FirstPrintOption() == kReportChoice);
    GeneralPageSteps::Check(*this, IDC_PRTBTN_CHOICE_A_OFF, button.FirstPrintOption() != kReportChoice);
    GeneralPageSteps::Enable(*this, {IDC_PRTBTN_CHOICE_A_OFF}, true);
    ApplyPrintChoiceRule();
    GeneralPageSteps::Check(*this, IDC_PRTBTN_CHOICE_B_ON, button.PrintMode() == kWindowChoice);
    GeneralPageSteps::Check(*this, IDC_PRTBTN_CHOICE_B_OFF, button.PrintMode() != kWindowChoice);
    GeneralPageSteps::Check(*this, IDC_PRTBTN_OPTION, m_printOption == 1);
    GeneralPageSteps::ShowAddress(*this, IDC_PRTBTN_LAMP_ADDRESS, button.m_ReferenceHandle);
    ApplyLampMode(button.m_CommonAddressMode);
    ShowInitialView(button.m_CommentFlag);
    ShowDetailControls(IsDetail());
    return TRUE;
}

// The lamp mode step; the print option box shows the working option again.
void CPrintButtonGeneralPPage::ApplyLampMode(int mode)
{
    m_lamp.ApplyLampMode(*this, Button(), mode);
    GeneralPageSteps::Check(*this, IDC_PRTBTN_OPTION, m_printOption == 1);
}

void CPrintButtonGeneralPPage::ApplyPrintChoiceRule()
{
    GeneralPageSteps::Enable(*this, {IDC_PRTBTN_OPTION, IDC_PRTBTN_CHOICE_B_ON}, Button().FirstPrintOption() != kReportChoice);
}

void CPrintButtonGeneralPPage::ShowDetailControls(bool detail)
{
    m_lamp.EnableLamp(*this, detail);
    ApplyLampMode(Button().m_CommonAddressMode);
    m_lamp.ShowLamp(*this, detail);
}

bool CPrintButtonGeneralPPage::OnControl(int id, int code)
{
    PrintButtonRecord& button = Button();
    if (id == CPartsObjectPSheet::ID_EXTRA_BUTTON)
    {
        ToggleView();
        ShowDetailControls(IsDetail());
    }
    else if (id == IDC_PRTBTN_CHOICE_A_OFF && code == BN_CLICKED)
    {
        button.FirstPrintOption() = 0;
        ApplyPrintChoiceRule();
    }
    else if (id == IDC_PRTBTN_CHOICE_A_ON && code == BN_CLICKED)
    {
        button.FirstPrintOption() = kReportChoice;
        GeneralPageSteps::Check(*this, IDC_PRTBTN_CHOICE_B_OFF, true);
        GeneralPageSteps::Check(*this, IDC_PRTBTN_CHOICE_B_ON, false);
        GeneralPageSteps::Check(*this, IDC_PRTBTN_OPTION, false);
        m_printOption = 0;
        button.PrintMode() = 0;
        ApplyPrintChoiceRule();
    }
    else if ((id == IDC_PRTBTN_CHOICE_B_OFF || id == IDC_PRTBTN_CHOICE_B_ON) && code == BN_CLICKED)
        button.PrintMode() = id == IDC_PRTBTN_CHOICE_B_ON ? kWindowChoice : 0;
    else if (id == IDC_PRTBTN_OPTION && code == BN_CLICKED)
        m_printOption = GeneralPageSteps::IsChecked(*this, IDC_PRTBTN_OPTION) ? 1 : 0;
    else
    {
        int32_t protocolKind = TagProtocolKind();
        return m_lamp.HandleCommand(*this, m_sheet, button, id, code, protocolKind);
    }
    return true;
}

BOOL CPrintButtonGeneralPPage::OnSetActive()
{
    RefreshExtraButton();
    m_lamp.ApplyLabelRule(*this, Button());
    m_lamp.EnableRadios(*this, IsDetail());
    return CPartGeneralPage::OnSetActive();
}

BOOL CPrintButtonGeneralPPage::OnKillActive()
{
    Button().m_CommentFlag = IsDetail() ? 1 : 0;
    RefreshExtraButton();
    return TRUE;
}

void CPrintButtonGeneralPPage::ResetDetailSettings()
{
    PrintButtonRecord& button = Button();
    ApplyLampMode(0);
    GeneralPageSteps::ResetDetailTrigger(button.m_Trigger);
    button.m_CheckOption = 0;
    int32_t protocolKind = TagProtocolKind();
    m_lamp.HandleCommand(*this, m_sheet, button, IDC_PRTBTN_LAMP_OWN, BN_CLICKED, protocolKind);
    button.m_FirstUserGroup = 0;
    button.m_SecondUserGroup = 0;
}

BOOL CPrintButtonGeneralPPage::OnApply()
{
    if (Record() == nullptr)
        return TRUE;
    if (!ConfirmSimpleView([this] { ResetDetailSettings(); }))
        return FALSE;
    if (GeneralPageSteps::IsChecked(*this, IDC_PRTBTN_LAMP_ADDRESS_MODE) && !CheckAddress(m_lamp.LampField()))
        return FALSE;
    return TRUE;
}

// The print choices are in the record already, written by their clicks.
void CPrintButtonGeneralPPage::CommitToRecord()
{
    if (Record() == nullptr)
        return;
    PrintButtonRecord& button = Button();
    button.m_KindName = GeneralPageSteps::TextOf(*this, IDC_PRTBTN_NAME);
    button.m_ReferenceHandle = StoreAddress(m_lamp.LampField());
    m_printOption = GeneralPageSteps::IsChecked(*this, IDC_PRTBTN_OPTION) ? 1 : 0;
    button.SecondPrintOption() = m_printOption == 1 ? 1 : 0;
    const int mode = m_lamp.CheckedMode(*this);
    if (mode >= 0)
        button.m_CommonAddressMode = mode;
    button.m_CommentFlag = IsDetail() ? 1 : 0;
}

void CPrintButtonGeneralPPage::OnOK()
{
    CommitToRecord();
    CPartGeneralPage::OnOK();
}

CPropertyPage* __cdecl CreatePrintButtonGeneralPage(void* record)
{
    return new CPrintButtonGeneralPPage(static_cast<PrintButtonRecord*>(record));
}
