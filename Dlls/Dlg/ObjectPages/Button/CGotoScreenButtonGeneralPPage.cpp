#include "ObjectPages/Button/CGotoScreenButtonGeneralPPage.h"

#include "Contracts/ResourceLibrary/SevaButtonPageIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Records/ScreenObjects/ScreenButtonRecord.h"

IMPLEMENT_DYNAMIC(CGotoScreenButtonGeneralPPage, CGotoScreenGeneralPage)

namespace
{
constexpr DWORD kHelpContext = 0x300B0;

constexpr GotoScreenControls kControls = {
    IDC_SCRBTN_NAME,   IDC_SCRBTN_ACTION,       IDC_SCRBTN_SCREEN_CAPTION, IDC_SCRBTN_SCREEN,
    IDC_SCRBTN_SCREEN_SPIN, IDC_SCRBTN_X_CAPTION, IDC_SCRBTN_Y_CAPTION,    IDC_SCRBTN_X,
    IDC_SCRBTN_X_SPIN, IDC_SCRBTN_Y,            IDC_SCRBTN_Y_SPIN,         IDC_SCRBTN_POSITION_FROM_DEVICE,
    IDC_SCRBTN_X_ADDRESS, IDC_SCRBTN_X_BROWSE,  IDC_SCRBTN_DEVICE_CAPTION, IDC_SCRBTN_Y_ADDRESS,
    IDC_SCRBTN_Y_BROWSE};

constexpr ButtonLampControls kLampControls = {IDC_SCRBTN_NAME,         IDC_SCRBTN_LAMP_CAPTION, IDC_SCRBTN_LAMP_OWN,
                                              IDC_SCRBTN_LAMP_ADDRESS_MODE, IDC_SCRBTN_LAMP_NONE, IDC_SCRBTN_LAMP_ADDRESS,
                                              IDC_SCRBTN_LAMP_BROWSE,  IDC_SCRBTN_COPY_FIRST,   IDC_SCRBTN_COPY_SECOND};

ScreenChangeFields FieldsOf(ScreenButtonRecord& record)
{
    return {record.m_ScreenAction,  record.m_ScreenNumber, record.PopupX(),      record.PopupY(), record.m_AddressA,
            record.m_UseAddressA, record.m_UseAddressesB, record.m_AddressB1, record.m_AddressB2};
}

// A page without a record (dynamic creation) edits this one.
ScreenButtonRecord& Unused()
{
    static ScreenButtonRecord record;
    return record;
}
} // namespace

CGotoScreenButtonGeneralPPage::CGotoScreenButtonGeneralPPage(ScreenButtonRecord* record)
    : CGotoScreenGeneralPage(IDD_SEVA_SCREEN_BUTTON_PAGE, record, FieldsOf(record != nullptr ? *record : Unused()),
                             kControls, &kLampControls, kHelpContext, TXT_UI_KIND_TEXT_SCREEN_BUTTON)
{
}

CPropertyPage* __cdecl CreateGotoScreenButtonGeneralPage(void* record)
{
    return new CGotoScreenButtonGeneralPPage(static_cast<ScreenButtonRecord*>(record));
}
