#pragma once
// The ranges that the saved state of a life keeps to. A file that was edited or damaged may not.

namespace morqi {

class Store;

/// A flag or a choice that is out of its range gets its default, and a count the nearest number in range.
/// A sound save is left exactly as it is.
void bringIntoRange(Store& store);

} // namespace morqi
