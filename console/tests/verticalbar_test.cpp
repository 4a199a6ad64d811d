// The bytes that show the bar in each console character set.
#include "console/verticalbar.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace {

struct Case {
    const char* codeset;
    std::string shown;
};

class VerticalBar : public testing::TestWithParam<Case> {};

TEST_P(VerticalBar, IsShownByTheBytesOfItsCharacterSet)
{
    EXPECT_EQ(console::verticalBarFor(GetParam().codeset), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(, VerticalBar,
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

// Every OEM code page that keeps the bar at 0xB3, under each of the names
// a system gives it; the pages beside them have other letters there.
TEST(OemCodePages, ShowTheBarAsTheByteOfCodePage437WhereTheyHaveIt)
{
    const char* const pages[] = {"437", "737", "775", "850", "852", "855", "857", "858",
                                 "860", "861", "862", "863", "865", "866", "869"};
    for (const char* const page : pages) {
        for (const char* const prefix : {"IBM", "CP", "OEM", "ibm-", "cp"}) {
            const std::string name = std::string(prefix) + page;
            EXPECT_EQ(console::verticalBarFor(name), "\xB3") << name;
        }
    }
    for (const char* const page : {"864", "874", "1250", "1252", "4370", "43"}) {
        EXPECT_EQ(console::verticalBarFor(std::string("CP") + page), "|") << page;
    }
}

}  // namespace
