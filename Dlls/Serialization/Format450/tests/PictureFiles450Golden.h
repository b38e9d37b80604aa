// The picture files of format 4.50 as the layout tables give them, never by the code under test: the
// package (its head, the index by number with the card byte and a fourth byte 0, then each record's
// next offset, payload size and payload, the colour-key word and the padded name and library name), its
// companion (the same index over its own records: the payload of a picture kept on the card, a zero word
// for every other, each with its padded name) and "Picture.dat" by its keys.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "SectionKeyImage.h"

namespace golden450
{
constexpr uint32_t kNewColourKeyWord = 0xFA000000; // a new worker's word

struct GoldenPicture
{
    int16_t number;
    const char* name;
    const char* library;
    bool onCard;
    int16_t width, height; // a row's bytes before its padding to four, the rows
    std::string rows;      // top row first, each padded with zeros
    // the stored data when it is not the rows themselves (a packed picture's), with the packed flag
    std::string storedData = std::string();
    bool packed = false;
};

// "Tank" (2) of two rows of three bytes in "Plant", where the card is kept "Card" (5) of one row of one
// byte in "Plant", and "Logo" (8) of two rows of two bytes in "Pic_Lib".
std::vector<GoldenPicture> GoldenPictures450(bool withCardPicture);
std::string PicturePackage(const std::vector<GoldenPicture>& pictures, uint32_t keyWord = kNewColourKeyWord);
std::string PictureCompanion(const std::vector<GoldenPicture>& pictures);
// "Picture.dat" of the pictures in their libraries (in the order of their first picture), "Plant" the
// last used: type 13, the card mark where kept on the card, and the uses each picture is given
// (kind, screen, four numbers and a text).
SectionKeys PictureDat(const std::vector<GoldenPicture>& pictures,
                       const std::vector<std::vector<std::string>>& uses);
} // namespace golden450
