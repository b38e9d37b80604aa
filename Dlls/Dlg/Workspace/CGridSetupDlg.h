// The editing grid's settings (dialog code 1): the grid form, the two pitches (2 to 99) and the grid
// colour. The colour goes into the record as soon as it is chosen, everything else only on OK; the
// display choice is always 1 when the dialog ends. Its message map is exported (by the toolchain's
// own symbol) for the editors that derive their grid dialogs from it.
#pragma once
#include "CAcceleratorTable.h"
#include "Frame/CBaseDlg.h"
#include "Records/Editor/GridFrameSettings.h"

class CColorButton;

class CGridSetupDlg : public CBaseDlg
{
public:
    explicit CGridSetupDlg(GridFrameSettings* record, CWnd* pParentWnd = nullptr);
    ~CGridSetupDlg() override;

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void OnOK() override;

protected:
    afx_msg void OnColour();
    afx_msg void OnDisplayChoice();
    DECLARE_MESSAGE_MAP()

private:
    void RefreshEnabling();
    // The pitch edit's value when it is enabled and holds an integer from 2 to 99.
    bool PitchPasses(int editId) const;

    GridFrameSettings* m_record;
    int m_formIndex;
    int32_t m_firstPitch;
    int32_t m_secondPitch;
    int m_displayChoice;
    uint32_t m_colour;
    CColorButton* m_colourButton = nullptr;
    CAcceleratorTable m_keys;
};
