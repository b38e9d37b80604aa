/*
 * Adds just a constructor that hands the block size to CMap.
 */
#include "CMapStringToPtr.h"

CMapStringToPtr::CMapStringToPtr(int blockSize) : CMap<CString, LPCSTR, void*, void*>(blockSize) {}

CMapStringToPtr::~CMapStringToPtr() = default;
