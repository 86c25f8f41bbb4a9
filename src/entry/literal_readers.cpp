/*
 * Converts option literals in up to two steps: a test of the literal's kind, then, for integers
 * and paths, a conversion that can fail as well. Each failure is thrown at `span` with a text from
 * the one message builder, so the texts differ only in their ending.
 */
#include "entry/literal_readers.h"

#include "syntax/cursor.h"
#include "syntax/error.h"
#include "syntax/lexer.h"
#include "tokens/text.h"

namespace marbu::entry {
namespace {

using LiteralKind = syntax::Literal::Kind;

std::string failure_to_parse(std::string_view field, std::string_view ending) {
  return concat({"Failed to parse value of `", field, "` as ", ending});
}

}  // namespace

uint64_t parse_int(const syntax::Literal& value, Span span, std::string_view field) {
  if (value.kind != LiteralKind::Integer) {
    throw syntax::Error(span, failure_to_parse(field, "integer."));
  }
  // The prefix ends in a colon because `value_or_fail` puts the converter's own message after it.
  return syntax::value_or_fail(value.to_unsigned(UINT64_MAX), span,
                               failure_to_parse(field, "integer: "));
}

std::string parse_string(const syntax::Literal& value, Span span, std::string_view field) {
  // `Unclassified` passes here too and gives its `value` as a string does, while `parse_path`
  // insists on `String`.
  if (value.kind != LiteralKind::String && value.kind != LiteralKind::Unclassified) {
    throw syntax::Error(span, failure_to_parse(field, "string."));
  }
  return value.value;
}

syntax::Path parse_path(const syntax::Literal& value, Span span, std::string_view field,
                        const Unicode& unicode) {
  if (value.kind != LiteralKind::String) {
    throw syntax::Error(span, failure_to_parse(field, "path."));
  }
  const auto not_a_path = [&] {
    return syntax::Error(span, failure_to_parse(field, concat({"path: \"", value.value, "\""})));
  };
  // Only `value.value` is lexed below, so a suffix has to be refused here or it would be lost
  // silently.
  if (!value.suffix.empty()) throw not_a_path();
  try {
    const TokenStream tokens = syntax::lex(value.value, value.span, unicode);
    // Tokens left over after the path are an error as well, so a string that merely begins with a
    // path is refused.
    return syntax::parse_whole(tokens.trees(), syntax::Path::parse);
  } catch (const syntax::Error&) {
    // The parser's message is about a token, and no span can point into a string.
    throw not_a_path();
  }
}

bool parse_bool(const syntax::Literal& value, Span span, std::string_view field) {
  if (value.kind != LiteralKind::Bool) throw syntax::Error(span, failure_to_parse(field, "bool."));
  return value.value == "true";
}

}  // namespace marbu::entry
