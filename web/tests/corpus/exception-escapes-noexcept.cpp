// An exception that leaves a noexcept function ends the program at once, though main catches.
#include <cstdio>
#include <exception>
#include <string>

// Throws an exception for a missing key through a function marked noexcept. The runtime then calls
// std::terminate, so the handler in main never gets it.
class ConfigError : public std::exception {
public:
    explicit ConfigError(std::string key) : message_("no value for " + std::move(key)) {}
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};

int lookup(const std::string& key)
{
    if (key == "width") {
        return 80;
    }
    throw ConfigError(key);
}

int settingOrDie(const std::string& key) noexcept
{
    return lookup(key);
}

int main()
{
    try {
        std::printf("width %d\n", settingOrDie("width"));
        // Termination need not flush stdout, so without this the width line could be lost when
        // output is buffered.
        std::fflush(stdout);
        std::printf("height %d\n", settingOrDie("height"));
    } catch (const std::exception& e) {
        std::printf("not reached: %s\n", e.what());
    }
    return 0;
}
