/*
 * Maps the names `fadeout`, `fadeIN` and `FADE` to their member functions, in a table built once.
 */
#include "levels/framework/fade.h"

namespace ge {

const Operations& fade::operations() const {
    static const Operations table = operations_of({
        {"fadeout", op(&fade::fadeout)},
        {"fadeIN", op(&fade::fadeIN)},
        {"FADE", op(&fade::FADE)},
    });
    return table;
}

}  // namespace ge
