#include "console/textoutput.h"

#include <cstdio>
#include <cstring>
#include <utility>

namespace console {

namespace {

// The light vertical line of code page 437, which the programs' literals use.
constexpr char codePage437Line = '\xB3';

}  // namespace

// The block is left as it is: every byte of it is written before it is
// read, and filling it here would cost every program 64 KiB of memory
// touched at start-up.
// NOLINTNEXTLINE(cppcoreguidelines-pro-type-member-init)
TextOutput::TextOutput(Sink sink) : sink_(std::move(sink)) {}

void TextOutput::writePastBlock(std::string_view text)
{
    flush();
    if (text.size() <= block_.size()) {
        write(text);
    } else {
        sink_(text.data(), text.size());
    }
}

void TextOutput::format(const char* format, std::va_list arguments)
{
    std::va_list again{};
    va_copy(again, arguments);
    scratch_.resize(scratch_.capacity());
    const int length = std::vsnprintf(scratch_.data(), scratch_.size() + 1, format, arguments);
    if (length < 0) {
        scratch_.clear();  // only an invalid format fails, and the formats are literals
    } else if (static_cast<std::size_t>(length) > scratch_.size()) {
        scratch_.resize(static_cast<std::size_t>(length));
        // The same format and arguments again: the same length.
        static_cast<void>(std::vsnprintf(scratch_.data(), scratch_.size() + 1, format, again));
    } else {
        scratch_.resize(static_cast<std::size_t>(length));
    }
    va_end(again);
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

void TextOutput::flush()
{
    if (used_ > 0) {
        sink_(block_.data(), used_);
        used_ = 0;
    }
}

}  // namespace console
