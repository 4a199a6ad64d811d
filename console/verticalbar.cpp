// How each character set shows the report's bar.
#include "console/verticalbar.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <string>

namespace console {

namespace {

// The OEM code pages that keep the bar of code page 437 at 0xB3.
constexpr std::string_view oemCodePages[] = {
    "437", "737", "770", "771", "772", "773", "774", "775", "848", "850", "851", "852",
    "855", "856", "857", "858", "860", "861", "862", "863", "865", "866", "869", "1125",
};

}  // namespace

std::string_view verticalBarFor(std::string_view codeset)
{
    // Its letters and digits in upper case: "ibm-437" and "IBM437" alike.
    std::string name;
    for (const char c : codeset) {
        if (std::isalnum(static_cast<unsigned char>(c)) != 0) {
            name += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
    }
    if (name == "UTF8" || name == "CP65001") {  // 65001: the UTF-8 code page of Windows
        return "\u2502";
    }
    for (const std::string_view prefix : {"IBM", "CP", "OEM"}) {
        if (name.starts_with(prefix)) {
            name.erase(0, prefix.size());
            break;
        }
    }
    if (std::find(std::begin(oemCodePages), std::end(oemCodePages), name) !=
        std::end(oemCodePages)) {
        return "\xB3";
    }
    return "|";
}

}  // namespace console
