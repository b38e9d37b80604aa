// The button row of the dialog library's sheets: the details button (command 100) made on the OK
// button's place and font, and the row laid out from Help leftwards, 5 pixels apart: the details
// button, Cancel, OK.
#pragma once
#include <windows.h>

#include "CString.h"

class CButton;
class CWnd;

namespace SheetButtonRow
{
constexpr UINT ID_DETAILS_BUTTON = 100;
constexpr int kButtonGap = 5;

// The rectangle of a child in the sheet's client coordinates; false when there is no such child.
bool ChildRect(HWND sheet, int id, RECT& rect);
// Moves the child to the left edge, with the shape's top, width and height.
void MoveChild(HWND sheet, int id, int left, const RECT& shape);
// Makes a push button of the id with OK's rectangle, style and font; false when it cannot be made.
bool CreateLikeOk(CWnd& sheet, CButton& button, UINT id, const CString& caption, const RECT& place);
// The details button (UI text 38) at OK's place; on failure message text 79 in a box of the style.
bool CreateDetailsButton(CWnd& sheet, CButton& button, UINT failureBoxStyle);
// The details button ends 5 pixels left of Help, Cancel and OK follow it leftwards; false without
// the details button or Help.
bool LayOutFromHelp(HWND sheet);
// Enables the button, replaces its caption when the text is not empty and gives it the focus.
void SetDetailsButton(CButton& button, BOOL enable, LPCSTR caption);
} // namespace SheetButtonRow
