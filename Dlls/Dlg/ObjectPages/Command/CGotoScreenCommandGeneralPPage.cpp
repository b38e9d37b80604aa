#include "ObjectPages/Command/CGotoScreenCommandGeneralPPage.h"

#include "Contracts/ResourceLibrary/SevaButtonPageIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Records/ScreenObjects/ScreenCommandRecord.h"

IMPLEMENT_DYNAMIC(CGotoScreenCommandGeneralPPage, CGotoScreenGeneralPage)

namespace
{
constexpr DWORD kHelpContext = 0x300AB;

constexpr GotoScreenControls kControls = {
    IDC_SCRCMD_NAME,   IDC_SCRCMD_ACTION,       IDC_SCRCMD_SCREEN_CAPTION, IDC_SCRCMD_SCREEN,
    IDC_SCRCMD_SCREEN_SPIN, IDC_SCRCMD_X_CAPTION, IDC_SCRCMD_Y_CAPTION,    IDC_SCRCMD_X,
    IDC_SCRCMD_X_SPIN, IDC_SCRCMD_Y,            IDC_SCRCMD_Y_SPIN,         IDC_SCRCMD_POSITION_FROM_DEVICE,
    IDC_SCRCMD_X_ADDRESS, IDC_SCRCMD_X_BROWSE,  IDC_SCRCMD_DEVICE_CAPTION, IDC_SCRCMD_Y_ADDRESS,
    IDC_SCRCMD_Y_BROWSE};

ScreenChangeFields FieldsOf(ScreenCommandRecord& record)
{
    return {record.m_ScreenAction,  record.m_ScreenNumber, record.PopupX(),      record.PopupY(), record.m_AddressA,
            record.m_UseAddressA, record.m_UseAddressesB, record.m_AddressB1, record.m_AddressB2};
}

// A page without a record (dynamic creation) edits this one.
ScreenCommandRecord& Unused()
{
    static ScreenCommandRecord record;
    return record;
}
} // namespace

CGotoScreenCommandGeneralPPage::CGotoScreenCommandGeneralPPage(ScreenCommandRecord* record)
    : CGotoScreenGeneralPage(IDD_SEVA_SCREEN_COMMAND_PAGE, record, FieldsOf(record != nullptr ? *record : Unused()),
                             kControls, nullptr, kHelpContext, TXT_UI_KIND_TEXT_SCREEN_COMMAND)
{
}

CPropertyPage* __cdecl CreateGotoScreenCommandPage(void* record)
{
    return new CGotoScreenCommandGeneralPPage(static_cast<ScreenCommandRecord*>(record));
}
