// The text forms of the printer entries: fields of a [devices] value and the
// names of a key list cut by its buffer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "devices/DeviceEntries.h"

namespace {

using qv::ExtractField;
using qv::KeyListNames;

TEST(ExtractFieldTest, FieldsOfPrinterValues) {
  struct Case {
    const char* text;
    int n;
    const char* field;
  };
  const Case cases[] = {
      {"LASER,LPT1:,LPT2:", 1, "LASER"},
      {"LASER,LPT1:,LPT2:", 2, "LPT1:"},
      {"LASER,LPT1:,LPT2:", 3, "LPT2:"},
      {"Laser III,LASER,LPT1:", 1, "Laser III"},
      {"LASER", 1, "LASER"},
      {"LASER", 2, ""},   // no comma: no port
      {"LASER,", 2, ""},  // an empty last field
      {",LPT1:", 1, ""},
      {"", 1, ""},
      {"a,b", 0, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ExtractField(c.text, ',', c.n), c.field) << c.text << " field " << c.n;
  }
}

TEST(ExtractFieldTest, LeavesItsTextAlone) {
  const std::string text = "wineps.drv,CUPS:Queue";
  EXPECT_EQ(ExtractField(text, ',', 2), "CUPS:Queue");
  EXPECT_EQ(text, "wineps.drv,CUPS:Queue");
}

TEST(KeyListNamesTest, NamesEndedWithinTheBufferOnly) {
  const char list[] = "Beta\0alpha\0Gamma\0";  // and the final empty name
  EXPECT_EQ(KeyListNames(list, sizeof list), (std::vector<std::string>{"Beta", "alpha", "Gamma"}));
  // A buffer that ends inside "Gamma" keeps the names that end before it.
  EXPECT_EQ(KeyListNames(list, 14), (std::vector<std::string>{"Beta", "alpha"}));
  EXPECT_EQ(KeyListNames(list, 16), (std::vector<std::string>{"Beta", "alpha"}));
  EXPECT_EQ(KeyListNames(list, 17), (std::vector<std::string>{"Beta", "alpha", "Gamma"}));
  EXPECT_TRUE(KeyListNames("\0", 2).empty());
  EXPECT_TRUE(KeyListNames("Beta", 4).empty());
}

}  // namespace
