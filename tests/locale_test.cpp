// The report's vertical bar as the locale's variables name the character
// set, in the order of their precedence: LC_ALL, else LC_CTYPE, else LANG,
// an empty one as if unset, and the modifier after "@" no part of the set.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/process.h"

namespace {

struct Case {
    const char* name;
    std::vector<std::string> environment;
    std::string verticalBar;
};

void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

class LocaleVariables : public testing::TestWithParam<Case> {};

TEST_P(LocaleVariables, NameTheReportsCharacterSet)
{
    const Case& c = GetParam();
    const harness::Outcome outcome = harness::run(harness::programPath("salestable"),
                                                  {.input = "2 3 100\n-13\n"}, c.environment);
    EXPECT_EQ(outcome.status, 0);
    EXPECT_NE(outcome.out.find("Person 4  " + c.verticalBar + "  Total ($)"), std::string::npos)
        << outcome.out;
}

INSTANTIATE_TEST_SUITE_P(
    , LocaleVariables,
    testing::Values(
        // Each variable alone
        Case{"lc_all_alone", {"LC_ALL=C.UTF-8"}, "\u2502"},
        Case{"lc_ctype_alone", {"LC_CTYPE=C.UTF-8"}, "\u2502"},
        Case{"lang_alone", {"LANG=en_US.UTF-8"}, "\u2502"}, Case{"none", {}, "|"},
        // One before the other
        Case{"lc_all_before_lc_ctype", {"LC_ALL=C", "LC_CTYPE=C.UTF-8"}, "|"},
        Case{"lc_ctype_before_lang", {"LC_CTYPE=C", "LANG=C.UTF-8"}, "|"},
        Case{"empty_lc_all_as_unset", {"LC_ALL=", "LC_CTYPE=C.UTF-8"}, "\u2502"},
        // A modifier after the character set
        Case{"utf8_with_modifier", {"LC_ALL=de_DE.UTF-8@euro"}, "\u2502"},
        Case{"code_page_with_modifier", {"LC_CTYPE=ru_RU.CP866@cyrillic"}, "\xB3"}),
    testing::PrintToStringParamName());

}  // namespace
