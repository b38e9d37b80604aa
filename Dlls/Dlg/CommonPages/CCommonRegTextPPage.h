// The registered-text page of the part sheet: the label a button or lamp shows in its ON state and in
// its OFF state, typed directly or taken by message number; the OFF label mirrors the ON one unless
// it is set apart. It also sets the label's font (a panel font of the font manager or the Windows
// fonts the record describes), the weight, magnifications or point size, the alignments and the two
// text colours, and previews the texts in their fonts. A typed text may be edited in the
// text-conversion program, whose answer comes back through the one text-input receiver.
#pragma once
#include <windows.h>

#include <cstdint>

#include "CAcceleratorTable.h"
#include "ObjectPages/PartSheet/CPartPropertyPage.h"
#include "Records/Fonts/CFontEntryList.h"
#include "Records/Messages/TextFontRecord.h"
#include "CommonPages/ValueFontSteps.h"

class ButtonPartsRecord;
class CColorButton;

class CCommonRegTextPPage : public CPartPropertyPage
{
    DECLARE_DYNCREATE(CCommonRegTextPPage)
public:
    static constexpr int kLongestText = 3750;
    static constexpr int kFirstMessage = 1;
    static constexpr int kLastMessage = 32000;
    static constexpr int kSmallestPointSize = 8;
    static constexpr int kLargestPointSize = 128;
    static constexpr UINT WM_FOCUS_REQUEST = 32770; // posted to itself by every activation

    // construction: for run-time class creation only (no record)
    CCommonRegTextPPage();
    explicit CCommonRegTextPPage(ButtonPartsRecord* record);
    ~CCommonRegTextPPage() override;

    // overridables
    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnApply() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    void CommitToRecord() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // The style text of a Windows font (UI texts 72, 73, 358, 359; empty for an unusual weight) and
    // the script text of a character set (Western for any set not listed).
    static CString FontStyleText(const LOGFONTA& font);
    static CString CharsetText(int characterSet);

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnSeparateOffText();
    void OnTextSource();
    void OnFontChange();
    void OnHorizontalAlignment();
    void OnHiddenStyle();
    void OnExtraButton();
    DECLARE_MESSAGE_MAP()

    // The group sheets' twin edits a merged record, in which a field the parts do not share holds -1:
    // such a field shows no choice and keeps -1, message number 0 is a number of its own, the design
    // lock disables the texts, and the page keeps no extra-button state.
    bool m_groupRecord = false;
    int m_extraButtonState = 0;

private:
    static constexpr DWORD kHelpContext = 196825;
    ButtonPartsRecord* Button() const { return static_cast<ButtonPartsRecord*>(Record()); }
    bool SeparateOff() const;
    bool MessageSource() const;
    bool HandleControlCommand(int id, int code);

    // initialisation
    void HideConversionOnOldSystems();
    void PutWeightInPlaceOfStyle();
    void CreateColourButtons();
    void FillFontList();
    void FillSizeLists();
    void FillAlignmentLists();
    void ShowTypedTexts();

    // texts and their source
    void MirrorOnText();
    void ApplyTextSource();
    void ApplyMessageSource();
    void ApplyDirectSource();
    void UpdateAlignmentChoices();
    void HideForMultiStateLamp();
    void ClearForOperationMode();
    void PlaceCaret();
    LRESULT OnFocusRequest();

    // message numbers
    int NumberOf(int edit) const;
    bool CheckMessageNumber(int edit);
    // The group page's edit is empty: the field keeps its value (the parts' own where they differ).
    bool LeftAsItIs(int edit) const;
    void UpdateOnMessagePreview();
    void UpdateOffMessagePreview();
    void UpdateMessagePreviews();
    void UpdateMessagePreview(int numberEdit, int textEdit, TextFontRecord& buffer, int fontKind, HFONT& font);
    void OnMessageSpin(int edit, const NMUPDOWN& change);
    void ChooseMessage(int edit);

    // fonts and sizes
    int FontKind();
    uint8_t GetFontCode();
    void KeepFontNumber(ButtonPartsRecord& record);
    // A font sized in points, in a build whose pages take point sizes.
    bool PointSized();
    void SetSizeControls(bool on);
    void ShowPointSizeControls(bool show);
    void UpdateFontControls();
    void EnableDescriptionGroup(bool on, bool enable);
    void ShowWindowsFontDetails();
    LOGFONTA ScaleWindowsFont(const LOGFONTA& font) const;
    void MakePanelPreviews();
    void MakePanelPreviewsAt(int fontNumber);
    void SetPreviewFont(HFONT& slot, const LOGFONTA& font);
    void GivePreviewFonts();
    void RunWindowsFontDialog(bool on);
    void OnPointSizeTyped();
    void OnPointSizeSpin(const NMUPDOWN& change);
    bool KeepsGroupSize() const;
    bool ValidatePointSize();
    void RefusePointSize();

    int MagnificationPosition(uint32_t code) const;
    void SaveMagnification(int list, uint32_t& field);

    // colours
    void ChooseTextColour(bool on);

    // the record
    void SaveSizeAndPlacement();
    void SaveTexts();
    void CommitTexts();
    void CommitWindowsFont(const LOGFONTA& font, const int32_t* percentages, uint32_t setByDialog, bool on);

    // text-conversion program
    void StartTextInput(int edit);
    LRESULT OnTextInputAnswer(const COPYDATASTRUCT* data);

    CColorButton* m_onColourButton = nullptr;
    CColorButton* m_offColourButton = nullptr;
    HFONT m_onPreviewFont = nullptr;
    HFONT m_offPreviewFont = nullptr;
    LOGFONTA m_panelFont = {};
    LOGFONTA m_onLogFont = {};
    LOGFONTA m_offLogFont = {};
    int32_t m_onPercent[2] = {0, 0};  // width, height
    int32_t m_offPercent[2] = {0, 0}; // width, height
    uint32_t m_onSetByDialog = 0;     // the Windows-font dialog's flags, reaching the record at OK
    uint32_t m_offSetByDialog = 0;
    uint32_t m_onColour = 0;
    uint32_t m_offColour = 0xFFFFFF;
    int m_pointSize = kSmallestPointSize;
    int m_windowsFontFlag = 0;
    int m_textInputTarget = 0; // the edit the text-conversion program edits
    bool m_initialised = false;
    TextFontRecord m_onMessage;
    TextFontRecord m_offMessage;
    CFontEntryList m_fontTable;
    CAcceleratorTable m_keys;
};

// The exported factory of the page lists.
extern "C" CPropertyPage* __cdecl CreateCommonRegTextPage(void* record);
