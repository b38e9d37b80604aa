// The state dialog of the multi-state lamp (dialog code 79, template 8006): one state of the record,
// the default state for the edited-state index 0 and the n-th list entry for n, with its design or
// picture, three colours, pattern, flag, text or message number and, for a Windows font, its font; of a
// state in a design it offers only the colours and pattern that design's OFF shapes take from it.
// The choices of colours, pattern, design, font and the text-input answer are written into the record
// while the dialog runs; OK writes the rest of the state. An index past the list edits nothing.
#pragma once
#include <array>
#include <memory>

#include "Frame/CBaseDlg.h"
#include "CString.h"
#include "Records/Editor/EditorViewOptions.h"
#include "Records/ScreenObjects/LampStateRecord.h"

class CColorButton;
class MultiLampRecord;

class CMultiStateLampStateDlg : public CBaseDlg
{
public:
    explicit CMultiStateLampStateDlg(MultiLampRecord* record, CWnd* pParentWnd = nullptr);
    ~CMultiStateLampStateDlg() override;

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    // The preview of the chosen design or picture into the preview static.
    virtual void DrawPreview();

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    static constexpr UINT kHelpContext = 196685;
    bool MessageMode() const;
    bool PictureView() const;
    bool WindowsFont() const;
    // The edited state in the record; null for an index past the list.
    LampStateRecord* EditedState() const;
    void ShowText();
    void ShowFont();
    void UseFont(const LOGFONTA& font);
    LOGFONTA PanelFont(int fontNumber) const;
    LOGFONTA ScaledToShownSize(LOGFONTA font) const;
    void OfferKeptColours();
    void ChooseLook();
    void ChooseColour(int button);
    void ChoosePattern();
    void ChooseFont();
    void StartTextInput();
    LRESULT OnTextInputAnswer(const COPYDATASTRUCT* data);

    MultiLampRecord* m_record;
    int m_stateIndex;
    uint32_t m_chosenNumber = 0;
    CString m_chosenName;
    CString m_defaultDesignName;
    LampStateRecord m_state;
    std::array<std::unique_ptr<CColorButton>, 3> m_colours;
    EditorViewOptions m_viewOptions;
    HFONT m_textFont = nullptr;
    bool m_initialised = false;
};
