// A script's device references brought up to date for showing and storing, as the script editor and
// the script browser's preview both do: a reference whose address the device manager now writes
// differently takes the registered text, and the written texts are normalised token by token to the
// device manager's form of their addresses (through the hub's token replacement).
#pragma once
#include "CString.h"

class CStringArray;
class DataBlockRecord;
class NamedArrayRecord;

namespace ScriptAddressTexts
{
// The script's text with the registered texts of its references (the record is left alone); an
// empty result gives the stored text. With oldTexts and newTexts, each reference's written text and
// its address's formatted text are appended (the preview's token replacement).
CString RefreshedText(const DataBlockRecord& script, CStringArray* oldTexts = nullptr,
                      CStringArray* newTexts = nullptr);
// Every whole token of text equal to a reference's written text becomes the text the device manager
// formats for the reference's address; nothing changes without references.
void Normalize(const DataBlockRecord& script, CString& text);
// The device manager's text of a reference's own address (device, address number, station, bit).
CString FormattedText(const NamedArrayRecord& reference);
// Replaces whole tokens through the hub: text i of oldTexts becomes text i of newTexts.
void ReplaceTokens(CString& text, const CStringArray& oldTexts, const CStringArray& newTexts);
} // namespace ScriptAddressTexts
