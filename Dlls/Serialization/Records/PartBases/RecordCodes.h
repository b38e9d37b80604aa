// The code conversions every record class shares: stored codes of format 4.70 to the editor's codes
// and back, the bit helpers of the flag bytes, the message flag byte and the value ranges of the data
// types. Each takes and gives the low byte of the value unless it says otherwise.
#pragma once
#include <cstdint>

class ScreenObjectRecord;

int DecrementCode(int value);
int IncrementCode(int value);
int KeepListedCodeToModel(int value);
int KeepListedCodeToRecord(int value);
uint8_t LineStyleToRecord(int editorValue);
int LineStyleToModel(uint8_t stored);
uint8_t LineWidthToRecord(int editorValue);
int LineWidthToModel(uint8_t stored);
uint8_t PatternToRecord(int editorValue);
int PatternToModel(uint8_t stored);
int ClampCode123(int value);
uint8_t ClampCode123(uint8_t value);
bool IsLowByteOne(int value);
bool IsLowByteOne(uint8_t value);
int GetTwoBitCode(uint8_t flags);
void SetTwoBitCode(uint8_t& flags, int code);
bool GetBit1(uint8_t flags);
void SetBit1(uint8_t& flags, int value);
uint32_t SetDWordBit(uint32_t value, unsigned bit, bool flag);

// The message flag byte from code A (0, 1, 2 or 5) and code B (1, 3, 4 or 8), and back.
uint8_t EncodeMessageFlags(int codeA, int codeB);
void DecodeMessageFlags(uint8_t flags, int& codeA, int& codeB);

// True when the value lies within the range of the editor's data type 0 to 6.
bool CheckValueRange(int dataType, double value);
