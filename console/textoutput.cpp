#include "console/textoutput.h"

#include <cstdio>
#include <cstring>
#include <utility>

namespace console {

namespace {

constexpr std::size_t blockSize = 64 * 1024;

// The light vertical line of code page 437, which the programs' literals use.
constexpr char codePage437Line = '\xB3';

}  // namespace

TextOutput::TextOutput(Sink sink) : sink_(std::move(sink))
{
    buffer_.reserve(blockSize);
}

void TextOutput::write(std::string_view text)
{
    if (buffer_.size() + text.size() > blockSize) {
        flush();
    }
    buffer_.append(text);
}

void TextOutput::format(const char* format, std::va_list arguments)
{
    std::va_list again;
    va_copy(again, arguments);
    scratch_.resize(scratch_.capacity());
    const int length = std::vsnprintf(scratch_.data(), scratch_.size() + 1, format, arguments);
    if (length < 0) {
        scratch_.clear();  // only an invalid format fails, and the formats are literals
    } else if (static_cast<std::size_t>(length) > scratch_.size()) {
        scratch_.resize(static_cast<std::size_t>(length));
        std::vsnprintf(scratch_.data(), scratch_.size() + 1, format, again);
    } else {
        scratch_.resize(static_cast<std::size_t>(length));
    }
    va_end(again);
}

void TextOutput::vprint(const char* format, std::va_list arguments)
{
    // A format without conversions is its own text; most prompts are.
    if (std::strchr(format, '%') == nullptr) {
        write(format);
        return;
    }
    this->format(format, arguments);
    write(scratch_);
}

void TextOutput::vprintTranslated(std::string_view lineChar, const char* format,
                                  std::va_list arguments)
{
    this->format(format, arguments);
    std::string_view rest = scratch_;
    for (auto line = rest.find(codePage437Line); line != std::string_view::npos;
         line = rest.find(codePage437Line)) {
        write(rest.substr(0, line));
        write(lineChar);
        rest.remove_prefix(line + 1);
    }
    write(rest);
}

void TextOutput::flush()
{
    if (error_ == 0 && !buffer_.empty()) {
        error_ = sink_(buffer_.data(), buffer_.size());
    }
    buffer_.clear();
}

}  // namespace console
