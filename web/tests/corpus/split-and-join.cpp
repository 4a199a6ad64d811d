// A string split at a delimiter with std::getline on a std::istringstream, and joined again.
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

// Cuts text at a delimiter, cleans the pieces and joins them again. Adjacent delimiters give an
// empty piece and so does a leading one, but a trailing delimiter adds none, and empty text gives
// no pieces. join puts its separator only between pieces, so empty ones still show in the result.
std::vector<std::string> split(const std::string& text, char delimiter)
{
    std::vector<std::string> parts;
    std::istringstream in(text);
    std::string part;
    while (std::getline(in, part, delimiter)) {
        parts.push_back(part);
    }
    return parts;
}

std::string join(const std::vector<std::string>& parts, const std::string& between)
{
    std::string result;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) {
            result += between;
        }
        result += parts[i];
    }
    return result;
}

std::string trim(const std::string& text)
{
    std::size_t first = text.find_first_not_of(" \t");
    // Text that is empty or all blanks has no first character to keep; past this point the search
    // from the end must succeed.
    if (first == std::string::npos) {
        return "";
    }
    std::size_t last = text.find_last_not_of(" \t");
    // For " age " first is 1 and last is 3, so 3 characters are kept.
    return text.substr(first, last - first + 1);
}

int main()
{
    std::vector<std::string> fields = split("name, age ,city,,country ", ',');
    std::cout << fields.size() << " fields:";
    for (const std::string& field : fields) {
        std::cout << " [" << field << "]";
    }
    std::cout << '\n';
    for (std::string& field : fields) {
        field = trim(field);
    }
    std::cout << "trimmed and joined: " << join(fields, " | ") << '\n';
    std::vector<std::string> path = split("/usr/local/share/doc", '/');
    std::cout << "path parts: " << join(path, ", ") << " (the first is empty)\n";
    // The double space yields an empty part, which makes 4.
    std::vector<std::string> words = split("one two  three", ' ');
    std::cout << words.size() << " parts when split at each space\n";
    return 0;
}
