/*
 * Configures one shared figure dialog for three kinds of figure. Each constructor passes its
 * constant layout, the record and the parent to CFigurePropertiesDlg, and nothing else happens
 * here. The layouts are filled by position, so their entries must keep the order of the Layout
 * fields, with 0 where a template has no such control.
 */
#include "Figures/CFigureDialogs.h"

#include "Contracts/ResourceLibrary/SevaFigureDialogIds.h"
#include "Records/ScreenObjects/RectangleFigureRecord.h"

namespace
{
using Family = CFigurePropertiesDlg::Family;

// The lone 0 after the height spin stands where kFilled names its extra height control.
const CFigurePropertiesDlg::Layout kRectangle = {
    IDD_SEVA_RECTANGLE_FIGURE, Family::Rectangle, 204566,
    IDC_RECT_X, IDC_RECT_X_SPIN, IDC_RECT_Y, IDC_RECT_Y_SPIN, IDC_RECT_WIDTH, IDC_RECT_WIDTH_SPIN, IDC_RECT_HEIGHT,
    IDC_RECT_HEIGHT_SPIN, 0, IDC_RECT_LINE_WIDTH_1, IDC_RECT_LINE_STYLE_0, IDC_RECT_LINE_COLOUR, IDC_RECT_FILL_COLOUR,
    IDC_RECT_PATTERN, IDC_RECT_CORNER_KIND, IDC_RECT_CORNER_RADIUS, IDC_RECT_CORNER_RADIUS_SPIN, IDC_RECT_OPTION,
    IDC_RECT_FRAME_EFFECT, IDC_RECT_FRAME_EFFECT_LABEL, IDR_SEVA_FIGURE_KEYS};
// The three zeros after the pattern take the places of the corner kind, the corner radius and its
// spin.
const CFigurePropertiesDlg::Layout kFilled = {
    IDD_SEVA_FILLED_FIGURE, Family::Closed, 204566,
    IDC_FILLED_X, IDC_FILLED_X_SPIN, IDC_FILLED_Y, IDC_FILLED_Y_SPIN, IDC_FILLED_WIDTH, IDC_FILLED_WIDTH_SPIN,
    IDC_FILLED_HEIGHT, IDC_FILLED_HEIGHT_SPIN, IDC_FILLED_HEIGHT_EXTRA, IDC_FILLED_LINE_WIDTH_1, IDC_FILLED_LINE_STYLE_0,
    IDC_FILLED_LINE_COLOUR, IDC_FILLED_FILL_COLOUR, IDC_FILLED_PATTERN, 0, 0, 0, IDC_FILLED_OPTION,
    IDC_FILLED_FRAME_EFFECT, IDC_FILLED_FRAME_EFFECT_LABEL, IDR_SEVA_FIGURE_KEYS};
// A line has no fill, pattern or corners, hence five zeros after the line colour; the two after
// the option stand for the frame effect and its label.
const CFigurePropertiesDlg::Layout kLine = {
    IDD_SEVA_LINE_FIGURE, Family::Line, 196826,
    IDC_LINEFIG_X, IDC_LINEFIG_X_SPIN, IDC_LINEFIG_Y, IDC_LINEFIG_Y_SPIN, IDC_LINEFIG_WIDTH, IDC_LINEFIG_WIDTH_SPIN, IDC_LINEFIG_HEIGHT,
    IDC_LINEFIG_HEIGHT_SPIN, 0, IDC_LINEFIG_LINE_WIDTH_1, IDC_LINEFIG_LINE_STYLE_0, IDC_LINEFIG_LINE_COLOUR, 0, 0, 0, 0, 0,
    IDC_LINEFIG_OPTION, 0, 0, IDR_SEVA_LINE_FIGURE_KEYS};
} // namespace

CRectangleFigureDlg::CRectangleFigureDlg(RectangleFigureRecord* record, CWnd* pParentWnd)
    : CFigurePropertiesDlg(kRectangle, record, pParentWnd)
{
}

CFilledFigureDlg::CFilledFigureDlg(ColouredFigureRecord* record, CWnd* pParentWnd)
    : CFigurePropertiesDlg(kFilled, record, pParentWnd)
{
}

CLineFigureDlg::CLineFigureDlg(ColouredFigureRecord* record, CWnd* pParentWnd)
    : CFigurePropertiesDlg(kLine, record, pParentWnd)
{
}
