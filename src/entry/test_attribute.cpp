#include "entry/test_attribute.h"

namespace marbu::entry {

bool is_test_attribute(const syntax::Attribute& attribute) {
  if (attribute.meta.kind != syntax::Meta::Kind::Path) return false;
  const syntax::SimplePath& path = attribute.meta.path;
  if (const TokenTree* ident = path.single_ident()) return ident->is_ident("test");

  // The third segment is free, since each edition adds a prelude.
  const auto& segments = path.segments;
  return segments.size() == 4 && (segments[0].is_ident("core") || segments[0].is_ident("std")) &&
         segments[1].is_ident("prelude") && segments[3].is_ident("test");
}

}  // namespace marbu::entry
