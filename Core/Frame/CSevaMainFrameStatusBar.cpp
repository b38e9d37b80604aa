// The Seva frame's status bar: the mode pane, the model and protocol panes, the project size with
// its bar, the X and Y panes, two lists, and in the extended area three buttons, the zoom
// percentage and the zoom slider. The frame keeps the elements it updates later.
#include "Frame/CSevaMainFrame.h"

#include "CBCGPRibbonButton.h"
#include "CBCGPRibbonButtonsGroup.h"
#include "CBCGPRibbonComboBox.h"
#include "CBCGPRibbonStatusBarPane.h"
#include "Frame/CTextRibbonProgressBar.h"
#include "Frame/CZoomRibbonSlider.h"
#include "Frame/RibbonLayoutBuilder.h"
#include "SeriesTable.h"

namespace
{
constexpr UINT kStatusBarImages = 510;

CString Text(UINT number)
{
    return RibbonLayoutBuilder::Text(number);
}

CBCGPRibbonStatusBarPane* StatusPane(UINT id, LPCSTR text, BOOL isStatic = TRUE)
{
    return new CBCGPRibbonStatusBarPane(id, text, isStatic, nullptr, nullptr);
}

// A group of one pane with a width template, the template fixing the pane's width. A pane that is
// no static one is its command: a click on it starts it.
CBCGPRibbonButtonsGroup* TemplatedPaneGroup(UINT id, LPCSTR widthTemplate, CBCGPBaseRibbonElement*& stored,
                                            BOOL isStatic = TRUE)
{
    CBCGPRibbonStatusBarPane* pane = StatusPane(id, "", isStatic);
    pane->SetAlmostLargeText(widthTemplate);
    stored = pane;
    return new CBCGPRibbonButtonsGroup(pane);
}
} // namespace

BOOL CSevaMainFrame::AddStatusBarElements()
{
    m_StatusBarImages.SetImageSize(CSize(16, 16));
    m_StatusBarImages.Load(kStatusBarImages);
    CBCGPRibbonStatusBar& bar = m_wndStatusBar;
    bar.AddElement(StatusPane(35119, Text(40331)), Text(40333), TRUE);

    bar.AddSeparator();
    // The model pane changes the project's model when clicked.
    bar.AddElement(TemplatedPaneGroup(35120, CoreSeries().frame.modelPaneText, m_modelPane, FALSE),
                   Text(40334), TRUE);
    bar.AddSeparator();
    bar.AddElement(TemplatedPaneGroup(35121, "Korvane-Lavrin,Corvex,Dunmore Pro/Lite(RS232C/485)", m_protocolPane),
                   Text(40346), TRUE);

    bar.AddSeparator();
    auto* sizeGroup = new CBCGPRibbonButtonsGroup(StatusPane(35122, Text(40307)));
    m_projectSizeBar = new CTextRibbonProgressBar(35122, 90, 30);
    m_projectSizeBar->SetRange(0, 100);
    m_projectSizeBar->SetPos(50, TRUE);
    sizeGroup->AddButton(m_projectSizeBar);
    bar.AddElement(sizeGroup, Text(40345), TRUE);

    bar.AddSeparator();
    auto* position = new CBCGPRibbonButtonsGroup;
    m_xPane = StatusPane(35123, "X:0000");
    m_yPane = StatusPane(35125, "Y:0000");
    position->AddButton(m_xPane);
    position->AddButton(m_yPane);
    bar.AddElement(position, Text(40335), TRUE);

    bar.AddSeparator();
    // The two lists show no text of their own: each is named in its tip by its label.
    m_messageTableList = new CBCGPRibbonComboBox(35124, FALSE, 50, nullptr, -1);
    m_messageTableList->SetToolTipText(Text(5392));
    bar.AddElement(new CBCGPRibbonButtonsGroup(m_messageTableList), Text(5392), TRUE);
    m_securityGroupList = new CBCGPRibbonComboBox(59410, FALSE, 101, nullptr, -1);
    m_securityGroupList->SetToolTipText(Text(40344));
    bar.AddElement(new CBCGPRibbonButtonsGroup(m_securityGroupList), Text(40344), TRUE);

    const struct
    {
        UINT id;
        UINT text;
        int image;
    } buttons[] = {{35126, 40336, 3}, {35127, 40337, 1}, {35128, 124, 2}};
    for (const auto& button : buttons)
    {
        auto* group = new CBCGPRibbonButtonsGroup;
        group->SetImages(&m_StatusBarImages, nullptr, nullptr);
        group->AddButton(new CBCGPRibbonButton(button.id, Text(button.text), button.image, -1));
        bar.AddExtendedElement(group, Text(button.text), TRUE);
    }
    bar.AddExtendedElement(StatusPane(32971, "50 %"), Text(40256), TRUE);
    m_zoomSlider = new CZoomRibbonSlider(35130, 100, 0);
    m_zoomSlider->SetZoomButtons(TRUE);
    m_zoomSlider->SetRange(0, 10000);
    m_zoomSlider->SetPos(0, TRUE);
    bar.AddExtendedElement(m_zoomSlider, Text(40338), TRUE);
    return 1;
}
