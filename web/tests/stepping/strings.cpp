// Strings: std::string built up, searched and changed, a string_view, C
// strings and a character array walked with a pointer.
#include <cctype>
#include <cstdio>
#include <string>
#include <string_view>

std::string reversed(std::string_view text)
{
    std::string out;
    for (auto c = text.rbegin(); c != text.rend(); ++c) {
        out += *c;
    }
    return out;
}

int main()
{
    std::string name = "Ada Lovelace";
    const std::size_t space = name.find(' ');
    std::string first = name.substr(0, space);
    name.replace(0, space, "Augusta");
    char shout[16] = "quiet";
    for (char* c = shout; *c != '\0'; ++c) {
        *c = static_cast<char>(std::toupper(static_cast<unsigned char>(*c)));
    }
    const std::string_view view = name;
    std::string empty;
    std::printf("%s %s %s %s %zu %zu\n", first.c_str(), name.c_str(),
                reversed(view.substr(0, 3)).c_str(), shout, view.size(), empty.size());
    return 0;
}
