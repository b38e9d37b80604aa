// Turns an address text into a DeviceAddress against the project's devices: the plain form
// ("DR100", "DR 100.5", "DR100-5") and, in station mode, the station form ("3:DR100.5"). Square
// brackets are ignored; a text with "-" uses "-" as its only bit separator.
#pragma once

#include <functional>

#include "AddressSettings.h"
#include "CStringArray.h"
#include "Contracts/DeviceManager/AddressTextRequest.h"
#include "DeviceTable.h"

class AddressParser
{
public:
    // fromDisplay converts a display-notation text in place (notation 1); false refuses it.
    using DisplayConversion = std::function<bool(CString&)>;

    AddressParser(const DeviceTable& devices, const AddressSettings& settings, DisplayConversion fromDisplay);

    // The parser's entry: 1 parsed, 0 not an address of the project, DM_BAD_STATION_SHAPE or
    // DM_STATION_OUT_OF_RANGE. The request keeps its text as typed, without brackets.
    int Parse(AddressTextRequest& request) const;
    // The sub-host form: "station:symbol number" with a space or tab before the number, "-" the only
    // bit separator, the symbol matched exactly. 1, 0, DM_BAD_STATION_SHAPE or DM_STATION_OUT_OF_RANGE.
    int ParseSubHost(const CString& text, DeviceAddress& address) const;
    // The device number whose symbol matches the text (first in map order), or -1.
    int FindArea(const CString& text) const;
    // The pieces of a text between any of the delimiters, empty pieces dropped, each trimmed.
    static void Split(const CString& text, LPCSTR delimiters, CStringArray& pieces);

private:
    int ParsePlain(const CString& text, DeviceAddress& address) const;
    int ParseStation(const CString& text, DeviceAddress& address) const;
    int ReadDeviceAndNumber(const CString& symbol, const CString& number, DeviceAddress& address,
                            bool exactSymbol = false) const;
    bool ReadStation(const CString& piece, DeviceAddress& address, int& answer) const;
    static void ReadBit(const CString& piece, DeviceAddress& address);
    static bool IsNumberOfFormat(const CString& piece, int32_t formatNumber);
    int MisshapenAnswer() const;

    const DeviceTable& m_devices;
    const AddressSettings& m_settings;
    DisplayConversion m_fromDisplay;
};
