// How a format stores the figures of its part designs in the design side file. The current formats
// rescale positions while a project is converted to another panel model, add two words after the
// header when its flags ask, and keep the polyline's length words four bytes above what it writes, as
// their stored files hold them. Format 2.70 copies the positions as they stand, has no extra words,
// and its polyline counts the bytes it writes. Format 2.60's list of designs in use keeps free places
// as design 0, which stand for no design. Format 2.20 orders its index by the signed 16-bit design
// number (the later formats by the unsigned one).
#pragma once

struct DesignFigureLayout
{
    bool scalesPositions = true;
    bool storesExtraWords = true;
    bool polylineCountsItsBytes = false;
    bool skipsDesignZero = false;
    bool ordersSignedNumbers = false;
};

inline constexpr DesignFigureLayout kCurrentDesignFigures = {};
