// The output buffer, and the formatting of what goes into it.
#include "console/textoutput.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <utility>

namespace console {

namespace {

// The light vertical line of code page 437, which the programs' literals use.
constexpr char codePage437Line = '\xB3';

}  // namespace

TextOutput::TextOutput(Sink sink) : sink_(std::move(sink)) {}

void TextOutput::print(const char* format, ...)
{
    std::va_list arguments{};
    va_start(arguments, format);
    vprint(format, arguments);
    va_end(arguments);
}

void TextOutput::vprint(const char* format, std::va_list arguments)
{
    // A format without conversions is its own text; most prompts are.
    if (const std::string_view text = format; text.find('%') == std::string_view::npos) {
        write(text);
        return;
    }
    this->format(format, arguments);
    write(scratch_);
}

void TextOutput::printWithBars(std::string_view verticalBar, const char* format, ...)
{
    std::va_list arguments{};
    va_start(arguments, format);
    vprintWithBars(verticalBar, format, arguments);
    va_end(arguments);
}

void TextOutput::vprintWithBars(std::string_view verticalBar, const char* format,
                                std::va_list arguments)
{
    this->format(format, arguments);
    std::string_view rest = scratch_;
    for (auto line = rest.find(codePage437Line); line != std::string_view::npos;
         line = rest.find(codePage437Line)) {
        write(rest.substr(0, line));
        write(verticalBar);
        rest.remove_prefix(line + 1);
    }
    write(rest);
}

void TextOutput::format(const char* format, std::va_list arguments)
{
    std::va_list again{};
    va_copy(again, arguments);
    // Only an invalid format fails, and the formats are literals.
    const int length = std::max(std::vsnprintf(nullptr, 0, format, arguments), 0);
    scratch_.resize(static_cast<std::size_t>(length));
    static_cast<void>(std::vsnprintf(scratch_.data(), scratch_.size() + 1, format, again));
    va_end(again);
}

void TextOutput::write(std::string_view text)
{
    if (text.size() > block_.size() - used_) {
        flush();
        if (text.size() > block_.size()) {
            sink_(text.data(), text.size());
            return;
        }
    }
    std::memcpy(block_.data() + used_, text.data(), text.size());
    used_ += text.size();
}

void TextOutput::flush()
{
    if (used_ > 0) {
        sink_(block_.data(), used_);
        used_ = 0;
    }
}

}  // namespace console
