// The lines of the device capabilities report, made from the capability
// values of one device. No Windows here: the values come from a function,
// GetDeviceCaps on a real device.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace qv {

// A line's first character gives its kind: "&" a section heading, the line
// "-" a section's end, anything else a plain line.
enum class LineKind { Heading, SectionEnd, Plain };
LineKind KindOf(const std::string& line);

// The report in order; capability(index) answers a GetDeviceCaps index.
std::vector<std::string> ReportLines(const std::function<int(int index)>& capability);

}  // namespace qv
