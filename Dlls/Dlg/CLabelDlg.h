// The label dialog of a key button (code 52, template 206): it works on a copy of the edited record
// that carries the first design of the record's type, so that its preview shows the label on the
// type's default look. The representation manager is told to release its preview before the copy
// goes; closing, by OK or Cancel, clears the edited record's drawing word.
#pragma once
#include <cstdint>
#include <memory>

#include "CBaseDlg.h"
#include "CButton.h"
#include "CComboBox.h"
#include "CEdit.h"
#include "CSpinButtonCtrl.h"
#include "Records/Editor/EditorViewOptions.h"
#include "Records/Monitor/MonitorListRecord.h"

class CColorButton;
class KeyButtonRecord;

class CLabelDlg : public CBaseDlg
{
    DECLARE_DYNAMIC(CLabelDlg)
public:
    static constexpr int kDefaultPointSize = 8;

    // construction: the working copy of the record with its type's default design
    explicit CLabelDlg(KeyButtonRecord* record);
    // the same members with no record and no working copy
    CLabelDlg();
    ~CLabelDlg() override;

    // attributes
    const KeyButtonRecord* WorkingCopy() const { return m_working.get(); }

    // the controls the data exchange binds
    CWnd m_captions[4];
    CButton m_previewButton;
    CWnd m_fifthCaption;
    CComboBox m_combos[4];
    int32_t m_placeRadio; // radio group 1025, set by the data exchange
    CButton m_buttons[2];
    CSpinButtonCtrl m_spins[4];
    CEdit m_edits[4];
    CSpinButtonCtrl m_fifthSpin;
    CEdit m_fifthEdit;
    int32_t m_pointSize = kDefaultPointSize; // edit 5281
    RecordArrayHolder m_fonts;
    int32_t m_sourceRadio = 0; // radio group 1021
    std::unique_ptr<CColorButton> m_swatches[3]; // made by the dialog's initialisation
    EditorViewOptions m_viewOptions;

private:
    KeyButtonRecord* m_record = nullptr;
    int32_t m_values[5] = {};
    std::unique_ptr<KeyButtonRecord> m_working;
};
