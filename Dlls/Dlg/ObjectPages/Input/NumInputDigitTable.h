// The numerical input's digit and decimal-place limits by number base and data type, and the rule of
// the option that only the BCD and float types take.
#pragma once

struct NumInputDigitLimits
{
    int digits;           // highest digit count
    int places;           // highest decimal places (1 in hexadecimal, where none are stored)
    bool cutsDigits;      // a larger digit count is cut to the highest
    bool cutsPlaces;      // larger decimal places are cut to the highest
    bool takesOptionD;    // check 5083 is enabled
};

class NumInputDigitTable
{
public:
    static constexpr int kTypeCount = 7;
    static constexpr int kBcd8 = 5;

    // The limits of a data type (0 to 6; any other value counts as 0); the project option flag halves
    // the BCD8 decimal places.
    static NumInputDigitLimits Limits(bool hexadecimal, int dataType, bool projectOption);
    // The list text of a data type in decimal format (0 to 6; any other value counts as 0).
    static int TypeText(int dataType);
    // Whether the decimal places may exceed the digit count.
    static bool PlacesMayExceedDigits(int dataType, bool projectOption);
};
