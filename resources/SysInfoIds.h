// Control ids of the info lists, shared by its resource script and its code.
#pragma once
