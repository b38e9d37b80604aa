// The three figure property dialogs: the rectangle (code 76), the closed figures (code 18: polygons,
// ellipse, pie) and the lines (code 17: polyline, arc), each a layout of CFigurePropertiesDlg.
#pragma once
#include "Figures/CFigurePropertiesDlg.h"

class CRectangleFigureDlg : public CFigurePropertiesDlg
{
public:
    explicit CRectangleFigureDlg(class RectangleFigureRecord* record, CWnd* pParentWnd = nullptr);
};

class CFilledFigureDlg : public CFigurePropertiesDlg
{
public:
    explicit CFilledFigureDlg(ColouredFigureRecord* record, CWnd* pParentWnd = nullptr);
};

class CLineFigureDlg : public CFigurePropertiesDlg
{
public:
    explicit CLineFigureDlg(ColouredFigureRecord* record, CWnd* pParentWnd = nullptr);
};
