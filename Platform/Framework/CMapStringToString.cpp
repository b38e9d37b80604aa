/*
 * Adds just a constructor that hands the block size to CMap.
 */
#include "CMapStringToString.h"

CMapStringToString::CMapStringToString(int blockSize) : CMap<CString, LPCSTR, CString, LPCSTR>(blockSize) {}

CMapStringToString::~CMapStringToString() = default;
