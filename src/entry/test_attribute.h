#pragma once

#include "syntax/grammar/attribute.h"

namespace marbu::entry {

// Whether `attribute` is the language's own `#[test]`: by that name alone, or by its path through a
// prelude of `core` or `std`, such as `::core::prelude::v1::test`.
bool is_test_attribute(const syntax::Attribute& attribute);

}  // namespace marbu::entry
