// The Seva format-4.20 picture transfer files of three pictures, built field by field from the layout
// tables, never by the code under test: the JPEG "Logo" (10, no library, the key flag on another
// colour), the card picture "Card" (20 of "Plant", no type) and the bitmap "Tank" (30 of "Plant", the
// panel's key colour). The transfer file holds named records (the key-colour byte and word, the name
// with its type's extension, the library's name, an unpacked header of the kind of its type, no
// payload for a card picture); the card transfer file holds the names alone and the card picture's
// data.
#pragma once
#include <cstdint>
#include <string>

#include "SectionKeyImage.h"

namespace golden420
{
// The panel's key colour, which the bitmap's key-colour byte stands for.
constexpr uint32_t kPictureKeyColour = 0xFF04FF;

std::string SevaPictureTransfer();
std::string SevaCardPictureTransfer();
// "Picture.dat" of the same pictures, with the key-colour key "%d" (the JPEG's flag set on another colour
// than the panel's), the card picture's mark and "Plant" the last used library.
SectionKeys SevaPictureDat();
} // namespace golden420
