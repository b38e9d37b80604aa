// The 2.90 screen documents the tests compare with, each built field by field from the layout tables of
// the 2.90 documents, never by the code under test.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "Parts410Goldens.h"

namespace golden290
{
// An empty base screen "MAIN" number 3, 320 x 240, colour 5, of the input order.
std::string BaseScreen(int16_t inputOrder = 2);
// An empty popup "AB" number 2, 200 x 100, colour 9, title font code 4, of the option bits (byte 9).
std::string PopupScreen(uint8_t optionBits);
// A picture of a library screen's list, by its stored file name, and a security group by number and name.
struct StoredPicture
{
    uint16_t number;
    std::string fileName;
};
struct StoredGroup
{
    uint16_t number;
    std::string name;
};
// An empty library screen "LIB1" of version 2.90, number 4, 640 x 480, colour 5, input order 1, with the
// pictures and security groups given: the three offsets after the name (the picture list, the word
// after it, the group table) are the places the blocks stand at.
std::string LibraryScreen(const std::vector<StoredPicture>& pictures = {}, const std::vector<StoredGroup>& groups = {});
// The library screen "LIB1" of the figure area and the parts given, the parts laid out as a base screen
// lays them out, their script numbers listed, and the security groups' names given; no pictures.
std::string LibraryScreenOfParts(const std::string& figureArea,
                                 const std::vector<golden410::PartGolden>& parts,
                                 const std::vector<StoredGroup>& groups = {});
} // namespace golden290
