// The line character chosen for each console character set.
#include "console/linechar.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace {

struct Case {
    const char* codeset;
    std::string shown;
};

class LineChar : public testing::TestWithParam<Case> {};

TEST_P(LineChar, TakesOneColumnInItsCharacterSet)
{
    EXPECT_EQ(console::lineCharFor(GetParam().codeset), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(, LineChar,
                         testing::Values(
                             // OEM code pages that hold the line at 0xB3
                             Case{"IBM437", "\xB3"}, Case{"CP437", "\xB3"}, Case{"ibm-850", "\xB3"},
                             Case{"IBM852", "\xB3"}, Case{"IBM866", "\xB3"}, Case{"CP865", "\xB3"},
                             Case{"OEM437", "\xB3"},
                             // UTF-8 under its names, the Windows code page included
                             Case{"UTF-8", "\u2502"}, Case{"utf8", "\u2502"},
                             Case{"CP65001", "\u2502"},
                             // Everything else
                             Case{"ANSI_X3.4-1968", "|"}, Case{"ISO-8859-1", "|"},
                             Case{"IBM864", "|"}, Case{"CP1252", "|"}, Case{"IBM4370", "|"},
                             Case{"", "|"},
                             // A Windows process without a console has code page 0
                             Case{"CP0", "|"}),
                         // The code set's name, "ANSI_X3_4_1968" for "ANSI_X3.4-1968".
                         [](const auto& test) {
                             std::string name = test.param.codeset;
                             for (char& c : name) {
                                 if (std::isalnum(static_cast<unsigned char>(c)) == 0) {
                                     c = '_';
                                 }
                             }
                             return name.empty() ? std::string("empty") : name;
                         });

}  // namespace
