// The bytes that show the vertical bar in each console character set.
#include "console/streams.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <utility>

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
                             // OEM code pages that hold the vertical bar at 0xB3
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

// Code pages as their published charts give the byte 0xB3: every one whose
// chart has the vertical bar (U+2502) there shows it as that byte, and the
// others, which have another character there, as '|'.
TEST(CodePages, ShowTheBarAsTheirChartsHaveIt)
{
    const std::pair<const char*, char32_t> charts[] = {
        // Each code page with the vertical bar at 0xB3
        {"437", U'\u2502'},
        {"737", U'\u2502'},
        {"770", U'\u2502'},
        {"771", U'\u2502'},
        {"772", U'\u2502'},
        {"773", U'\u2502'},
        {"774", U'\u2502'},
        {"775", U'\u2502'},
        {"848", U'\u2502'},
        {"850", U'\u2502'},
        {"851", U'\u2502'},
        {"852", U'\u2502'},
        {"855", U'\u2502'},
        {"856", U'\u2502'},
        {"857", U'\u2502'},
        {"858", U'\u2502'},
        {"860", U'\u2502'},
        {"861", U'\u2502'},
        {"862", U'\u2502'},
        {"863", U'\u2502'},
        {"865", U'\u2502'},
        {"866", U'\u2502'},
        {"869", U'\u2502'},
        {"1125", U'\u2502'},
        // Code pages among them, and near them, with other characters there
        {"803", U'\u2592'},
        {"813", U'\u00B3'},
        {"819", U'\u00B3'},
        {"864", U'\u0663'},
        {"874", U'\u0E13'},
        {"1250", U'\u0142'},
        {"1252", U'\u00B3'},
    };
    for (const auto& [page, atB3] : charts) {
        for (const char* const prefix : {"IBM", "CP", "ibm-", "OEM"}) {
            const std::string name = std::string(prefix) + page;
            EXPECT_EQ(console::verticalBarFor(name), atB3 == U'\u2502' ? "\xB3" : "|") << name;
        }
    }
}

}  // namespace
