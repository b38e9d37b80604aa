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
// The Rask transfer file of the same pictures: format 4.10's records (its header of the packed flag, a
// card picture's zero word) closed by the picture stamp, the name without extension and the library's
// name. Its card transfer file is the Seva one's, byte for byte.
std::string RaskPictureTransfer();
// A Rask transfer file for the import, of real packed data: "Logo" (10, packed, one row) and "Tank" (30,
// two rows) of library "Pic_Lib", and "Cup" (20, a three-letter name, one row) of library "pic_lib",
// each record closed by the stamp given.
std::string RaskPictureImport(uint32_t stamp);
// The Rask transfer file a save leaves of the pictures of format 4.10's import golden, of real packed
// data: "Logo" (10, packed, no library), "Card" (20 of "Plant", on the card) and "Tank" (30 of "Plant").
std::string RaskPictureTransferOfImport();
// "Picture.dat" of the same pictures, with the key-colour key "%d" (the JPEG's flag set on another colour
// than the panel's), the card picture's mark and "Plant" the last used library.
SectionKeys SevaPictureDat();
} // namespace golden420
