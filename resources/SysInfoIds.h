// Control ids of the info lists, shared by its resource script and its code.
#pragma once

#define QV_ID_INFO_LIST 100
#define QV_ID_INFO_SHADE 102
// The Rescan picture button, drawn from bitmaps 1025, 3025 and 5025.
#define QV_ID_RESCAN 25
