// The two import colours of a picture import (the picture file dialog's options and the clipboard
// picture dialog): the colour buttons over controls 5087 and 5088 started from the project's stored
// pair, option B's enabling of them, their colour dialogs and storing the pair again. Button 2 may
// stand for "no colour", a colour number of the series' own; its own colour comes back when option B
// is switched on again.
#pragma once
#include <windows.h>

#include <cstdint>
#include <memory>

#include "CustomControls/CColorButton.h"
#include "CString.h"

struct PictureFileTexts
{
    CString name;
    CString folder;
    CString path;
    CString extension;
};

class PictureImportColours
{
public:
    static constexpr uint32_t kLightGrey = 0xC0C0C0;

    // How button 1 starts: on an empty colour entry (the file dialog) or a copy of the no-colour
    // entry (the clipboard picture); pickSource goes to the colour picker.
    PictureImportColours(bool firstOnNoColourEntry, int pickSource);
    ~PictureImportColours();

    // Subclasses 5087 and 5088 of the window and shows the stored pair where it differs from the
    // no-colour entry.
    void Create(HWND holder);
    void Destroy();
    // Enables the buttons and their labels exactly when on; greys button 2 while off.
    void Enable(bool on);
    // Runs the colour dialog of a button (1 or 2) and takes its answer.
    void Choose(int button, const PictureFileTexts& file);
    // Sends the two colours to the project database.
    void Store() const;

    uint32_t Colour(int button) const;

private:
    HWND m_holder = nullptr;
    std::unique_ptr<CColorButton> m_first;
    std::unique_ptr<CColorButton> m_second;
    bool m_firstOnNoColourEntry;
    int m_pickSource;
    uint32_t m_noColour;         // the colour number that stands for "no colour"
    bool m_secondChosen = false; // button 2 shows a colour the user chose or one stored
    uint32_t m_secondColour;
};
