#pragma once

namespace host {

/// Has the heap keep what it has taken, and grow by huge pages where the system offers them. A large drawing is a
/// million small blocks, and faulting those in 4 KiB at a time can take as long as all the work on them.
void PrepareHeap();

} // namespace host
