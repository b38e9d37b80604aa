/*
 * Adds just a constructor that hands the block size to CMap.
 */
#include "CMapWordToPtr.h"

CMapWordToPtr::CMapWordToPtr(int blockSize) : CMap<WORD, WORD, void*, void*>(blockSize) {}

CMapWordToPtr::~CMapWordToPtr() = default;
