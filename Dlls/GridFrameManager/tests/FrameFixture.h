// A panel model's frame definitions written into a test's folder: one frame type (code 1) with the main
// frame (code 1: a housing piece around a 2 x 2 matrix of touch cells, written out of order, with lines
// that describe no cell among them) and a second frame without pieces.
#pragma once
#include <string>

#include "TempFolder.h"

inline std::string MainFrameFile()
{
    return "1 = TOUCH,{0,0},{50,40,90,70},{50,40,90,70}\r\n"
           "2 = FRM,{0,0},{0,0,100,80},{10,10,90,70}\r\n"
           "3 =\tTOUCH,{0,0},{10,40,50,70},{10,40,50,70}\n"
           "4 = TOUCH,{5,0},{45,10,85,40},{45,10,85,40}\r\n"
           "a line of a comment\r\n"
           "5 = TOUCH,{0,0},{10,10,50,40},{10,10,50,40}\r\n"
           "6 = AVERYLONGCELLNAME_OF_21,{0,0},{1,1,2,2},{1,1,2,2}\r\n"
           "7 = TOUCH,{0,0},{1,1,2,2}\r\n"
           "8 = TOUCH,{0,0},{0,0,1,1},{0,0,1,1}" +
           std::string(600, ' ') + "\r\n";
}

inline std::string WriteFrameDefinitions(const TempFolder& folder,
                                         const std::string& mainFrame = MainFrameFile())
{
    folder.Write("main.frm", mainFrame);
    folder.Write("keys.frm",
                 "1 = KEY,{0,0},{0,0,20,20},{2,2,18,18}\n2 = frm,{0,0},{20,0,40,20},{22,2,38,18}");
    return folder.Write("FRAMES.INI",
                        "[PDINFORMATION]\r\nSERIES=Tavo\r\nSERIESCODE=3\r\n"
                        "[FRAMETYPE]\r\nA=TYPE_MONO\r\nB=\r\nC=TYPE_OTHER\r\n"
                        "[TYPE_MONO]\r\nCODE=1\r\nNAME=Mono\r\n"
                        "1=1,FRAME_MAIN\r\n2=2 ,FRAME_KEYS\r\n3=only one field\r\n"
                        "4=4,FRAME_KEYS\r\n6=6,FRAME_MISSING\r\n"
                        "[TYPE_OTHER]\r\nCODE=2\r\nNAME=Other\r\nCOLOR=COLOR\r\n1=1,FRAME_KEYS\r\n"
                        "[FRAME_MAIN]\r\nCODE=1\r\nNAME=Main\r\nFRMFILE=main.frm\r\n"
                        "[FRAME_KEYS]\r\nCODE=2\r\nNAME=Keys\r\nFRMFILE=keys.frm\r\n"
                        "[FRAME_MISSING]\r\nCODE=6\r\nNAME=Missing\r\nFRMFILE=none.frm\r\n");
}
