// The part design dialog (dialog code 19) of the View pages: the design categories of the part kind's
// library in a drop list, the chosen category's designs as thumbnails, for buttons and lamps a choice
// of the thumbnails' state. The representation manager fills the request (names, thumbnails, the
// chosen name's number); OK writes the chosen design's name into it and lets the manager resolve it.
#pragma once
#include <cstdint>

#include "Frame/CBaseDlg.h"
#include "CWnd.h"

class PartRepresentationRecord;
struct RepresentationImageSet;

class CPartDesignDlg : public CBaseDlg
{
public:
    static constexpr DWORD kHelpContext = 196787;

    explicit CPartDesignDlg(PartRepresentationRecord* request, CWnd* pParentWnd = nullptr);
    ~CPartDesignDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;

    // Whether the kind's thumbnails come in two states to choose from (buttons and lamps).
    static bool OffersSizeOption(int32_t typeCode);
    // A pie chart's or potentiometer's rectangle turned when its design moves between the horizontal
    // and the vertical category: width and height exchanged, the left and top kept.
    static bool TurnsRectangle(int32_t typeCode, int openingCategory, int chosenCategory);

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

private:
    void FillCategories();
    // The design's category and index in the request's lists; false when no list holds it.
    bool FindDesign(const CString& name, uint16_t& category, int& index) const;
    int SelectedCategory() const;
    void SelectCategory(int category);
    void FillDesignList();
    void ShowDesign(int index);
    int SelectedDesign() const;
    void TurnRectangle();

    PartRepresentationRecord* m_request;
    CWnd* m_previousOwner = nullptr;
    CWnd m_list;
    int m_sizeOption = 0;
    int m_openingCategory = 0;
};
