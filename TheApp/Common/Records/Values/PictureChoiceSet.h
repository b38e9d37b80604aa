// The picture selection of the dialog pages: the choice itself and a list of libraries of its own.
// The name map points at objects it does not own.
#pragma once
#include <cstdint>

#include "CDWordArray.h"
#include "CMapStringToPtr.h"
#include "CStringArray.h"
#include "Records/OwnedPtrArray.h"
#include "Records/ScreenObjects/PictureChoice.h"
#include "Records/Values/CPictureLibrary.h"

class PictureChoiceSet : public PictureChoice
{
public:
    // construction
    PictureChoiceSet() = default;
    PictureChoiceSet(const PictureChoiceSet& source) : PictureChoice() { AssignSet(source); }
    ~PictureChoiceSet() override;

    // operations
    // Copies of the libraries, the name map's entries (the pointers themselves) and numbers H to J;
    // the texts, text lists, number list and the choice are the callers'.
    virtual PictureChoiceSet& AssignSet(const PictureChoiceSet& source);

    // attributes
    CString m_FirstText;
    CString m_SecondText;
    CStringArray m_FirstTexts;
    CStringArray m_SecondTexts;
    CMapStringToPtr m_Names{10};
    CDWordArray m_Numbers;
    OwnedPtrArray<CPictureLibrary> m_Libraries;
    int32_t m_NumberH = 0;
    int32_t m_NumberI = 1;
    int32_t m_NumberJ = 0;
};
