// Control ids of printer setup and the device report, shared by its resource script and its code.
#pragma once
