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

// "ibm-437", "IBM437" and "cp437" all become "IBM437", "IBM437", "CP437".
std::string normalized(std::string_view codeset)
{
    std::string name;
    for (const char c : codeset) {
        if (std::isalnum(static_cast<unsigned char>(c)) != 0) {
            name += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
    }
    return name;
}

bool isOemCodePage(std::string_view name)
{
    for (const std::string_view prefix : {"IBM", "CP", "OEM"}) {
        if (name.starts_with(prefix)) {
            name.remove_prefix(prefix.size());
            break;
        }
    }
    return std::find(std::begin(oemCodePages), std::end(oemCodePages), name) !=
           std::end(oemCodePages);
}

}  // namespace

std::string_view verticalBarFor(std::string_view codeset)
{
    const std::string name = normalized(codeset);
    if (name == "UTF8" || name == "CP65001") {  // 65001: the UTF-8 code page of Windows
        return "\u2502";
    }
    if (isOemCodePage(name)) {
        return "\xB3";
    }
    return "|";
}

}  // namespace console
