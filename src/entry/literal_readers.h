#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "syntax/grammar/path.h"
#include "syntax/literal.h"
#include "tokens/span.h"
#include "tokens/unicode.h"

// Each reader gives the value of an option's literal, or throws an error at `span` that names the
// option as `field`. Whether the value suits the option is for the option's setter to say.

namespace marbu::entry {

uint64_t parse_int(const syntax::Literal& value, Span span, std::string_view field);
std::string parse_string(const syntax::Literal& value, Span span, std::string_view field);
// The path that a string spells. All its tokens have the span of the string.
syntax::Path parse_path(const syntax::Literal& value, Span span, std::string_view field,
                        const Unicode& unicode);
bool parse_bool(const syntax::Literal& value, Span span, std::string_view field);

}  // namespace marbu::entry
