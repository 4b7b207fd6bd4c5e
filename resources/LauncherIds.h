// Control ids of the program launcher, shared by its resource script and its code.
#pragma once
