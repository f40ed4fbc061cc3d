/*
 * Builds the smallest box that encloses both boxes, including any gap between them.
 */
#include "presentation/TextBox.h"

#include <algorithm>

namespace presentation {

TextBox TextBox::joined(const TextBox& o) const {
    return {std::min(left, o.left), std::max(right, o.right), std::min(bottom, o.bottom), std::max(top, o.top)};
}

}  // namespace presentation
