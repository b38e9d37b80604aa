// The property sheet of every part on a screen (code 22): its pages come from the list of the part's
// type code; its Apply button previews the active page's settings on the part and may then offer to
// close the sheet; OK applies every page in order and commits them only when all applied. It offers
// the pages the helpers they share: the extra button (command 100), the title, small conversions.
#pragma once
#include <windows.h>

#include "Frame/CBasePSheet.h"
#include "CButton.h"
#include "CComboBox.h"
#include "CString.h"

class CGridControl;
class FigureRecord;
class TextFontRecord;

class CPartsObjectPSheet : public CBasePSheet
{
    DECLARE_DYNAMIC(CPartsObjectPSheet)
public:
    static constexpr UINT ID_EXTRA_BUTTON = 100;
    static constexpr UINT ID_APPLY_NOW = 12321;
    // Whether the number names a list of another sheet rather than a part kind's.
    static bool IsOtherSheetsList(int32_t typeCode);
    static constexpr UINT WM_PLACE_FOUND_DIALOG = 6079;

    // construction
    CPartsObjectPSheet();
    ~CPartsObjectPSheet() override;

    // attributes
    CString m_ExchangeText;
    LOGFONTA m_ExchangeFont;
    int m_WindowsFontFlag = 0;  // the launch's "ISWINFONT:" value; the page sets it before a launch
    int m_ApplyResult = 1;      // 1 while the last Apply applied; the preview asks only then
    int m_MessageSource = 0;    // the registered-text page's text source (1 message numbers)
    int m_ExtraButtonState = 0; // the first page's extra-button state, read by the others
    int m_PreviewFlag = 0;      // 1 when the part kind has the Apply button
    CButton m_ExtraButton;

    // operations
    // The flags, the start page and the pages of the record's type code.
    virtual void SetData(FigureRecord* record);
    // The extra button (command 100, caption UI text 38) at the OK button's place; FALSE, after a
    // message, when it cannot be made.
    virtual BOOL CreateExtraButton();
    // Enables the extra button, sets a non-empty caption and gives it the focus.
    void SetExtraButtonText(LPCSTR caption);
    // UI text 177 followed by the UI text of the number.
    void SetTitleFromText(int textNumber);
    // OK's sequence: every page active and applied in order, then all committed and the sheet ended;
    // FALSE, with the refusing page active and the sheet open, when one refused.
    BOOL ApplyAllAndClose();

    // helpers of the pages
    // The panel font of the kind and number from the font manager, at the height given; the font as
    // it was when the font manager does not answer.
    static void GetPanelFont(LOGFONTA& font, const int* fontKind, const int* fontNumber, int height);
    // Empties the text and the font number and drops a font the record owns, before the message
    // manager fills it again.
    static void ResetTextFontRecord(TextFontRecord& record);
    // The magnification lists by the bound series' character-scale codes: a place's code (1 for a place
    // past the list), a code's place (the place of code 1 for a code the list lacks), a place's factor
    // (0.5 for code 0, else the code).
    static int ComboIndexToCode(int index);
    static int CodeToComboIndex(int code);
    static double ComboIndexToFactor(int index);
    static int GetSelectedItemData(CComboBox& combo); // -1 without a selection
    static void SetLogFontDefaults(LOGFONTA& font);   // height, width and face stay
    static CString FirstLineOf(const CString& text);  // up to the first CR directly followed by LF
    static CString EscapeLineBreaks(const CString& text); // each CR LF written as a backslash and n
    static int IsOne(int value) { return value == 1 ? 1 : 0; }
    // An empty row at the grid's row count (at least 1).
    static void AppendEmptyGridRow(CGridControl& grid);

    // overridables
    BOOL OnInitDialog() override;

protected:
    afx_msg void OnExtraButton();
    afx_msg void OnOKButtonOfParts();
    afx_msg void OnApplyNow();
    afx_msg LRESULT OnPlaceFoundDialog(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    void LayOutButtons();
    bool AsksToCloseAfterPreview() const;
};
