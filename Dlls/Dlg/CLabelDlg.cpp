#include "CLabelDlg.h"

#include "CColorButton.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaActionPageIds.h"
#include "Records/ScreenObjects/KeyButtonRecord.h"
#include "SlotTable.h"

IMPLEMENT_DYNAMIC(CLabelDlg, CBaseDlg)

CLabelDlg::CLabelDlg(KeyButtonRecord* record) : CBaseDlg(IDD_SEVA_LABEL_DIALOG, nullptr), m_placeRadio(0), m_record(record)
{
    if (m_record == nullptr)
        return;
    m_working = std::make_unique<KeyButtonRecord>(*m_record);
    // a type without designs keeps the copy as it is; the answer is not needed
    SendToSlot(SLOT_REPRESENTATION, WM_REP_APPLY_DEFAULT_DESIGN, 0, reinterpret_cast<LPARAM>(m_working.get()));
}

CLabelDlg::CLabelDlg() : CBaseDlg(IDD_SEVA_LABEL_DIALOG, nullptr), m_placeRadio(0) {}

// The preview is released while the copy it may show still exists; the owned objects go with their
// owners.
CLabelDlg::~CLabelDlg()
{
    SendToSlot(SLOT_REPRESENTATION, WM_REP_RELEASE_PREVIEW, 0, 0);
    if (m_record != nullptr)
        m_record->m_DrawingWord = 0;
    m_working.reset();
    for (std::unique_ptr<CColorButton>& swatch : m_swatches)
        swatch.reset();
}
