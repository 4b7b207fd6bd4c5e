// WIN.INI's printer entries: the [devices] section (one key per printer,
// valued "driver,port[,port...]") and the default printer in [windows]
// device=. Each is read whole, however long: a print queue's name, and the
// value that names it again, can be longer than any fixed buffer.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace qv {

// The [devices] keys in their order, every one of them.
std::vector<std::string> ReadDeviceKeys();

// A key's value, whole; "" when the key is missing.
std::string ReadProfileText(const char* section, const char* key);

// The room first asked for; a longer list or value is asked for again with
// more.
inline constexpr std::size_t kFirstProfileRoom = 512;

}  // namespace qv
