// Control ids of the font manager, shared by its resource script and its code.
#pragma once

// FONTMAN, FONTMEMB and FINDFONT share their ids where the controls agree.
#define QV_FONT_FONTS_LABEL 101
#define QV_FONT_FONTS_LIST 102
#define QV_FONT_SHADE_UPPER 103
#define QV_FONT_SHADE_LOWER 104
#define QV_FONT_MEMBER_LABEL 106
#define QV_FONT_MEMBER_LIST 107
#define QV_FONT_SAMPLE_LABEL 108
#define QV_FONT_MEMBER_SHADE 108  // FONTMEMB: the shade round its list
#define QV_FONT_SAMPLE 109
#define QV_FONT_SAVE 110
#define QV_FONT_FIND 111
#define QV_FONT_REGISTERED 112
#define QV_FONT_SAMPLE_TEXT 117
#define QV_FONT_BOLD 120
#define QV_FONT_ITALICS 121
