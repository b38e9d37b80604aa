// The script text of the script editor: a rich-edit control of the first rich-edit generation (its
// line break counts two characters, so positions match the text the editor reads), coloured by the
// script syntax as the user types: only the lines in view are redone, and a range that already has
// its colour and weight is left alone. Tab types a tab character; a resting mouse on a bracketed
// device address asks the parent for the address's online value and shows it as a tip.
#pragma once
#include <windows.h>

#include "CWnd.h"
#include "Scripts/ScriptScanner.h"

class ScriptEditorSettings;

class CScriptTextCtrl : public CWnd
{
public:
    struct Style
    {
        COLORREF colour;
        BOOL bold;
    };

    // construction
    CScriptTextCtrl() = default;
    ~CScriptTextCtrl() override;

    // The control's window class; the rich-edit library that provides it is loaded on the first call.
    static LPCSTR ClassName();

    // operations
    void PrepareEditor(int hoverValues);
    void SetTabWidth(const ScriptEditorSettings& settings);
    void SetCommentChars(char first, char second);
    void SetCommentWord(LPCSTR word) { m_Syntax.m_CommentWord = word; }
    void SetStringQuotes(LPCSTR quotes) { m_Syntax.m_StringQuotes = quotes; }
    void SetCaseSensitive(BOOL on) { m_Syntax.SetCaseSensitive(on != FALSE); }
    void SetCaseCorrection(BOOL on) { m_Syntax.m_CaseCorrection = on != FALSE; }
    void AddKeywords(LPCSTR list) { m_Syntax.AddKeywords(list); }
    void AddConstants(LPCSTR list) { m_Syntax.AddConstants(list); }
    void SetCommentStyle(COLORREF colour, BOOL bold) { m_CommentStyle = {colour, bold}; }
    void SetNumberStyle(COLORREF colour, BOOL bold) { m_NumberStyle = {colour, bold}; }
    void SetStringStyle(COLORREF colour, BOOL bold) { m_StringStyle = {colour, bold}; }
    void SetKeywordStyle(COLORREF colour, BOOL bold) { m_KeywordStyle = {colour, bold}; }
    void SetConstantStyle(COLORREF colour, BOOL bold) { m_ConstantStyle = {colour, bold}; }
    void SetAddressStyle(COLORREF colour, BOOL bold) { m_AddressStyle = {colour, bold}; }

    void ColorRange(long start, long end);
    // From the first character of the line holding start to the end of the line holding end.
    void ColorLines(long start, long end);
    void ColorAll();

    // The bracketed device address under a client point that the device manager accepts, or empty.
    CString GetAddressAtPoint(POINT point);
    // The bracketed address of a line (cut at its first "//") around column, or empty: the "[" at most
    // 10 characters before the column, the column at most at the "]".
    static CString AddressInLine(const CString& line, int column);
    void ShowValueTip(const CString& text, BOOL activate);
    void HideValueTip();

    // Selection and text in positions of the control.
    void SetSel(long start, long end);
    void GetSel(long& start, long& end) const;
    CString GetText() const;
    void ReplaceSel(LPCSTR text, BOOL undoable = FALSE);
    int LineFromChar(long position) const;
    long LineIndex(int line) const;
    int LineCount() const;
    CString LineText(int line) const;

    BOOL PreTranslateMessage(MSG* pMsg) override;

    // attributes
    const ScriptSyntax& Syntax() const { return m_Syntax; }
    CString m_TipText;
    HWND m_Tooltip = nullptr;
    int m_HoverValues = 0;
    Style m_CommentStyle = {0x00FF00, FALSE};
    Style m_NumberStyle = {0, FALSE};
    Style m_StringStyle = {0, FALSE};
    Style m_KeywordStyle = {0xFF0000, FALSE};
    Style m_ConstantStyle = {0, FALSE};
    Style m_AddressStyle = {0, FALSE};
    int m_Busy = 0;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

private:
    void FormatRange(long start, long end, BOOL bold, COLORREF colour);
    const Style& StyleOf(ScriptTokenStyle style) const;
    void SetTabStops(LONG twips);
    void OnChange();
    void OnMouseHover(POINT point);

    ScriptSyntax m_Syntax;
};
