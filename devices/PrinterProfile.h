// WIN.INI's printer entries: the [devices] section (one key per printer,
// valued "driver,port[,port...]") and the default printer in [windows]
// device=, each read into a buffer of fixed room as the dialogs expect.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace qv {

// The [devices] keys in their order, read within room bytes. When the list
// is longer, a name that does not end within the room is left out rather
// than cut into another printer's name.
std::vector<std::string> ReadDeviceKeys(std::size_t room);

// A key's value read within room bytes (room - 1 characters); "" when the
// key is missing.
std::string ReadProfileText(const char* section, const char* key, std::size_t room);

}  // namespace qv
