// Control ids of the font manager, shared by its resource script and its code.
#pragma once
