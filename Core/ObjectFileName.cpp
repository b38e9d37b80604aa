/*
 * Appends the extension once: "plant" gives "plant.NMF", "plant.nmf" stays.
 */
#include "ObjectFileName.h"

CString WithObjectFileExtension(const CString& chosenName)
{
    if (chosenName.Find(".NMF") >= 0 || chosenName.Find(".nmf") >= 0)
        return chosenName;
    return chosenName + "." + "NMF";
}
