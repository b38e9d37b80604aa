// The recipe control settings sheet's tests: the small dialogs' doubles with a device manager that
// registers "D<n>" texts as handles 1000 + n and walks word addresses one number a word, a project
// database that answers the recipe prefix, a project manager with the alarm log's count of 37, the
// hub's hexadecimal check, and a record with one block of named files.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "CPropertySheet.h"
#include "Records/Project/RecipeSettings.h"
#include "SmallDialogsFixture.h"

class RecipeSheetFixture : public SmallDialogsFixture
{
public:
    static uint32_t HandleOf(const std::string& text);
    // Channel c of block b of a record whose blocks up to b are in use, b with named files and its
    // second address D20 registered.
    static CRecipeSettings NamedBlock(uint32_t block, uint32_t channel);

protected:
    struct Seen
    {
        int page = -1;
        std::vector<std::string> texts;
        std::string title;
    };

    void SetUp() override;

    static HWND Page(CPropertySheet& sheet);
    static void ClickNow(HWND page, int button);
    static bool IsChecked(HWND page, int control);
    static bool IsShown(HWND page, int control);
    // The texts of a column of the Recipe data page's grid, from the first row; one cell of a grid.
    static std::vector<std::string> Column(HWND page, int column);
    static std::string GridCell(HWND grid, int row, int column);
    // A double click on a cell of the Recipe data page's grid, as the mouse sends it.
    static void DoubleClickCell(HWND page, int row, int column);
    static void DoubleClickGridCell(HWND grid, int row, int column);
    // A key pressed in the window, through the sheet's message filter as the message loop passes it.
    static void PressKey(CPropertySheet& sheet, HWND window, WPARAM key);
    static bool EditShown(HWND page);
    // The message as the address check shows it: 558 with its range.
    static std::string AddressMessage(int number);
    // Presses OK; the text of the one box it shows (empty for none) and the control with the focus.
    std::string PressOk(CPropertySheet& sheet) { return PressOkWithFocus(sheet).first; }
    std::pair<std::string, int> PressOkWithFocus(CPropertySheet& sheet);

    std::string m_prefix; // empty: the project database keeps the caller's "RCP"
    std::vector<std::string> m_registered;
};
