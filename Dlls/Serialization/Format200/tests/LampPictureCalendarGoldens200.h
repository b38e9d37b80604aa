// The stored bytes of the format-2.00 lamp, picture display and calendar, field by field from their
// layout tables (ExpectedBytes), never from a reader, each from the values a test varies; and one part
// of each kind and branch as the screens of a generated project hold them.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "Goldens260.h"
#include "PartGoldens200.h"

namespace LampPictureCalendarGoldens200
{
using PartGoldens200::Address;

struct Lamp
{
    std::string comment = "Lamp";
    uint8_t commandModeFlag = 0;
    Address address = {4, 255, 90};
    uint8_t lampMode = 3;
    uint8_t flagByte = 1;
    int16_t width = 30;
    int16_t height = 20;
    int16_t firstNumber = 7;
    int16_t secondNumber = 8;
    uint8_t displayMode = 1;
    std::vector<uint32_t> firstList = {0x04000102u};
    std::vector<uint32_t> secondList = {0x08000506u, 0x0B00090Au};
    uint8_t firstColour = 2;
    uint8_t secondColour = 3;
    uint8_t fontType = 1;
    uint8_t fontCode = 1;
    uint8_t textStyle = 1;
    uint8_t horizontalScale = 2;
    uint8_t verticalScale = 4;
    std::string firstText = "Off";
    std::string secondText = "Running";
};
std::string LampBytes(const Lamp& lamp);

struct PictureDisplay
{
    std::string comment = "Pictures";
    Address selection = {5, 255, 120};
    uint8_t displayFlags = 48;
    std::vector<int16_t> pictures = {3, -2, 9};
    int countStored = -1; // -1: the pictures' own count
};
std::string PictureDisplayBytes(const PictureDisplay& display);

struct Calendar
{
    std::string firstText = "abc";
    std::string comment = "";
    uint16_t count = 4; // the kind block's, at offset 26
    uint32_t flagValue = 1;
    uint8_t textPosition = 2;
    uint8_t firstColour = 5;
    uint8_t displayKind = 1;
    uint8_t styleFlags = 0x31; // option, style bit 4, layout 1
    uint8_t switchByte = 1;
    uint8_t secondColour = 6;
    uint8_t fontType = 2;
    uint8_t fontCode = 1;
    uint8_t textStyle = 2;
    uint8_t horizontalScale = 2;
    uint8_t verticalScale = 3;
    uint8_t fixedFlags = 0;
    // in stored order: second, first, fourth, third, (not interpreted), fifth, sixth value
    std::array<uint8_t, 7> fixedBytes = {};
    Address address = {6, 255, 130};
    int16_t width = 40;
    int16_t height = 16;
    uint16_t designNumber = 11;
    std::vector<uint32_t> firstList = {0x01000203u};
    std::vector<uint32_t> secondList = {};
};
std::string CalendarBytes(const Calendar& calendar);
} // namespace LampPictureCalendarGoldens200

namespace golden200
{
// A lamp in plain and in pictures display, a picture display of three pictures and one of none, and a
// calendar with fixed values and one without a design: parts of category 2 whose index entries name
// them by stored type; none needs a look-ahead (bodyAt 0). The pictures shown are those of the golden
// picture store (7, 3 and 300), so that a generated project holding these parts holds their pictures.
std::vector<golden260::StoredPart> LampsPicturesAndCalendars(const PartGoldens200::OnDevice& on = {});
} // namespace golden200
