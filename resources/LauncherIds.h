// Control ids of the program launcher, shared by its resource script and its code.
#pragma once

// RUN_PRG, the Run program dialog.
#define QV_ID_PROGRAM_LIST 101
#define QV_ID_RUN_SHADE 102
#define QV_ID_NEW_PROGRAM 103
#define QV_ID_EDIT_PROGRAM 104
#define QV_ID_DELETE_PROGRAM 105

// RUN_PRG1, the Program Properties dialog.
#define QV_ID_DESCRIPTION 101
#define QV_ID_COMMAND 102
#define QV_ID_WORKING_DIR 103
#define QV_ID_RUN_MINIMIZED 104
#define QV_ID_BROWSE 105
